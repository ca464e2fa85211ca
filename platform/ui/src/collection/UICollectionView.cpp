/*
 * Brings the views on screen in line with what a layout object describes, and handles selection,
 * scrolling to items and touches. layoutSubviews drives the work: counts come from the data
 * source, the layout prepares from them, and its attributes for the visible rect plus a margin
 * become a map that `shown_` is compared with. Views that drop out go to reuse queues, and new
 * ones are requested from the data source, which is expected to dequeue them here. A view may ask
 * for another size, which can invalidate the layout and start another round. Queries read `shown_`
 * for views and the layout for geometry, so the layout must be attached and the counts loaded
 * before it prepares.
 */
#include "ui/UICollectionView.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "UpdatePlan.hpp"
#include "foundation/FatalError.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/UICollectionViewCompositionalLayout.hpp"
#include "ui/UIWindow.hpp"

namespace ui {

using foundation::IndexPath;
using Attributes = std::shared_ptr<UICollectionViewLayoutAttributes>;

namespace {

// Self-sizing may ask for a few passes in a row before sizes settle; more means the sizes
// the views ask for keep changing, and the pass ends with what it has.
constexpr int maximumSelfSizingPasses = 8;

}  // namespace

// The layout is stored here but not attached: attaching calls shared_from_this, which has no owner
// to return while the constructor runs. make does it once a shared pointer holds the view.
UICollectionView::UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame), layout_(std::move(layout)) {
    foundation::precondition(layout_ != nullptr, "A collection view needs a layout");
}

UICollectionView::~UICollectionView() = default;

std::shared_ptr<UICollectionView> UICollectionView::make(const CGRect& frame,
                                                         std::shared_ptr<UICollectionViewLayout> layout) {
    auto view = std::make_shared<UICollectionView>(frame, std::move(layout));
    view->attachLayoutIfNeeded();
    // The first pass loads the data and shows it.
    view->setNeedsLayout();
    return view;
}

// The scroll view's delegate slot serves both roles. The result is null when the delegate is gone
// or does not implement the collection protocol, so callers check it before each use.
std::shared_ptr<UICollectionViewDelegate> UICollectionView::collectionDelegate() const {
    return std::dynamic_pointer_cast<UICollectionViewDelegate>(delegate.lock());
}

// MARK: The layout

void UICollectionView::attachLayoutIfNeeded() {
    // The layout's link back is weak, and comparing its address makes repeated calls cheap, so
    // entry points call this freely. When it does attach, the view must already be owned by a
    // shared pointer.
    if (layout_->collectionView_.lock().get() == this) return;
    layout_->attach(std::static_pointer_cast<UICollectionView>(shared_from_this()));
}

// Attaches first, so a caller that takes the layout from here can rely on its link back to this
// view.
const std::shared_ptr<UICollectionViewLayout>& UICollectionView::collectionViewLayout() const {
    const_cast<UICollectionView*>(this)->attachLayoutIfNeeded();
    return layout_;
}

void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout, bool animated,
                                               std::function<void(bool)> completion) {
    if (!layout) return;
    if (layout == layout_) {
        // Setting the layout already in use counts as finished at once: the completion runs before
        // this returns, and nothing is invalidated.
        if (completion) completion(true);
        return;
    }
    // A layout serves one collection view at a time.
    auto previous = layout->collectionView();
    foundation::precondition(!previous || previous.get() == this,
                             "A collection view layout is already in use by another collection view");
    // The old layout lets go of this view before the new one is attached, so it can then be given
    // to another collection view without failing the precondition above.
    layout_->collectionView_.reset();
    layout_ = std::move(layout);
    attachLayoutIfNeeded();
    // A layout that was prepared earlier may still count itself valid. Marking it invalid makes it
    // prepare again with this view's size and counts.
    layout_->invalidated_ = true;
    loadCountsIfNeeded();
    std::vector<Completion> completions;
    if (completion) completions.push_back(std::move(completion));
    if (animated) {
        // The update list is empty because the data has not changed, just the placement. Both
        // branches take the same route and differ in whether animation is switched off around it.
        commitUpdates({}, true, std::move(completions));
    } else {
        UIView::performWithoutAnimation([&] { commitUpdates({}, true, std::move(completions)); });
    }
}

// The order matters: prepare may ask the view for its counts and bounds, so the link and the
// counts must be there first, and the content size is read once the layout has worked it out. With
// a valid layout this ends early, so queries can call it each time.
void UICollectionView::prepareLayoutIfNeeded() {
    attachLayoutIfNeeded();
    loadCountsIfNeeded();
    if (!layout_->isInvalidated()) return;
    layout_->prepare();
    layout_->didPrepare();
    setContentSize(layout_->collectionViewContentSize());
}

CGPoint UICollectionView::targetContentOffsetForRelease(CGPoint proposed, CGPoint velocity) const {
    return layout_->targetContentOffsetForProposedContentOffset(proposed, velocity);
}

// MARK: Counts

