/*
 * Implements the view tree on top of a parallel tree of layers: geometry and look are stored in
 * the backing layer, while the view keeps hierarchy, inheritance and notifications. Structural
 * changes go through insertSubview, which reorders in place, or moveToSuperview, which runs the
 * hooks and relinks both trees. Tint, traits and layout direction are found by walking up through
 * the superviews, with the last tint and traits remembered so that hooks fire only on a real
 * change. Size changes mark layout, resize children by their masks and inform the layout engine.
 */
#include "ui/UIView.hpp"

#include <algorithm>
#include <unordered_set>

#include "../animation/MainThreadCheck.hpp"
#include "LayoutEngine.hpp"
#include "LayoutEngineState.hpp"
#include "LayoutScheduler.hpp"
#include "ViewLayerAdapter.hpp"
#include "ViewTreeGeneration.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

const UIColor& defaultTint() {
    static const UIColor blue = UIColor::systemBlue();
    return blue;
}

const UIColor& dimmedTint() {
    static const UIColor gray = UIColor::systemGray();
    return gray;
}

// Runs `body` on the view and every view below it, parents first.
template <typename Body>
void forEachInSubtree(UIView& view, const Body& body) {
    // The body runs before the children are read, so children it adds are visited too. The local
    // copy keeps them alive if a deeper call changes the tree.
    body(view);
    auto children = view.subviews();
    for (const auto& child : children) forEachInSubtree(*child, body);
}

}  // namespace

// No shared pointer owns the view yet, so nothing here may use shared_from_this. It starts with
// the default traits and tint, and updateTraitsRecursively and notifyTintChangeRecursively later
// compare against these.
UIView::UIView(const CGRect& frame, std::shared_ptr<CALayer> layer)
    : layer_(layer ? std::move(layer) : CALayer::make()), adapter_(std::make_shared<ViewLayerAdapter>(this)) {
    assertMainThread("UIView: views are made and used on the main thread only");
    layer_->setDelegate(adapter_);
    lastTraits_ = UIWindow::defaultTraits();
    lastTint_ = defaultTint();
    layer_->setContentsScale(lastTraits_.displayScale);
    layer_->setFrame(frame);
    // A view is drawn when first shown; views that do not draw skip it (see hasOwnDrawing).
    layer_->setNeedsDisplay();
}

UIView::~UIView() {
    // The layer and adapter are shared and may outlive the view, so the link back is cut first.
    adapter_->detach();
    for (auto& guide : guides_) {
        guide->endConstraints();
        guide->owningView_ = nullptr;  // a guide kept elsewhere outlives its view
    }
    endConstraints();
    if (!subviews_.empty()) ++viewTreeGeneration();
    // Children held elsewhere live on as roots of their own trees.
    for (auto& child : subviews_) child->superview_.reset();
}

// A counter that goes up when a view moves in or out of a tree, or when a view with children is
// destroyed. Reordering siblings leaves it alone.
std::uint64_t& viewTreeGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

// MARK: Geometry

void UIView::setFrame(const CGRect& frame) {
    // The layer derives its bounds and position from the frame, so the change is judged by reading
    // those back. A pure move changes only the centre: the engine hears of it, but the view's own
    // content needs no new layout.
    const CGSize old = bounds().size;
    const CGPoint oldCenter = center();
    layer_->setFrame(frame);
    if (bounds().size != old) boundsSizeDidChange(old);
    if (bounds().size != old || center() != oldCenter) LayoutEngine::shared().viewGeometryChanged(*this);
}

void UIView::setBounds(const CGRect& bounds) {
    const CGRect old = this->bounds();
    layer_->setBounds(bounds);
    if (bounds.size != old.size) {
        boundsSizeDidChange(old.size);
        LayoutEngine::shared().viewGeometryChanged(*this);
    } else if (bounds.origin != old.origin) {
        // A new origin with the same size, as in scrolling, only asks for layout; the engine is
        // not told and children are not resized.
        setNeedsLayout();
    }
}

void UIView::setCenter(CGPoint center) {
    if (center == this->center()) return;
    layer_->setPosition(center);
    LayoutEngine::shared().viewGeometryChanged(*this);
}

void UIView::setTransform(const CGAffineTransform& transform) { layer_->setAffineTransform(transform); }
void UIView::setTransform3D(const CATransform3D& transform) { layer_->setTransform(transform); }

// Takes the size before the change, because autoresizing needs both the old and the new one; the
// layer must already hold the new bounds.
void UIView::boundsSizeDidChange(CGSize oldSize) {
    setNeedsLayout();
    if (contentMode == UIViewContentMode::redraw) setNeedsDisplay();
    if (autoresizesSubviews) applyAutoresizing(oldSize);
}

