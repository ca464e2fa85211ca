/*
 * Arranges cells in lines that wrap at the available breadth, section after section, each with an
 * optional header and footer. prepare() walks the sections with a running cursor and stores
 * finished attributes in sections_, and the query methods answer with copies taken from there. The
 * layout from the preceding prepare() stays in previousSections_, so that during a batch update
 * elements can start from, or fade at, their old places. Such an update runs prepare(), then
 * prepareForCollectionViewUpdates(), then the initial and final attribute queries, and ends with
 * finalizeCollectionViewUpdates(). Measured cell sizes come back through preferredSizes_ and take
 * effect at the next prepare().
 */
#include "ui/UICollectionViewFlowLayout.hpp"

#include <algorithm>
#include <cmath>

#include "UpdatePlan.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDelegateFlowLayout.hpp"

namespace ui {

using foundation::IndexPath;
using Attributes = std::shared_ptr<UICollectionViewLayoutAttributes>;

namespace {

// Sizes a line may overrun by and still count as fitting (rounding of fractional sizes).
constexpr CGFloat fitTolerance = 0.001;

// Turns negative, infinite and NaN lengths into 0, so -4 becomes 0 while 12.5 stays. The cursor
// arithmetic relies on this: with lengths of at least 0, lines within a section never run
// backwards.
CGFloat sane(CGFloat value) { return std::isfinite(value) && value > 0 ? value : 0; }
CGSize sane(CGSize size) { return {sane(size.width), sane(size.height)}; }
// Insets may be negative, so -8 stays -8; values that are not finite become 0.
UIEdgeInsets sane(UIEdgeInsets inset) {
    auto finite = [](CGFloat v) { return std::isfinite(v) ? v : 0; };
    return {finite(inset.top), finite(inset.left), finite(inset.bottom), finite(inset.right)};
}

// The layout works in line coordinates: `across` runs along a line (x when scrolling
// vertically), `along` runs the way the lines stack (y when scrolling vertically).
struct Axes {
    bool vertical = true;
    CGFloat across(CGSize s) const { return vertical ? s.width : s.height; }
    CGFloat along(CGSize s) const { return vertical ? s.height : s.width; }
    CGFloat acrossStart(const UIEdgeInsets& i) const { return vertical ? i.left : i.top; }
    CGFloat acrossEnd(const UIEdgeInsets& i) const { return vertical ? i.right : i.bottom; }
    CGFloat alongStart(const UIEdgeInsets& i) const { return vertical ? i.top : i.left; }
    CGFloat alongEnd(const UIEdgeInsets& i) const { return vertical ? i.bottom : i.right; }
    // Turns line coordinates back into x and y. When scrolling horizontally, frame(10, 200, 50,
    // 80) gives origin (200, 10) and size 80 by 50.
    CGRect frame(CGFloat acrossOrigin, CGFloat alongOrigin, CGFloat acrossSize, CGFloat alongSize) const {
        return vertical ? CGRect{acrossOrigin, alongOrigin, acrossSize, alongSize}
                        : CGRect{alongOrigin, acrossOrigin, alongSize, acrossSize};
    }
};

}  // namespace

// The changes of the batch update in progress, and where each element was before it.
struct UICollectionViewFlowLayout::UpdateState {
    // Answers where an old path went and whether a new path is an insertion; the two maps below
    // answer the opposite question.
    collection::UpdateMapping mapping;
    // Keyed by the path after the update, with the path before it as value. Inserted items have no
    // entry.
    std::unordered_map<IndexPath, IndexPath> itemBefore;
    std::unordered_map<std::ptrdiff_t, std::ptrdiff_t> sectionBefore;
};

UICollectionViewFlowLayout::UICollectionViewFlowLayout() = default;
UICollectionViewFlowLayout::~UICollectionViewFlowLayout() = default;

// Like the other setters, it leaves the layout alone when the value is unchanged, so setting a
// property repeatedly costs no new layout pass.
void UICollectionViewFlowLayout::setScrollDirection(UICollectionViewScrollDirection direction) {
    if (direction == scrollDirection_) return;
    scrollDirection_ = direction;
    invalidateLayout();
}

// The value is cleaned before the comparison, so setting -5 while the spacing is 0 counts as no
// change.
void UICollectionViewFlowLayout::setMinimumLineSpacing(CGFloat spacing) {
    spacing = sane(spacing);
    if (spacing == minimumLineSpacing_) return;
    minimumLineSpacing_ = spacing;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setMinimumInteritemSpacing(CGFloat spacing) {
    spacing = sane(spacing);
    if (spacing == minimumInteritemSpacing_) return;
    minimumInteritemSpacing_ = spacing;
    invalidateLayout();
}

// Used for items where no estimated size is set and the delegate gives no size of its own.
void UICollectionViewFlowLayout::setItemSize(CGSize size) {
    size = sane(size);
    if (size == itemSize_) return;
    itemSize_ = size;
    invalidateLayout();
}

// Any size other than zero switches self-sizing on, and zero switches it off. Sizes measured under
// the former estimate are dropped, so cells start from the new one.
void UICollectionViewFlowLayout::setEstimatedItemSize(CGSize size) {
    size = sane(size);
    if (size == estimatedItemSize_) return;
    estimatedItemSize_ = size;
    preferredSizes_.clear();
    invalidateLayout();
}

// This is the inset for sections where the delegate gives none. Negative edges are kept, unlike
// negative sizes and spacings.
void UICollectionViewFlowLayout::setSectionInset(UIEdgeInsets inset) {
    inset = sane(inset);
    if (inset == sectionInset_) return;
    sectionInset_ = inset;
    invalidateLayout();
}

// Only the extent along the scroll direction has an effect, because layOutSection() stretches
// headers over the full breadth. An extent of 0 means no header; footers follow the same rule.
void UICollectionViewFlowLayout::setHeaderReferenceSize(CGSize size) {
    size = sane(size);
    if (size == headerReferenceSize_) return;
    headerReferenceSize_ = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setFooterReferenceSize(CGSize size) {
    size = sane(size);
    if (size == footerReferenceSize_) return;
    footerReferenceSize_ = size;
    invalidateLayout();
}

void UICollectionViewFlowLayout::setSectionInsetReference(
    UICollectionViewFlowLayoutSectionInsetReference reference) {
    if (reference == insetReference_) return;
    insetReference_ = reference;
    invalidateLayout();
}

// MARK: Layout

CGSize UICollectionViewFlowLayout::sizeOfItem(
    const IndexPath& indexPath, UICollectionView& view,
    const std::shared_ptr<UICollectionViewDelegateFlowLayout>& delegate) {
    // An estimate takes precedence over both the delegate and itemSize_. With an estimate of 100
    // by 50, an item measured at 100 by 80 is laid out at 100 by 80, and one not yet measured at
    // 100 by 50.
    if (estimatedItemSize_ != CGSize{}) {
        auto found = preferredSizes_.find(indexPath);
        return found != preferredSizes_.end() ? found->second : estimatedItemSize_;
    }
    if (delegate)
        if (auto size = delegate->sizeForItemAt(view, *this, indexPath)) return sane(*size);
    return itemSize_;
}

// Lays out one section from cursor onwards and leaves cursor at its end, where the next section
// begins. It appends to sections_, so sections must be passed in ascending order for their
// position there to match their index. A section without items still takes up its header, insets
// and footer.
void UICollectionViewFlowLayout::layOutSection(
    std::ptrdiff_t section, std::ptrdiff_t count, CGFloat& cursor, CGFloat breadth, const UIEdgeInsets& extra,
    UICollectionView& view, const std::shared_ptr<UICollectionViewDelegateFlowLayout>& delegate) {
    const Axes axes{scrollDirection_ == UICollectionViewScrollDirection::vertical};
    UIEdgeInsets inset = sectionInset_;
    CGFloat lineSpacing = minimumLineSpacing_;
    CGFloat itemSpacing = minimumInteritemSpacing_;
    CGSize headerSize = headerReferenceSize_;
    CGSize footerSize = footerReferenceSize_;
    // The delegate may answer for each section separately; where it returns no value, the property
    // of the layout stays in force.
    if (delegate) {
        if (auto value = delegate->insetForSectionAt(view, *this, section)) inset = sane(*value);
        if (auto value = delegate->minimumLineSpacingForSectionAt(view, *this, section))
            lineSpacing = sane(*value);
        if (auto value = delegate->minimumInteritemSpacingForSectionAt(view, *this, section))
            itemSpacing = sane(*value);
        if (auto value = delegate->referenceSizeForHeaderInSection(view, *this, section))
            headerSize = sane(*value);
        if (auto value = delegate->referenceSizeForFooterInSection(view, *this, section))
            footerSize = sane(*value);
    }

    SectionLayout layout;
    const CGFloat start = cursor;
    // A header of thickness 0 gets no attributes at all, so queries for it return null.
    if (const CGFloat thickness = axes.along(headerSize); thickness > 0) {
        layout.header = UICollectionViewLayoutAttributes::forSupplementaryView(
            UICollectionElementKindSectionHeader, IndexPath::forItem(0, section));
        // Headers and footers start at 0 across the line and span the full breadth; the section
        // inset does not narrow them.
        layout.header->setFrame(axes.frame(0, cursor, breadth, thickness));
        cursor += thickness;
    }
    cursor += axes.alongStart(inset);

    // The extra insets from the safe area or the margins narrow the lines in addition to the
    // section inset. They act across the line only, and the space along the scroll direction is
    // unaffected.
    const CGFloat lineStart = axes.acrossStart(inset) + axes.acrossStart(extra);
    const CGFloat available =
        std::max<CGFloat>(0, breadth - lineStart - axes.acrossEnd(inset) - axes.acrossEnd(extra));
    layout.items.reserve(static_cast<std::size_t>(count));
    // Both lists get one entry per item, not per line, so that an index found in them is directly
    // an index into items.
    layout.lineStarts.reserve(static_cast<std::size_t>(count));
    layout.lineEnds.reserve(static_cast<std::size_t>(count));
    std::vector<std::pair<std::ptrdiff_t, CGSize>> line;
    CGFloat used = 0;
    bool firstLine = true;
    // Places the collected items as one line and moves cursor past it. Positions can't be set
    // earlier, because thickness and gap depend on the complete line.
    auto flush = [&](bool last) {
        if (line.empty()) return;
        // Line spacing goes between lines only, so it is added before each line except the first.
        if (!firstLine) cursor += lineSpacing;
        firstLine = false;
        CGFloat thickness = 0;
        CGFloat total = 0;
        for (const auto& [item, size] : line) {
            thickness = std::max(thickness, axes.along(size));
            total += axes.across(size);
        }
        CGFloat position = lineStart;
        CGFloat gap = itemSpacing;
        // A lone item is centred: 100 wide in 320 available, it starts 110 in. One wider than the
        // space overhangs evenly, so 400 in 320 starts at -40 from the line start.
        if (line.size() == 1) {
            position = lineStart + (available - total) / 2;
        } else if (!last) {
            // Full lines are justified. Three items of 90 in 320 leave 50, which gives gaps of 25
            // in place of a minimum of 10. The last line keeps the minimum gap and starts at the
            // line start.
            gap = std::max(itemSpacing, (available - total) / static_cast<CGFloat>(line.size() - 1));
        }
        for (const auto& [item, size] : line) {
            auto attributes = UICollectionViewLayoutAttributes::forCell(IndexPath::forItem(item, section));
            // Items thinner than the line are centred in it, so a 40 high item in a 60 high line
            // sits 10 lower than the line's start.
            attributes->setFrame(axes.frame(position, cursor + (thickness - axes.along(size)) / 2,
                                            axes.across(size), axes.along(size)));
            layout.items.push_back(std::move(attributes));
            // Items of a line share the same start and end. Both lists come out in ascending
            // order, which the binary searches in layoutAttributesForElementsInRect() need.
            layout.lineStarts.push_back(cursor);
            layout.lineEnds.push_back(cursor + thickness);
            position += axes.across(size) + gap;
        }
        cursor += thickness;
        line.clear();
        used = 0;
    };
    for (std::ptrdiff_t item = 0; item < count; ++item) {
        const CGSize size = sizeOfItem(IndexPath::forItem(item, section), view, delegate);
        const CGFloat across = axes.across(size);
        // With 320 available, items of 100 and a spacing of 10, the third brings the line to
        // exactly 320 and fits, while a fourth would need 430 and starts a new line. An empty line
        // takes its first item whatever its size, so an oversized item still gets placed.
        if (!line.empty() && used + itemSpacing + across > available + fitTolerance) flush(false);
        used += (line.empty() ? 0 : itemSpacing) + across;
        line.emplace_back(item, size);
    }
    // The remaining items form the last line, which is not justified. With no items at all this
    // does nothing.
    flush(true);
    cursor += axes.alongEnd(inset);

    if (const CGFloat thickness = axes.along(footerSize); thickness > 0) {
        layout.footer = UICollectionViewLayoutAttributes::forSupplementaryView(
            UICollectionElementKindSectionFooter, IndexPath::forItem(0, section));
        layout.footer->setFrame(axes.frame(0, cursor, breadth, thickness));
        cursor += thickness;
    }
    // Spans header, insets, lines and footer, so that a query can skip the whole section with one
    // test.
    layout.frame = axes.frame(0, start, breadth, cursor - start);
    sections_.push_back(std::move(layout));
}

void UICollectionViewFlowLayout::prepare() {
    UICollectionViewLayout::prepare();
    // The old layout must be moved away before the new one is built, as the update animations read
    // their starting places from it. Each prepare() replaces it, so it reaches back one pass only.
    previousSections_ = std::move(sections_);
    sections_.clear();
    contentSize_ = {};
    auto view = collectionView();
    // Without a collection view the layout is empty and its content size zero.
    if (!view) return;
    const Axes axes{scrollDirection_ == UICollectionViewScrollDirection::vertical};
    const UIEdgeInsets adjusted = view->adjustedContentInset();
    const CGSize bounds = view->bounds().size;
    // The space across the lines that the adjusted content inset leaves free: 375 wide with 10
    // inset on either side gives 355. It can't fall below 0.
    const CGFloat breadth =
        std::max<CGFloat>(0, axes.across(bounds) - axes.acrossStart(adjusted) - axes.acrossEnd(adjusted));
    UIEdgeInsets extra;
    // Counts only what the content inset does not already cover. A reference edge of 44 with 20
    // already inset adds 24, and with 44 already inset it adds 0, so no edge is inset twice.
    auto beyond = [&](const UIEdgeInsets& reference) {
        return UIEdgeInsets{std::max<CGFloat>(0, reference.top - adjusted.top),
                            std::max<CGFloat>(0, reference.left - adjusted.left),
                            std::max<CGFloat>(0, reference.bottom - adjusted.bottom),
                            std::max<CGFloat>(0, reference.right - adjusted.right)};
    };
    if (insetReference_ == UICollectionViewFlowLayoutSectionInsetReference::fromSafeArea)
        extra = beyond(view->safeAreaInsets());
    if (insetReference_ == UICollectionViewFlowLayoutSectionInsetReference::fromLayoutMargins)
        extra = beyond(view->layoutMargins());
    // Delegates that do not implement the flow layout interface give null here, and the layout's
    // own properties then apply to all sections.
    const auto delegate =
        std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(view->delegate.lock());
    CGFloat cursor = 0;
    const auto sections = view->numberOfSections();
    sections_.reserve(static_cast<std::size_t>(sections));
    for (std::ptrdiff_t section = 0; section < sections; ++section)
        layOutSection(section, view->numberOfItemsInSection(section), cursor, breadth, extra, *view,
                      delegate);
    // The cursor has passed the last section, so it is the content's full extent in the scroll
    // direction.
    contentSize_ = axes.vertical ? CGSize{breadth, cursor} : CGSize{cursor, breadth};
}

CGSize UICollectionViewFlowLayout::collectionViewContentSize() const { return contentSize_; }

Attributes UICollectionViewFlowLayout::copyOf(const Attributes& attributes) {
    return attributes ? attributes->copy() : nullptr;
}

std::vector<Attributes> UICollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const CGRect& rect) const {
    std::vector<Attributes> found;
    auto add = [&](const Attributes& attributes) {
        // Hands out copies, so that callers can change what they receive without altering the
        // stored layout.
        if (attributes && attributes->frame().intersects(rect)) found.push_back(attributes->copy());
    };
    const bool vertical = scrollDirection_ == UICollectionViewScrollDirection::vertical;
    const CGFloat from = vertical ? rect.minY() : rect.minX();
    const CGFloat to = vertical ? rect.maxY() : rect.maxX();
    for (const auto& section : sections_) {
        if (!section.frame.intersects(rect)) continue;
        add(section.header);
        // Only the lines that reach into [from, to] can hold an item the rect meets; each
        // candidate is still tested, so the answer is the same as testing every item.
        const auto first = std::ranges::lower_bound(section.lineEnds, from) - section.lineEnds.begin();
        // Take lines at 0 to 50, 60 to 110 and 120 to 170 with two items each, and a range of 55
        // to 100. The first search gives 2 and the second 4, so items 2 and 3 are tested. A range
        // that falls between two lines gives an empty loop.
        const auto last = std::ranges::upper_bound(section.lineStarts, to) - section.lineStarts.begin();
        for (auto index = first; index < last; ++index) add(section.items[static_cast<std::size_t>(index)]);
        add(section.footer);
    }
    return found;
}

// Returns null for an index outside the list. The pointer is good only until that list is next
// rebuilt or moved.
const UICollectionViewFlowLayout::SectionLayout* UICollectionViewFlowLayout::section(
    const std::vector<SectionLayout>& sections, std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= sections.size()) return nullptr;
    return &sections[static_cast<std::size_t>(index)];
}

// Works on either the current or the previous sections, so the path must belong to the same data
// as the list passed in.
Attributes UICollectionViewFlowLayout::itemIn(const std::vector<SectionLayout>& sections,
                                              const IndexPath& indexPath) const {
    const auto* found = section(sections, indexPath.section);
    if (!found || indexPath.item < 0 || static_cast<std::size_t>(indexPath.item) >= found->items.size())
        return nullptr;
    return found->items[static_cast<std::size_t>(indexPath.item)]->copy();
}

Attributes UICollectionViewFlowLayout::supplementaryIn(const std::vector<SectionLayout>& sections,
                                                       const std::string& kind, std::ptrdiff_t index) const {
    const auto* found = section(sections, index);
    if (!found) return nullptr;
    if (kind == UICollectionElementKindSectionHeader) return copyOf(found->header);
    if (kind == UICollectionElementKindSectionFooter) return copyOf(found->footer);
    return nullptr;
}

Attributes UICollectionViewFlowLayout::layoutAttributesForItem(const IndexPath& indexPath) const {
    return itemIn(sections_, indexPath);
}

Attributes UICollectionViewFlowLayout::layoutAttributesForSupplementaryView(
    const std::string& kind, const IndexPath& indexPath) const {
    // A section has at most one header and one footer, both at item 0.
    if (indexPath.item != 0) return nullptr;
    return supplementaryIn(sections_, kind, indexPath.section);
}

// MARK: Updates

void UICollectionViewFlowLayout::prepareForCollectionViewUpdates(
    const std::vector<UICollectionViewUpdateItem>& items) {
    UICollectionViewLayout::prepareForCollectionViewUpdates(items);
    // Whatever remains of an earlier update is dropped first, so the early return below leaves no
    // stale mapping behind.
    update_.reset();
    // The update items are turned back into a plan, to be resolved against this layout's own
    // counts. Removals and reloads use the path before the update, insertions the one after it,
    // and moves need both.
    collection::UpdatePlan plan;
    using Action = UICollectionViewUpdateItem::Action;
    for (const auto& item : items) {
        const auto before = item.indexPathBeforeUpdate;
        const auto after = item.indexPathAfterUpdate;
        if (item.isSection) {
            if (item.updateAction == Action::insert && after) plan.insertedSections.push_back(after->section);
            if (item.updateAction == Action::remove && before)
                plan.deletedSections.push_back(before->section);
            if (item.updateAction == Action::reload && before)
                plan.reloadedSections.push_back(before->section);
            if (item.updateAction == Action::move && before && after)
                plan.movedSections.emplace_back(before->section, after->section);
        } else {
            if (item.updateAction == Action::insert && after) plan.insertedItems.push_back(*after);
            if (item.updateAction == Action::remove && before) plan.deletedItems.push_back(*before);
            if (item.updateAction == Action::reload && before) plan.reloadedItems.push_back(*before);
            if (item.updateAction == Action::move && before && after)
                plan.movedItems.emplace_back(*before, *after);
        }
    }
    std::vector<std::ptrdiff_t> before, after;
    // The counts come from the two latest layouts. This must therefore follow exactly one
    // prepare() for the new data, since another would replace previousSections_ with new data too.
    for (const auto& section : previousSections_) before.push_back(std::ptrdiff_t(section.items.size()));
    for (const auto& section : sections_) after.push_back(std::ptrdiff_t(section.items.size()));
    // Told of changes that do not fit what it laid out before (it was installed since), the
    // layout animates as if outside an update.
    auto mapping = collection::tryResolveUpdate(plan, before, after);
    if (!mapping) return;
    update_ = std::make_unique<UpdateState>();
    update_->mapping = std::move(*mapping);
    // Self-sized cells measure again at their new places.
    preferredSizes_.clear();
    // Inverts the mapping from old to new. After item 0 of a section is deleted, old item 1 maps
    // to 0, so itemBefore holds item 1 under the path of item 0.
    for (std::size_t s = 0; s < update_->mapping.sectionAfter.size(); ++s)
        if (auto to = update_->mapping.sectionAfter[s]) update_->sectionBefore[*to] = std::ptrdiff_t(s);
    for (std::size_t s = 0; s < update_->mapping.itemAfter.size(); ++s)
        for (std::size_t i = 0; i < update_->mapping.itemAfter[s].size(); ++i)
            if (auto to = update_->mapping.itemAfter[s][i])
                update_->itemBefore[*to] = IndexPath::forItem(std::ptrdiff_t(i), std::ptrdiff_t(s));
}

void UICollectionViewFlowLayout::finalizeCollectionViewUpdates() {
    UICollectionViewLayout::finalizeCollectionViewUpdates();
    update_.reset();
}

namespace {
// Changes the object it is given rather than copying it, so callers must pass attributes that are
// already copies. Null passes through.
Attributes fadedCopy(Attributes attributes) {
    if (attributes) attributes->alpha = 0;
    return attributes;
}
}  // namespace

// The path is in the new data. An inserted item fades in at its final place, while one that
// existed before starts from its old frame.
Attributes UICollectionViewFlowLayout::initialLayoutAttributesForAppearingItem(
    const IndexPath& indexPath) const {
    auto now = layoutAttributesForItem(indexPath);
    if (!now || !update_) return now;
    if (update_->mapping.isNew(indexPath)) return fadedCopy(now);
    auto before = update_->itemBefore.find(indexPath);
    if (before == update_->itemBefore.end()) return now;
    auto was = itemIn(previousSections_, before->second);
    if (!was) return now;
    // The old attributes still carry the old path, but the element is now known by its new one.
    was->indexPath = indexPath;
    return was;
}

// The path is in the old data. A deleted item fades out where it was, and one that still exists
// heads for its place in the new layout, even outside the visible area.
Attributes UICollectionViewFlowLayout::finalLayoutAttributesForDisappearingItem(
    const IndexPath& indexPath) const {
    if (!update_) return layoutAttributesForItem(indexPath);
    auto was = itemIn(previousSections_, indexPath);
    auto after = update_->mapping.after(indexPath);
    if (!after) return fadedCopy(was);
    auto now = layoutAttributesForItem(*after);
    return now ? now : was;
}

Attributes UICollectionViewFlowLayout::initialLayoutAttributesForAppearingSupplementaryElement(
    const std::string& kind, const IndexPath& indexPath) const {
    auto now = layoutAttributesForSupplementaryView(kind, indexPath);
    if (!now || !update_) return now;
    auto before = update_->sectionBefore.find(indexPath.section);
    // A new section's header or footer fades in at its final place, and so does one that its
    // section did not have before.
    if (before == update_->sectionBefore.end()) return fadedCopy(now);
    auto was = supplementaryIn(previousSections_, kind, before->second);
    if (!was) return fadedCopy(now);
    was->indexPath = indexPath;
    return was;
}

Attributes UICollectionViewFlowLayout::finalLayoutAttributesForDisappearingSupplementaryElement(
    const std::string& kind, const IndexPath& indexPath) const {
    if (!update_) return layoutAttributesForSupplementaryView(kind, indexPath);
    auto was = indexPath.item == 0 ? supplementaryIn(previousSections_, kind, indexPath.section) : nullptr;
    const auto& map = update_->mapping.sectionAfter;
    const bool inRange = indexPath.section >= 0 && static_cast<std::size_t>(indexPath.section) < map.size();
    // The element fades out where it was if its section was deleted or the index is outside the
    // old data.
    if (!inRange || !map[static_cast<std::size_t>(indexPath.section)]) return fadedCopy(was);
    auto now = supplementaryIn(sections_, kind, *map[static_cast<std::size_t>(indexPath.section)]);
    // If the section remains but no longer has this header or footer, the old attributes are
    // returned unfaded.
    return now ? now : was;
}

// MARK: Self-sizing

UICollectionViewLayout::SelfSizingAxes UICollectionViewFlowLayout::selfSizingAxesForAttributes(
    const UICollectionViewLayoutAttributes& attributes) const {
    // Only cells size themselves, and only while an estimate is set. Headers and footers keep
    // their reference sizes.
    if (estimatedItemSize_ == CGSize{} ||
        attributes.representedElementCategory != UICollectionElementCategory::cell)
        return {};
    return {true, true};
}

bool UICollectionViewFlowLayout::shouldInvalidateLayoutForPreferredLayoutAttributes(
    const UICollectionViewLayoutAttributes& preferred,
    const UICollectionViewLayoutAttributes& original) const {
    if (estimatedItemSize_ == CGSize{} ||
        original.representedElementCategory != UICollectionElementCategory::cell)
        return false;
    const CGSize a = preferred.size();
    const CGSize b = original.size();
    // Differences up to the tolerance are ignored: a cell laid out 50 high that asks for 50.0005
    // causes no new layout.
    return std::abs(a.width - b.width) > fitTolerance || std::abs(a.height - b.height) > fitTolerance;
}

void UICollectionViewFlowLayout::invalidateLayoutForPreferredLayoutAttributes(
    const UICollectionViewLayoutAttributes& preferred, const UICollectionViewLayoutAttributes& original) {
    // Stored under the path the cell was laid out for. The next prepare() finds the size there
    // through sizeOfItem() and uses it in place of the estimate.
    preferredSizes_[original.indexPath] = sane(preferred.size());
    invalidateLayout();
}

}  // namespace ui