void UICollectionView::loadCountsIfNeeded() const {
    // A changed data source is noticed by address, with no call from outside needed. If the source
    // has been destroyed, the lock gives null, which differs from the stored address, and the
    // counts become empty.
    auto source = dataSource.lock();
    if (source.get() != countedSource_) needsReload_ = true;
    if (!needsReload_) return;
    // The flag and the stored address are set before the source is asked anything. A source that
    // calls numberOfSections from its own callback then gets the counts gathered so far instead of
    // starting the load again: while section 2 is being asked about, it sees 2.
    needsReload_ = false;
    itemCounts_.clear();
    countedSource_ = source.get();
    if (!source) return;
    auto& self = const_cast<UICollectionView&>(*this);
    // Negative counts from a data source count as empty.
    const auto sections = std::max<std::ptrdiff_t>(0, source->numberOfSections(self));
    itemCounts_.reserve(static_cast<std::size_t>(sections));
    for (std::ptrdiff_t section = 0; section < sections; ++section)
        itemCounts_.push_back(std::max<std::ptrdiff_t>(0, source->numberOfItemsInSection(self, section)));
}

std::ptrdiff_t UICollectionView::numberOfSections() const {
    loadCountsIfNeeded();
    return static_cast<std::ptrdiff_t>(itemCounts_.size());
}

std::ptrdiff_t UICollectionView::numberOfItemsInSection(std::ptrdiff_t section) const {
    loadCountsIfNeeded();
    // A section outside the data has no items, rather than being an error, so callers may pass
    // paths that have gone stale.
    if (section < 0 || static_cast<std::size_t>(section) >= itemCounts_.size()) return 0;
    return itemCounts_[static_cast<std::size_t>(section)];
}

// With counts of 3 and 0, item 2 of section 0 is valid, item 3 is not, and section 1 has no valid
// item. Both calls load the counts when needed.
bool UICollectionView::isValidItem(const IndexPath& path) const {
    return path.section >= 0 && path.section < numberOfSections() && path.item >= 0 &&
           path.item < numberOfItemsInSection(path.section);
}

// MARK: Registration and reuse

std::string UICollectionView::queueKey(UICollectionElementCategory category, const std::string& kind,
                                       const std::string& identifier) {
    const char* prefix = category == UICollectionElementCategory::cell                ? "cell"
                         : category == UICollectionElementCategory::supplementaryView ? "supplementary"
                                                                                      : "decoration";
    // The same key finds a registration and its reuse queue. The category prefix keeps a cell and
    // a supplementary view with the same identifier apart, so a view taken from a cell queue can
    // be cast to a cell.
    return std::string(prefix) + '\n' + kind + '\n' + identifier;
}

// An empty factory takes the registration away. A later dequeue with that identifier is then a
// fatal error, even if cells still wait in the queue, because the registration is looked up first.
void UICollectionView::registerCell(CellFactory factory, const std::string& reuseIdentifier) {
    const auto key = queueKey(UICollectionElementCategory::cell, {}, reuseIdentifier);
    if (!factory) {
        registrations_.erase(key);
        return;
    }
    registrations_[key] = Registration{std::move(factory), nullptr};
}

void UICollectionView::registerSupplementaryView(SupplementaryFactory factory, const std::string& kind,
                                                 const std::string& reuseIdentifier) {
    const auto key = queueKey(UICollectionElementCategory::supplementaryView, kind, reuseIdentifier);
    if (!factory) {
        registrations_.erase(key);
        return;
    }
    // A registration fills one of its two factories and leaves the other null. The category in the
    // key decides which one is called, so the null one is not reached.
    registrations_[key] = Registration{nullptr, std::move(factory)};
}

// Takes the view queued last and moves it out, so the queue no longer holds it. prepareForReuse
// runs here, on views that were shown before, and not on ones fresh from a factory. Null tells the
// caller to make a view.
std::shared_ptr<UICollectionReusableView> UICollectionView::dequeue(const std::string& queue) {
    auto found = reuseQueues_.find(queue);
    if (found == reuseQueues_.end() || found->second.empty()) return nullptr;
    auto view = std::move(found->second.back());
    found->second.pop_back();
    view->prepareForReuse();
    return view;
}