// Each axis is handled alone. If the width goes from 200 to 300 and a child with x 20 and width
// 100 is flexible in all three parts, the parts are 20, 100 and 80. The extra 100 is split 10, 50
// and 40, which gives x 30 and width 150.
void UIView::applyAutoresizing(CGSize oldSize) {
    const CGSize newSize = bounds().size;
    const CGFloat dw = newSize.width - oldSize.width, dh = newSize.height - oldSize.height;
    for (const auto& child : subviews_) {
        const UIViewAutoresizing mask = child->autoresizingMask;
        // Children with translates_ off are left out, as are those without a mask.
        if (mask == UIViewAutoresizing::none || !child->translates_) continue;
        CGRect f = child->frame();
        // Share the change among the flexible parts, in proportion to their sizes as the
        // platform does.
        auto distribute = [](CGFloat delta, bool flexLead, bool flexSize, bool flexTrail, CGFloat lead,
                             CGFloat size, CGFloat trail, CGFloat& outLead, CGFloat& outSize) {
            CGFloat total = (flexLead ? lead : 0) + (flexSize ? size : 0) + (flexTrail ? trail : 0);
            const int parts = int(flexLead) + int(flexSize) + int(flexTrail);
            outLead = lead;
            outSize = size;
            // With nothing flexible on this axis the child keeps its position and size there.
            if (parts == 0) return;
            // Flexible parts that add up to nothing cannot be shared in proportion, so they share
            // evenly: a change of 30 over three parts gives 10 each. This also avoids dividing by
            // zero.
            if (total <= 0) {
                if (flexLead) outLead += delta / parts;
                if (flexSize) outSize += delta / parts;
                return;
            }
            if (flexLead) outLead += delta * lead / total;
            if (flexSize) outSize += delta * size / total;
        };
        CGFloat x, w, y, h;
        distribute(dw, contains(mask, UIViewAutoresizing::flexibleLeftMargin),
                   contains(mask, UIViewAutoresizing::flexibleWidth),
                   contains(mask, UIViewAutoresizing::flexibleRightMargin), f.minX(), f.width(),
                   oldSize.width - f.maxX(), x, w);
        distribute(dh, contains(mask, UIViewAutoresizing::flexibleTopMargin),
                   contains(mask, UIViewAutoresizing::flexibleHeight),
                   contains(mask, UIViewAutoresizing::flexibleBottomMargin), f.minY(), f.height(),
                   oldSize.height - f.maxY(), y, h);
        // A strong shrink can push a size below zero: width 100 as the only flexible part, with a
        // change of -150, would give -50 and becomes 0. setFrame then resizes the child's own
        // children in turn.
        child->setFrame({x, y, std::max(0.0, w), std::max(0.0, h)});
    }
}

// MARK: Look

UIView* UIView::viewForLayer(const CALayer& layer) {
    auto adapter = std::dynamic_pointer_cast<ViewLayerAdapter>(layer.delegate());
    // Null for a layer whose delegate is not a view's adapter.
    return adapter ? adapter->view() : nullptr;
}

void UIView::setMask(std::shared_ptr<UIView> mask) {
    mask_ = std::move(mask);
    // Only the mask's layer is installed; mask_ keeps the view behind it alive.
    layer_->setMask(mask_ ? mask_->layer_ : nullptr);
}

void UIView::setAlpha(CGFloat alpha) { layer_->setOpacity(float(alpha)); }
void UIView::setHidden(bool hidden) {
    const bool changed = hidden != isHidden();
    layer_->setHidden(hidden);
    if (!changed) return;
    // The parent is told after the layer has changed, so it reads the new state, and not at all
    // when the value stays the same.
    if (auto parent = superview_.lock()) parent->subviewHiddenDidChange(*this);
}

void UIView::setBackgroundColor(std::optional<UIColor> color) {
    backgroundColor_ = std::move(color);
    // The colour is kept unresolved and the layer gets the version for the last known traits, so
    // that resolveLayerColors can work it out again when they change.
    layer_->setBackgroundColor(
        backgroundColor_ ? std::optional<CGColor>(backgroundColor_->resolvedColor(lastTraits_).cgColor())
                         : std::nullopt);
}

void UIView::resolveLayerColors() {
    if (backgroundColor_) layer_->setBackgroundColor(backgroundColor_->resolvedColor(lastTraits_).cgColor());
}

UIColor UIView::tintColor() const {
    // Dimming wins over any tint set on this view or above it.
    if (tintAdjustmentMode() == UIViewTintAdjustmentMode::dimmed) return dimmedTint();
    // The nearest view with a tint of its own decides, starting with this one.
    for (const UIView* view = this; view; view = view->superview_.lock().get())
        if (view->tintColor_) return *view->tintColor_;
    return defaultTint();
}

void UIView::setTintColor(std::optional<UIColor> color) {
    tintColor_ = std::move(color);
    notifyTintChangeRecursively();
}

UIViewTintAdjustmentMode UIView::tintAdjustmentMode() const {
    // The nearest mode that is not automatic applies, so one setting covers the whole subtree
    // below it.
    for (const UIView* view = this; view; view = view->superview_.lock().get())
        if (view->tintAdjustmentMode_ != UIViewTintAdjustmentMode::automatic)
            return view->tintAdjustmentMode_;
    return UIViewTintAdjustmentMode::normal;
}

void UIView::setTintAdjustmentMode(UIViewTintAdjustmentMode mode) {
    tintAdjustmentMode_ = mode;
    notifyTintChangeRecursively();
}

void UIView::notifyTintChangeRecursively() {
    const UIColor tint = tintColor();
    // Only a view whose effective tint differs gets the hook; the walk goes on to the children
    // either way.
    if (!(tint == lastTint_)) {
        lastTint_ = tint;
        tintColorDidChange();
    }
    // Copied, since a tint hook may add or remove subviews.
    auto children = subviews_;
    for (const auto& child : children) child->notifyTintChangeRecursively();
}

// The nearest forced direction wins, this view's own first; without one the traits decide.
UIUserInterfaceLayoutDirection UIView::effectiveUserInterfaceLayoutDirection() const {
    for (const UIView* view = this; view; view = view->superview_.lock().get()) {
        if (view->semanticContentAttribute == UISemanticContentAttribute::forceRightToLeft)
            return UIUserInterfaceLayoutDirection::rightToLeft;
        if (view->semanticContentAttribute == UISemanticContentAttribute::forceLeftToRight)
            return UIUserInterfaceLayoutDirection::leftToRight;
    }
    return traitCollection().layoutDirection;
}

// MARK: Traits

UITraitCollection UIView::traitCollection() const {
    // Raw walk: this may run while the view is still being made (before a shared_ptr owns it).
    const UIView* root = this;
    while (auto parent = root->superview_.lock()) root = parent.get();
    const auto* window = dynamic_cast<const UIWindow*>(root);
    // A tree without a window at its root gets the default traits.
    UITraitCollection traits = window ? window->windowTraits() : UIWindow::defaultTraits();
    for (const UIView* view = this; view; view = view->superview_.lock().get()) {
        // The nearest override replaces just the style: a dark window with a light override
        // halfway down gives light to everything below that view, unless a closer view sets its
        // own.
        if (view->overrideStyle_ != UIUserInterfaceStyle::unspecified) {
            traits.userInterfaceStyle = view->overrideStyle_;
            break;
        }
    }
    return traits;
}

void UIView::setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) {
    if (style == overrideStyle_) return;
    overrideStyle_ = style;
    updateTraitsRecursively();
}

void UIView::updateTraitsRecursively() {
    // traitCollection can run on a view that no shared pointer owns, but the hooks below are held
    // back for it.
    if (weak_from_this().expired()) return;
    const UITraitCollection traits = traitCollection();
    if (!(traits == lastTraits_)) {
        const UITraitCollection previous = lastTraits_;
        // Stored before the hooks run, because resolveLayerColors reads lastTraits_ and must see
        // the new values.
        lastTraits_ = traits;
        if (traits.displayScale > 0) layer_->setContentsScale(traits.displayScale);
        traits.performAsCurrent([&] {
            resolveLayerColors();
            traitsDidChangeInternally();
            traitCollectionDidChange(previous);
        });
        // Drawn content has its colours baked in, so it is redrawn only when the change affects
        // how colours look.
        if (hasOwnDrawing() && previous.hasDifferentColorAppearance(traits)) setNeedsDisplay();
    }
    auto children = subviews_;
    for (const auto& child : children) child->updateTraitsRecursively();
}

// MARK: Tree

std::shared_ptr<UIWindow> UIView::window() const {
    std::shared_ptr<UIView> root;
    // Climbs to the topmost view and returns it if it is a window; a window therefore returns
    // itself. A view that no shared pointer owns yet gets null.
    for (auto view = std::const_pointer_cast<UIView>(weak_from_this().lock()); view; view = view->superview())
        root = view;
    return std::dynamic_pointer_cast<UIWindow>(root);
}