// Tries three sources in turn: the cell being reconfigured, the reuse queue, then the factory.
std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCell(
    const std::string& reuseIdentifier, const IndexPath& indexPath) {
    const auto key = queueKey(UICollectionElementCategory::cell, {}, reuseIdentifier);
    auto registration = registrations_.find(key);
    if (registration == registrations_.end())
        foundation::fatalError("Could not dequeue cell with identifier: " + reuseIdentifier);
    // Reconfiguring: the cell already showing the item comes back, as it is.
    if (reconfiguring_ && reconfiguring_->category == UICollectionElementCategory::cell &&
        reconfiguring_->indexPath == indexPath && reconfiguringView_ &&
        reconfiguringView_->reuseIdentifier() == reuseIdentifier) {
        // The exchange hands the cell out once; a second dequeue for the same item during the
        // reconfiguring falls through to the queue or the factory. prepareForReuse is skipped, so
        // the cell keeps its state.
        return std::static_pointer_cast<UICollectionViewCell>(std::exchange(reconfiguringView_, nullptr));
    }
    if (auto reused = dequeue(key)) return std::static_pointer_cast<UICollectionViewCell>(reused);
    auto cell = registration->second.cell();
    foundation::precondition(cell != nullptr, "A cell factory made no cell for \"" + reuseIdentifier + "\"");
    // enqueue reads this identifier back to choose the queue, so it must be set before the cell
    // can go off screen. Otherwise the cell would not return to the queue it is looked for in.
    cell->reuseIdentifier_ = reuseIdentifier;
    cell->installSubviewsIfNeeded();
    return cell;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::dequeueReusableSupplementaryView(
    const std::string& kind, const std::string& reuseIdentifier, const IndexPath& /*indexPath*/) {
    // Kind and identifier together choose the queue, so a header and a footer registered under the
    // same identifier do not get each other's views.
    const auto key = queueKey(UICollectionElementCategory::supplementaryView, kind, reuseIdentifier);
    auto registration = registrations_.find(key);
    if (registration == registrations_.end())
        foundation::fatalError("Could not dequeue a view of kind \"" + kind + "\" with identifier \"" +
                               reuseIdentifier + "\": register a view for the kind and identifier first");
    if (auto reused = dequeue(key)) return reused;
    auto view = registration->second.supplementary();
    foundation::precondition(view != nullptr,
                             "A supplementary view factory made no view for \"" + reuseIdentifier + "\"");
    view->reuseIdentifier_ = reuseIdentifier;
    return view;
}

// Cells and supplementary views come from the data source, decoration views from factories the
// layout holds. A null result means the element is not shown for now; it gets no entry in
// `shown_`, so the next pass tries it again.
std::shared_ptr<UICollectionReusableView> UICollectionView::makeView(
    const ElementKey& key, const UICollectionViewLayoutAttributes& /*attributes*/) {
    auto source = dataSource.lock();
    switch (key.category) {
        case UICollectionElementCategory::cell: {
            if (!source) return nullptr;
            auto cell = source->cellForItemAt(*this, key.indexPath);
            foundation::precondition(cell != nullptr,
                                     "The collection view's data source returned no cell for item " +
                                         std::to_string(key.indexPath.item) + " in section " +
                                         std::to_string(key.indexPath.section));
            return cell;
        }
        case UICollectionElementCategory::supplementaryView: {
            if (!source) return nullptr;
            auto view = source->viewForSupplementaryElementOfKind(*this, key.kind, key.indexPath);
            foundation::precondition(
                view != nullptr,
                "The collection view's data source returned no view of kind \"" + key.kind + "\"");
            return view;
        }
        case UICollectionElementCategory::decorationView: {
            // Decoration views are queued by kind alone. enqueue builds its key the same way, and
            // the two must stay alike or queued views would not be found again.
            const auto queue = queueKey(key.category, key.kind, {});
            if (auto reused = dequeue(queue)) return reused;
            const auto* factory = layout_->decorationFactory(key.kind);
            if (!factory || !*factory) return nullptr;
            auto view = (*factory)();
            return view;
        }
    }
    return nullptr;
}

// Takes the view out of the hierarchy and files it for reuse. The element should already be out of
// `shown_`, or the same view could be handed out for a second element while the first still refers
// to it.
void UICollectionView::enqueue(const ElementKey& key, const ShownElement& element) {
    if (!element.view) return;
    element.view->removeFromSuperview();
    const auto queue = key.category == UICollectionElementCategory::decorationView
                           ? queueKey(key.category, key.kind, {})
                           : queueKey(key.category, key.kind, element.view->reuseIdentifier());
    reuseQueues_[queue].push_back(element.view);
}

// MARK: Showing elements

void UICollectionView::applyAttributes(UICollectionReusableView& view,
                                       const UICollectionViewLayoutAttributes& attributes) {
    // The transform is cleared while the size and place are set, then the wanted one goes on last.
    view.setTransform3D(CATransform3DIdentity);
    CGRect bounds = view.bounds();
    // Replaces the size and keeps the bounds origin. Size and position go in through bounds and
    // center because the frame of a transformed view is its enclosing box, not its own size.
    bounds.size = attributes.size();
    view.setBounds(bounds);
    view.setCenter(attributes.center());
    view.setTransform3D(attributes.transform3D);
    view.setAlpha(attributes.alpha);
    view.setHidden(attributes.isHidden);
    // Besides the drawing order, this value is what placeInZOrder reads from the siblings, so a
    // view must have its attributes applied before others are placed around it.
    view.layer()->setZPosition(static_cast<CGFloat>(attributes.zIndex));
    view.applyLayoutAttributes(attributes);
}

// Keeps element views in the order of their z index, so hit testing finds the frontmost.
void UICollectionView::placeInZOrder(const std::shared_ptr<UICollectionReusableView>& view, long zIndex) {
    // Walks from back to front and stops at the first element with a higher z index. With siblings
    // at 0, 0 and 1, a view at 0 lands after both zeros and before the 1, so among equals the one
    // placed last is in front. Subviews that are not collection elements are passed over.
    const auto& children = subviews();
    for (const auto& child : children) {
        if (child == view) continue;
        auto* element = dynamic_cast<UICollectionReusableView*>(child.get());
        if (element && element->layer()->zPosition() > static_cast<CGFloat>(zIndex)) {
            // Inserting may change the list being walked, so the method returns at once.
            insertSubviewBelow(view, child);
            return;
        }
    }
    if (view->superview().get() != this)
        addSubview(view);
    else
        bringSubviewToFront(view);
}

// Offers the view a chance to choose its own size. True means the layout accepted the wish and is
// now invalid, so the caller has to prepare and place elements again.
bool UICollectionView::askPreferredAttributes(UICollectionReusableView& view, const Attributes& attributes) {
    const auto axes = layout_->selfSizingAxesForAttributes(*attributes);
    // The flags tell the view which axes it may size itself, and hold just for the call below;
    // they are cleared before any of the returns.
    view.selfSizesWidth_ = axes.width;
    view.selfSizesHeight_ = axes.height;
    // The view gets a copy: it may change what it is handed.
    auto preferred = view.preferredLayoutAttributesFittingAttributes(attributes->copy());
    view.selfSizesWidth_ = view.selfSizesHeight_ = false;
    // An unchanged answer ends the exchange. This is how self-sizing settles: once the layout uses
    // the size the view wants, the view gives the same attributes back.
    if (!preferred || preferred->isEqual(*attributes)) return false;
    const CGSize size = preferred->size();
    // An infinite, NaN or negative size is dropped here, before it can reach the layout's
    // arithmetic and spread to other elements.
    if (!std::isfinite(size.width) || !std::isfinite(size.height) || size.width < 0 || size.height < 0)
        return false;
    if (!layout_->shouldInvalidateLayoutForPreferredLayoutAttributes(*preferred, *attributes)) return false;
    layout_->invalidateLayoutForPreferredLayoutAttributes(*preferred, *attributes);
    // Asks for the state instead of assuming it, since a layout may take the new size without
    // needing to prepare again.
    return layout_->isInvalidated();
}

// The bounds origin of a scroll view is its content offset, so this is in content coordinates.
// Bounds of 320 by 480 at (0, 100) with an overscan of 50 give 420 by 580 at (-50, 50). A negative
// overscan counts as zero.
CGRect UICollectionView::preparedRect() const {
    const CGRect visible = bounds();
    const CGFloat margin = std::max<CGFloat>(0, overscan);
    return visible.insetBy(-margin, -margin);
}

// Decoration views belong to the layout, so the delegate hears nothing about them, here or when
// they leave.
void UICollectionView::tellWillDisplay(const ElementKey& key, UICollectionReusableView& view) {
    auto d = collectionDelegate();
    if (!d) return;
    if (key.category == UICollectionElementCategory::cell)
        d->willDisplayCell(*this, static_cast<UICollectionViewCell&>(view), key.indexPath);
    else if (key.category == UICollectionElementCategory::supplementaryView)
        d->willDisplaySupplementaryView(*this, view, key.kind, key.indexPath);
}

void UICollectionView::tellDidEndDisplaying(const ElementKey& key, UICollectionReusableView& view) {
    auto d = collectionDelegate();
    if (!d) return;
    if (key.category == UICollectionElementCategory::cell)
        d->didEndDisplayingCell(*this, static_cast<UICollectionViewCell&>(view), key.indexPath);
    else if (key.category == UICollectionElementCategory::supplementaryView)
        d->didEndDisplayingSupplementaryView(*this, view, key.kind, key.indexPath);
}

// Keyed by category, kind and index path, the same identity `shown_` uses, so the two maps can be
// compared directly. If a layout returns an element twice, emplace keeps the first attributes.
std::map<UICollectionView::ElementKey, Attributes> UICollectionView::wantedElements() const {
    std::map<ElementKey, Attributes> wanted;
    const auto sections = numberOfSections();
    for (auto& attributes : layout_->layoutAttributesForElementsInRect(preparedRect())) {
        if (!attributes) continue;
        ElementKey key{attributes->representedElementCategory, attributes->representedElementKind,
                       attributes->indexPath};
        // Elements outside the data are ignored: a layout that is behind the data shows
        // nothing it cannot ask the data source for.
        if (key.category == UICollectionElementCategory::cell) {
            // Cells are looked up elsewhere with an empty kind, so a kind set by the layout must
            // not become part of the key.
            key.kind.clear();
            if (!isValidItem(key.indexPath)) continue;
        } else if (key.category == UICollectionElementCategory::supplementaryView) {
            // Just the section is checked: a header may belong to a section without items, so its
            // item index says nothing about the data. Decoration views pass unchecked, as the data
            // source is not asked for them.
            if (key.indexPath.section < 0 || key.indexPath.section >= sections) continue;
        }
        wanted.emplace(std::move(key), std::move(attributes));
    }
    return wanted;
}

// Elements leaving are handled before those arriving, so their views are already in the queues
// when the data source dequeues for the new ones. False means some view's preferred size
// invalidated the layout and the caller should go round again.
bool UICollectionView::updateVisibleElements() {
    auto wanted = wantedElements();
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (wanted.contains(it->first)) {
            ++it;
            continue;
        }
        // The element is moved out and the key copied before the erase, which destroys both. The
        // delegate is then told while the view is still in the hierarchy, before enqueue removes
        // it.
        auto element = std::move(it->second);
        const auto key = it->first;
        it = shown_.erase(it);
        if (element.view) tellDidEndDisplaying(key, *element.view);
        enqueue(key, element);
    }

    // An invalidated layout does not stop the loop. The remaining elements are still placed and
    // asked, so one more preparation can take in all their sizes.
    bool settled = true;
    for (auto& [key, attributes] : wanted) {
        auto found = shown_.find(key);
        if (found != shown_.end()) {
            // An element with unchanged attributes is left alone and is not asked for its size
            // again, which keeps passes during plain scrolling cheap.
            if (found->second.attributes->isEqual(*attributes)) continue;
            found->second.attributes = attributes;
            applyAttributes(*found->second.view, *attributes);
            placeInZOrder(found->second.view, attributes->zIndex);
            if (askPreferredAttributes(*found->second.view, attributes)) settled = false;
            continue;
        }
        auto view = showNewElement(key, attributes);
        if (view && askPreferredAttributes(*view, attributes)) settled = false;
    }
    return settled;
}

// A view for an element coming on screen, placed at `attributes` without animation.
std::shared_ptr<UICollectionReusableView> UICollectionView::showNewElement(const ElementKey& key,
                                                                           const Attributes& attributes) {
    // Runs before anything is recorded, so a data source that looks up the cell for this path
    // meanwhile does not find a half-made entry.
    auto view = makeView(key, *attributes);
    if (!view) return nullptr;
    if (key.category == UICollectionElementCategory::cell) {
        auto& cell = static_cast<UICollectionViewCell&>(*view);
        // Selection and highlight are kept here by index path, not in the cell, so an item
        // selected while off screen appears selected when it arrives. The binary search relies on
        // `selected_` being sorted.
        cell.setSelected(std::binary_search(selected_.begin(), selected_.end(), key.indexPath));
        cell.setHighlighted(highlighted_ == key.indexPath);
    }
    // A reused view still has its old frame. Without this, a pass inside an animation block would
    // make it slide in from there.
    UIView::performWithoutAnimation([&] { applyAttributes(*view, *attributes); });
    placeInZOrder(view, attributes->zIndex);
    // Recorded before the delegate is told, so cellForItem already finds the cell from within
    // willDisplayCell.
    shown_[key] = ShownElement{view, attributes};
    tellWillDisplay(key, *view);
    return view;
}