// A view counts as its own descendant, which insertSubview relies on to refuse adding a view to
// itself.
bool UIView::isDescendant(const UIView& view) const {
    for (const UIView* v = this; v; v = v->superview_.lock().get())
        if (v == &view) return true;
    return false;
}

// Searches depth first with this view included, so with duplicate tags a match deep in an earlier
// child beats a later child.
std::shared_ptr<UIView> UIView::viewWithTag(int wanted) {
    if (tag == wanted) return shared_from_this();
    for (const auto& child : subviews_)
        if (auto found = child->viewWithTag(wanted)) return found;
    return nullptr;
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    foundation::precondition(view != nullptr, "UIView: cannot add a null subview");
    insertSubview(view, subviews_.size());
}

void UIView::insertSubviewBelow(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    // An unknown sibling puts the view at the very back. The index counts the view itself if it is
    // already a child; insertSubview corrects for that.
    insertSubview(view, it == subviews_.end() ? 0 : std::size_t(it - subviews_.begin()));
}

void UIView::insertSubviewAbove(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    // Here an unknown sibling puts the view at the front.
    insertSubview(view, it == subviews_.end() ? subviews_.size() : std::size_t(it - subviews_.begin()) + 1);
}

void UIView::bringSubviewToFront(const std::shared_ptr<UIView>& view) {
    // A view that is not a child of this one is ignored and not adopted.
    if (view && view->superview().get() == this) insertSubview(view, subviews_.size());
}

void UIView::sendSubviewToBack(const std::shared_ptr<UIView>& view) {
    if (view && view->superview().get() == this) insertSubview(view, 0);
}

void UIView::exchangeSubview(std::size_t index1, std::size_t index2) {
    // An index out of range, or the same one twice, changes nothing.
    if (index1 >= subviews_.size() || index2 >= subviews_.size() || index1 == index2) return;
    std::swap(subviews_[index1], subviews_[index2]);
    // The layers follow the views' order.
    for (const auto& child : subviews_) layer_->addSublayer(child->layer_);
    setNeedsLayout();
}

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    assertMainThread("UIView: the view tree is changed on the main thread only");
    foundation::precondition(view != nullptr, "UIView: cannot add a null subview");
    foundation::precondition(!isDescendant(*view), "UIView: adding a view inside itself makes a cycle");
    foundation::precondition(!weak_from_this().expired(), "UIView: a view must be held by a shared_ptr");
    auto keep = view;
    if (view->superview().get() == this) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        const auto old = std::size_t(it - subviews_.begin());
        subviews_.erase(it);
        // Erasing shifts later positions down by one. Moving A above B in A, B, C asks for index
        // 2; A was at 0, so it goes in at 1 and the order becomes B, A, C.
        if (old < index) --index;
        index = std::min(index, subviews_.size());
        subviews_.insert(subviews_.begin() + std::ptrdiff_t(index), view);
    } else {
        // A new child takes the full path with hooks, and that path also places the layer.
        view->moveToSuperview(this, index);
        return;
    }
    // Keep the backing layer just below the next sibling's (other sublayers stay where they are).
    // Only the drawing order changes: nothing needs laying out again (a view that keeps its
    // headers in front on every layout would otherwise mark itself on every layout).
    if (index + 1 < subviews_.size())
        layer_->insertSublayer(view->layer_, subviews_[index + 1]->layer_, false);
    else
        layer_->addSublayer(view->layer_);
}

void UIView::deactivateConstraintsLeaving() {
    // Constraints between this subtree and views outside it end when it leaves its tree.
    std::unordered_set<const LayoutItem*> inside;
    forEachInSubtree(*this, [&](UIView& v) {
        inside.insert(&v);
        for (const auto& guide : v.guides_) inside.insert(guide.get());
    });
    std::vector<NSLayoutConstraint*> leaving;
    for (const LayoutItem* item : inside) {
        // Constraints are gathered first and deactivated afterwards, because setActive erases from
        // the lists walked here.
        for (NSLayoutConstraint* c : const_cast<LayoutItem*>(item)->engineState().constraints) {
            const bool firstInside = inside.contains(c->firstItem());
            // A constraint with no second item, such as a fixed width, counts as wholly inside and
            // stays active.
            const bool secondInside = !c->secondItem() || inside.contains(c->secondItem());
            if (firstInside != secondInside && std::find(leaving.begin(), leaving.end(), c) == leaving.end())
                leaving.push_back(c);
        }
    }
    for (NSLayoutConstraint* c : leaving) c->setActive(false);
}