void UICollectionView::reloadIfDataSourceChanged() {
    // Kept apart from `countedSource_` because a query can load the new source's counts before any
    // pass runs. The counts would then look up to date while the views shown still came from the
    // old source. The pointer is just compared, not used to reach the source.
    const auto* current = dataSource.lock().get();
    if (current == viewsSource_) return;
    viewsSource_ = current;
    reloadData();
}

// The layout hears of new bounds as the platform tells it: with the new bounds while the view
// still has those it last laid out in, so a layout comparing the two sees the change.
bool UICollectionView::boundsChangeInvalidatesLayout() {
    const CGRect current = bounds();
    // Before the first completed pass there are no earlier bounds to compare with, and the layout
    // is not asked.
    if (!hasLaidOut_ || current == lastLayoutBounds_) return false;
    // The bounds are set back and forth just for the question, so implicit animations are turned
    // off and the earlier setting is restored afterwards. Nothing may return between the two
    // setBounds calls, or the view would keep its old bounds.
    const bool actionsWereDisabled = CATransaction::disableActions();
    CATransaction::setDisableActions(true);
    layer()->setBounds(lastLayoutBounds_);
    const bool invalidates = layout_->shouldInvalidateLayoutForBoundsChange(current);
    layer()->setBounds(current);
    CATransaction::setDisableActions(actionsWereDisabled);
    return invalidates;
}

void UICollectionView::layoutPass() {
    // Data source and delegate callbacks run inside the pass and may ask for layout themselves.
    // The guard makes such a nested call do nothing, so `shown_` is not changed under the loops
    // walking it.
    if (inLayoutPass_) return;
    reloadIfDataSourceChanged();
    inLayoutPass_ = true;
    attachLayoutIfNeeded();
    loadCountsIfNeeded();
    if (boundsChangeInvalidatesLayout()) layout_->invalidated_ = true;
    // Say the layout guesses a height of 44 for a cell that wants 60. Round one places it at 44,
    // the cell answers 60 and the layout becomes invalid. Round two prepares with 60, applies it,
    // gets 60 back and settles. When nothing is invalid, preparing is skipped and one round is
    // enough.
    for (int pass = 0; pass < maximumSelfSizingPasses; ++pass) {
        prepareLayoutIfNeeded();
        if (updateVisibleElements()) break;
    }
    // Taken after the rounds, since a new content size may have moved the bounds during them. The
    // next pass compares against these.
    lastLayoutBounds_ = bounds();
    hasLaidOut_ = true;
    inLayoutPass_ = false;
}

void UICollectionView::layoutSubviews() {
    // The layout is prepared (and the content size known) before the scroll view brings its
    // offset into range, so an offset set before the first pass holds.
    if (!inLayoutPass_) {
        // Skipped when the call arrives from inside a pass, which has already done these steps and
        // prepares the layout itself.
        reloadIfDataSourceChanged();
        attachLayoutIfNeeded();
        loadCountsIfNeeded();
        if (boundsChangeInvalidatesLayout()) layout_->invalidated_ = true;
        prepareLayoutIfNeeded();
        // The pass below asks again only if the scroll view moves the bounds in between.
        if (hasLaidOut_) lastLayoutBounds_ = bounds();
    }
    UIScrollView::layoutSubviews();
    // While an update animates, the shown views already hold their end state, so a pass only
    // adds and hands back views as the visible rect moves.
    layoutPass();
}

// What the layout lays out in changed: it lays out again on the next pass (this one, when the
// change comes while the collection view is laid out).
void UICollectionView::adjustedContentInsetDidChange() {
    UIScrollView::adjustedContentInsetDidChange();
    layout_->invalidateLayout();
}

void UICollectionView::safeAreaInsetsDidChange() {
    UIScrollView::safeAreaInsetsDidChange();
    layout_->invalidateLayout();
}

void UICollectionView::layoutMarginsDidChange() {
    UIScrollView::layoutMarginsDidChange();
    layout_->invalidateLayout();
}

void UICollectionView::traitsDidChangeInternally() {
    UIScrollView::traitsDidChangeInternally();
    layout_->invalidateLayout();
}

bool UICollectionView::handleScrollEvent(const UIScrollEvent& event) {
    // A compositional layout can have sections that scroll sideways, so it is offered the event
    // first, with the location converted from the window to this view. If it declines, the
    // collection view scrolls as usual.
    if (auto compositional = std::dynamic_pointer_cast<UICollectionViewCompositionalLayout>(layout_)) {
        auto window = event.window.lock();
        const CGPoint point = window ? convertFrom(event.location, window.get()) : event.location;
        if (compositional->scrollSideways(event, point)) return true;
    }
    return UIScrollView::handleScrollEvent(event);
}

// MARK: Queries

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItem(const IndexPath& indexPath) const {
    // Finds just cells that currently have a view, including those in the margin outside the
    // bounds. Null means the item is not shown, not that it does not exist; the data source is not
    // asked.
    auto found = shown_.find(ElementKey{UICollectionElementCategory::cell, {}, indexPath});
    return found == shown_.end() ? nullptr
                                 : std::static_pointer_cast<UICollectionViewCell>(found->second.view);
}

std::optional<IndexPath> UICollectionView::indexPathForItem(CGPoint point) const {
    auto& self = const_cast<UICollectionView&>(*this);
    // Hit testing uses the layout's attributes rather than the views, so it also works for items
    // that have no view yet.
    self.prepareLayoutIfNeeded();
    std::optional<IndexPath> best;
    long bestZ = 0;
    // The small rect merely narrows the candidates: for the point (10, 20) it is 2 by 2 at (9,
    // 19). The exact test on the frame follows below.
    for (const auto& attributes :
         layout_->layoutAttributesForElementsInRect({point.x - 1, point.y - 1, 2, 2})) {
        if (!attributes || attributes->representedElementCategory != UICollectionElementCategory::cell)
            continue;
        if (attributes->isHidden || !attributes->frame().contains(point) ||
            !isValidItem(attributes->indexPath))
            continue;
        // Where cells overlap, the highest z index wins, and between equals the one the layout
        // returns later.
        if (!best || attributes->zIndex >= bestZ) {
            best = attributes->indexPath;
            bestZ = attributes->zIndex;
        }
    }
    return best;
}