// Adding, moving between parents and removing (null superview) all take this path. The "will"
// hooks run while the view is still in its old place, then the child lists, layer and superview_
// change together, and the "did" hooks see the finished tree. Inherited traits and tint are worked
// out last, since they depend on the new ancestors.
void UIView::moveToSuperview(UIView* newSuperview, std::size_t index) {
    // Erasing the view from its old parent's list may drop the last other reference.
    auto self = shared_from_this();
    auto oldSuperview = superview();
    auto oldWindow = window();
    std::shared_ptr<UIWindow> newWindow = newSuperview ? newSuperview->window() : nullptr;
    if (newSuperview) {
        // A window at the root: the new superview may itself be the window.
        if (!newWindow) newWindow = std::dynamic_pointer_cast<UIWindow>(newSuperview->shared_from_this());
        // Walks to the root, so the topmost window wins if windows are nested.
        for (auto root = newSuperview->shared_from_this(); root; root = root->superview())
            if (auto w = std::dynamic_pointer_cast<UIWindow>(root)) newWindow = w;
    }
    if (oldSuperview) {
        // Only a view that had a superview is checked; constraints made on a detached view before
        // it is added stay active.
        deactivateConstraintsLeaving();
        LayoutEngine::shared().arrange(*this, std::nullopt);
    }
    // A move inside one window, or between trees with none, skips the window hooks.
    const bool windowChanges = oldWindow != newWindow;
    if (windowChanges)
        forEachInSubtree(*this, [&](UIView& v) {
            // A responder that leaves its window gives up the first-responder role (and the
            // keyboard falls), whether or not it would resign.
            if (oldWindow) v.relinquishFirstResponder();
            v.willMoveToWindow(newWindow.get());
            if (v.windowMoveHook) v.windowMoveHook(newWindow.get(), false);
        });
    willMoveToSuperview(newSuperview);
    if (oldSuperview) {
        oldSuperview->willRemoveSubview(*this);
        std::erase(oldSuperview->subviews_, self);
        oldSuperview->setNeedsLayout();
    }
    layer_->removeFromSuperlayer();
    ++viewTreeGeneration();
    superview_.reset();
    if (newSuperview) {
        // The hooks above may have changed the new parent's children since the index was chosen,
        // so it is clamped again.
        index = std::min(index, newSuperview->subviews_.size());
        newSuperview->subviews_.insert(newSuperview->subviews_.begin() + std::ptrdiff_t(index), self);
        superview_ = newSuperview->weak_from_this();
        // The layer goes directly below the next sibling's layer, so drawing order matches the
        // order of subviews_. A view placed last goes on top of all sublayers.
        if (index + 1 < newSuperview->subviews_.size())
            newSuperview->layer_->insertSublayer(layer_, newSuperview->subviews_[index + 1]->layer_, false);
        else
            newSuperview->layer_->addSublayer(layer_);
    }
    didMoveToSuperview();
    if (newSuperview) newSuperview->didAddSubview(*this);
    if (windowChanges)
        forEachInSubtree(*this, [&](UIView& v) {
            v.didMoveToWindow();
            if (v.windowMoveHook) v.windowMoveHook(newWindow.get(), true);
        });
    // Needs the new superview_ in place, as both calls look up through the ancestors and fire
    // hooks only where the result differs.
    updateTraitsRecursively();
    notifyTintChangeRecursively();
    LayoutEngine::shared().viewGeometryChanged(*this);
    setNeedsLayout();
    if (newSuperview) newSuperview->setNeedsLayout();
}

void UIView::removeFromSuperview() {
    if (!superview()) return;
    auto keep = shared_from_this();
    moveToSuperview(nullptr, 0);
}

// A view with a controller hands events to it first; other views pass them straight to the
// superview.
std::shared_ptr<UIResponder> UIView::next() const {
    if (auto controller = viewController_.lock()) return controller;
    return superview();
}

bool UIView::endEditing(bool force) {
    UIView* first = nullptr;
    forEachInSubtree(*this, [&](UIView& v) {
        // There is one first responder at a time, so at most one view in the subtree matches.
        if (v.isFirstResponder()) first = &v;
    });
    // Nothing in this subtree is being edited, which counts as success.
    if (!first) return true;
    if (first->resignFirstResponder()) return true;
    if (!force) return false;
    // Taken only when the view refused to resign and the caller insists; the role then goes
    // without asking.
    first->relinquishFirstResponder();
    return true;
}

}  // namespace ui