std::optional<IndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell) const {
    for (const auto& [key, element] : shown_)
        if (element.view.get() == &cell && key.category == UICollectionElementCategory::cell)
            return key.indexPath;
    return std::nullopt;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    // `shown_` also holds elements prepared in the margin, so the frames are tested against the
    // real bounds before an element counts as visible.
    const CGRect visible = bounds();
    for (const auto& [key, element] : shown_)
        if (key.category == UICollectionElementCategory::cell &&
            element.attributes->frame().intersects(visible))
            paths.push_back(key.indexPath);
    return paths;
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (const auto& path : indexPathsForVisibleItems()) cells.push_back(cellForItem(path));
    return cells;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::supplementaryView(
    const std::string& kind, const IndexPath& indexPath) const {
    // As with cells, a view in the margin is found too, while the list of visible views leaves it
    // out.
    auto found = shown_.find(ElementKey{UICollectionElementCategory::supplementaryView, kind, indexPath});
    return found == shown_.end() ? nullptr : found->second.view;
}

std::vector<std::shared_ptr<UICollectionReusableView>> UICollectionView::visibleSupplementaryViews(
    const std::string& kind) const {
    std::vector<std::shared_ptr<UICollectionReusableView>> views;
    for (const auto& path : indexPathsForVisibleSupplementaryElements(kind))
        views.push_back(supplementaryView(kind, path));
    return views;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleSupplementaryElements(
    const std::string& kind) const {
    std::vector<IndexPath> paths;
    const CGRect visible = bounds();
    for (const auto& [key, element] : shown_)
        if (key.category == UICollectionElementCategory::supplementaryView && key.kind == kind &&
            element.attributes->frame().intersects(visible))
            paths.push_back(key.indexPath);
    return paths;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::decorationView(const std::string& kind,
                                                                           const IndexPath& indexPath) const {
    auto found = shown_.find(ElementKey{UICollectionElementCategory::decorationView, kind, indexPath});
    return found == shown_.end() ? nullptr : found->second.view;
}

// Answers for items off screen as well, because it asks the layout and not `shown_`. Preparing
// first may load counts and update the content size, although the method is const.
Attributes UICollectionView::layoutAttributesForItem(const IndexPath& indexPath) const {
    auto& self = const_cast<UICollectionView&>(*this);
    self.prepareLayoutIfNeeded();
    if (!isValidItem(indexPath)) return nullptr;
    return layout_->layoutAttributesForItem(indexPath);
}

Attributes UICollectionView::layoutAttributesForSupplementaryElement(const std::string& kind,
                                                                     const IndexPath& indexPath) const {
    auto& self = const_cast<UICollectionView&>(*this);
    self.prepareLayoutIfNeeded();
    if (indexPath.section < 0 || indexPath.section >= numberOfSections()) return nullptr;
    return layout_->layoutAttributesForSupplementaryView(kind, indexPath);
}

// Neither prepares the layout nor checks the path against the data, unlike the public queries
// above; callers have to see to both.
Attributes UICollectionView::attributesFor(const ElementKey& key) const {
    switch (key.category) {
        case UICollectionElementCategory::cell:
            return layout_->layoutAttributesForItem(key.indexPath);
        case UICollectionElementCategory::supplementaryView:
            return layout_->layoutAttributesForSupplementaryView(key.kind, key.indexPath);
        case UICollectionElementCategory::decorationView:
            return layout_->layoutAttributesForDecorationView(key.kind, key.indexPath);
    }
    return nullptr;
}

// MARK: Selection

std::vector<IndexPath> UICollectionView::indexPathsForSelectedItems() const { return selected_; }

void UICollectionView::setCellSelected(const IndexPath& indexPath, bool selected) {
    // An item without a view needs nothing here: showNewElement sets the state when its cell
    // arrives.
    if (auto cell = cellForItem(indexPath)) cell->setSelected(selected);
}

void UICollectionView::setCellHighlighted(const IndexPath& indexPath, bool highlighted) {
    if (auto cell = cellForItem(indexPath)) cell->setHighlighted(highlighted);
}

// Changes the selection without telling the delegate; selectFromTouch does the telling for
// touches. No index path means the whole selection is cleared.
void UICollectionView::selectItem(std::optional<IndexPath> indexPath, bool animated,
                                  UICollectionViewScrollPosition scrollPosition) {
    if (!indexPath) {
        for (const auto& path : std::exchange(selected_, {})) setCellSelected(path, false);
        return;
    }
    if (!allowsSelection || !isValidItem(*indexPath)) return;
    if (!allowsMultipleSelection) {
        // The list is emptied first, then the cells are updated. The chosen item is passed over,
        // so a cell that is already selected is not switched off and on again.
        for (const auto& path : std::exchange(selected_, {}))
            if (path != *indexPath) setCellSelected(path, false);
    }
    // Keeps `selected_` sorted and free of duplicates, which the binary searches depend on. With
    // items 1 and 4 selected, item 3 goes between them, while selecting 4 again finds it in place
    // and inserts nothing.
    auto place = std::lower_bound(selected_.begin(), selected_.end(), *indexPath);
    if (place == selected_.end() || *place != *indexPath) selected_.insert(place, *indexPath);
    setCellSelected(*indexPath, true);
    if (scrollPosition != UICollectionViewScrollPosition::none)
        scrollToItem(*indexPath, scrollPosition, animated);
}

void UICollectionView::deselectItem(const IndexPath& indexPath, bool /*animated*/) {
    auto place = std::lower_bound(selected_.begin(), selected_.end(), indexPath);
    if (place == selected_.end() || *place != indexPath) return;
    selected_.erase(place);
    setCellSelected(indexPath, false);
}

// MARK: Scrolling

CGPoint UICollectionView::offsetShowing(const CGRect& frame, UICollectionViewScrollPosition position) const {
    // Take a height of 480, insets of 20 at the top and 30 at the bottom, and an item from 1000 to
    // 1100. Top gives 1000 - 20 = 980, bottom gives 1100 - 480 + 30 = 650, and centered gives 1050
    // - 20 - 430 / 2 = 815, the middle of the area between the insets.
    const UIEdgeInsets inset = adjustedContentInset();
    const CGSize size = bounds().size;
    CGPoint offset = contentOffset();
    using P = UICollectionViewScrollPosition;
    // The axes are handled separately, and an axis without a flag starts from its current offset.
    // If several flags are set for one axis, the first in this chain wins.
    if (contains(position, P::top))
        offset.y = frame.minY() - inset.top;
    else if (contains(position, P::bottom))
        offset.y = frame.maxY() - size.height + inset.bottom;
    else if (contains(position, P::centeredVertically))
        offset.y = frame.midY() - inset.top - (size.height - inset.vertical()) / 2;
    if (contains(position, P::left))
        offset.x = frame.minX() - inset.left;
    else if (contains(position, P::right))
        offset.x = frame.maxX() - size.width + inset.right;
    else if (contains(position, P::centeredHorizontally))
        offset.x = frame.midX() - inset.left - (size.width - inset.horizontal()) / 2;
    const CGPoint lowest = minimumContentOffset();
    const CGPoint highest = maximumContentOffset();
    // When the content is smaller than the view, the highest offset can fall below the lowest.
    // std::clamp is undefined for such a range, so the upper limit is raised to the lower one.
    offset.x = std::clamp(offset.x, lowest.x, std::max(lowest.x, highest.x));
    offset.y = std::clamp(offset.y, lowest.y, std::max(lowest.y, highest.y));
    return offset;
}

void UICollectionView::scrollToItem(const IndexPath& indexPath, UICollectionViewScrollPosition scrollPosition,
                                    bool animated) {
    auto attributes = layoutAttributesForItem(indexPath);
    if (!attributes) return;
    const CGPoint offset = offsetShowing(attributes->frame(), scrollPosition);
    setContentOffset(offset, animated);
    // An immediate jump is laid out at once, so the item's cell can be fetched as soon as this
    // returns.
    if (!animated) layoutIfNeeded();
}

// MARK: Touches

void UICollectionView::touchesBegan(const UITouchSet& touches, const UIEvent& /*event*/) {
    if (trackedTouch_ || touches.empty() || !allowsSelection) return;
    auto touch = touches.front();
    auto path = indexPathForItem(touch->location(this));
    if (!path || !cellForItem(*path)) return;
    // Tracked even if the delegate then refuses the highlight. In that case `highlighted_` stays
    // empty, other touches are ignored until this one ends, and lifting the finger selects
    // nothing.
    trackedTouch_ = touch;
    auto d = collectionDelegate();
    if (d && !d->shouldHighlightItemAt(*this, *path)) return;
    highlighted_ = path;
    setCellHighlighted(*path, true);
    if (d) d->didHighlightItemAt(*this, *path);
}

void UICollectionView::touchesMoved(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {}

void UICollectionView::unhighlight() {
    // Cleared before the delegate is called, so a callback that ends up here again finds nothing
    // to do.
    auto path = std::exchange(highlighted_, std::nullopt);
    if (!path) return;
    setCellHighlighted(*path, false);
    if (auto d = collectionDelegate()) d->didUnhighlightItemAt(*this, *path);
}

void UICollectionView::touchesEnded(const UITouchSet& touches, const UIEvent& /*event*/) {
    if (!trackedTouch_ || std::find(touches.begin(), touches.end(), trackedTouch_) == touches.end()) return;
    auto touch = std::exchange(trackedTouch_, nullptr);
    // Copied first, because unhighlight clears the field and the comparison below still needs the
    // path.
    const auto wasHighlighted = highlighted_;
    unhighlight();
    auto path = indexPathForItem(touch->location(this));
    // Only an item that could be highlighted is selected, and only when the finger lifts on it.
    if (path && wasHighlighted && *path == *wasHighlighted) selectFromTouch(*path);
}

void UICollectionView::touchesCancelled(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    trackedTouch_.reset();
    unhighlight();
}

// The delegate is asked before a change and told after it. With multiple selection, touching a
// selected item deselects it; with single selection, the item stays selected and the delegate
// hears of the selection again.
void UICollectionView::selectFromTouch(const IndexPath& path) {
    auto d = collectionDelegate();
    const bool selected = std::binary_search(selected_.begin(), selected_.end(), path);
    if (allowsMultipleSelection && selected) {
        if (d && !d->shouldDeselectItemAt(*this, path)) return;
        deselectItem(path, true);
        if (d) d->didDeselectItemAt(*this, path);
        return;
    }
    if (d && !d->shouldSelectItemAt(*this, path)) return;
    // The paths to drop are collected first because deselectItem erases from `selected_`, which
    // would invalidate a loop running over it.
    std::vector<IndexPath> dropped;
    if (!allowsMultipleSelection)
        for (const auto& other : selected_)
            if (other != path) dropped.push_back(other);
    for (const auto& other : dropped) {
        deselectItem(other, true);
        if (d) d->didDeselectItemAt(*this, other);
    }
    selectItem(path, true, UICollectionViewScrollPosition::none);
    if (d) d->didSelectItemAt(*this, path);
}

}  // namespace ui
