/*
 * Connects the compositional solver to the collection view. solve() gathers the view's counts,
 * bounds and insets, stores the geometry at rest, and calls publishAttributes(), which applies
 * pinning and sideways offsets to a copy and builds the attributes that the queries read. A
 * sideways scroll changes an offset and publishes again without solving. Preferred sizes go into
 * the fitted-size cache, which the next solve() reads through its input. All of this shares one
 * State object, whose lists must be rebuilt together.
 */
#include "ui/UICollectionViewCompositionalLayout.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "CompositionalLayoutSolver.hpp"
#include "LayoutElementKey.hpp"
#include "OrthogonalScrolling.hpp"
#include "SelfSizingCache.hpp"
#include "ui/UICollectionView.hpp"

namespace ui {

namespace {

using Attributes = std::shared_ptr<UICollectionViewLayoutAttributes>;
using compositional::LayoutElementKey;

// A preferred size this close to the laid-out one changes nothing (stops re-measuring loops
// over rounding).
constexpr CGFloat sizeTolerance = 0.01;

// Preferred sizes are recorded under this key and looked up by the solvers under their own, so the
// category, kind and index path must agree on both sides.
LayoutElementKey keyOf(const UICollectionViewLayoutAttributes& attributes) {
    return {attributes.representedElementCategory, attributes.representedElementKind, attributes.indexPath};
}

// The room the sections get: the collection view inside its adjusted content inset, with the
// sides of the reference insets (beyond what the content inset already keeps free) as the
// container's insets.
NSCollectionLayoutEnvironment environmentOf(const UICollectionView& view,
                                            UIContentInsetsReference reference) {
    const CGRect bounds = view.bounds();
    const UIEdgeInsets adjusted = view.adjustedContentInset();
    NSCollectionLayoutEnvironment environment;
    environment.traitCollection = view.traitCollection();
    environment.container.contentSize = {std::max<CGFloat>(0, bounds.size.width - adjusted.horizontal()),
                                         std::max<CGFloat>(0, bounds.size.height - adjusted.vertical())};
    UIEdgeInsets sides;
    switch (reference) {
        case UIContentInsetsReference::none:
            break;
        case UIContentInsetsReference::automatic:
        case UIContentInsetsReference::safeArea: {
            const UIEdgeInsets safe = view.safeAreaInsets();
            // The content size already leaves out the adjusted inset, so only the excess counts: a
            // safe area of 44 with an adjusted inset of 20 adds 24, and with 44 or more adds
            // nothing.
            sides.left = std::max<CGFloat>(0, safe.left - adjusted.left);
            sides.right = std::max<CGFloat>(0, safe.right - adjusted.right);
            break;
        }
        case UIContentInsetsReference::layoutMargins: {
            const UIEdgeInsets margins = view.layoutMargins();
            sides.left = std::max<CGFloat>(0, margins.left);
            sides.right = std::max<CGFloat>(0, margins.right);
            break;
        }
    }
    const bool leftToRight =
        environment.traitCollection.layoutDirection == UIUserInterfaceLayoutDirection::leftToRight;
    // The insets are leading and trailing, so the physical sides swap in right-to-left layouts:
    // left 10 and right 30 become leading 30 and trailing 10.
    environment.container.contentInsets = {0, leftToRight ? sides.left : sides.right, 0,
                                           leftToRight ? sides.right : sides.left};
    return environment;
}

// Changes the object it is given and returns the same pointer; nothing is copied.
Attributes makeAttributes(Attributes attributes, const CGRect& frame, long zIndex) {
    attributes->setFrame(frame);
    attributes->zIndex = zIndex;
    return attributes;
}

// Shows each sideways-scrolling section's row at its offset.
void scrollRows(compositional::CompositionalLayoutGeometry& shown,
                const std::unordered_map<std::ptrdiff_t, CGFloat>& offsets) {
    for (const auto& [section, offset] : offsets)
        if (section >= 0 && section < static_cast<std::ptrdiff_t>(shown.sections.size()))
            compositional::scrollRow(shown.sections[static_cast<std::size_t>(section)], offset);
}

}  // namespace

// Three kinds of data with different lifetimes live here. Fitted sizes and row offsets last across
// solves, the geometry and solved bounds are replaced by each solve, and the attribute lists are
// rebuilt by each publish. The wheel fields last for one gesture.
struct UICollectionViewCompositionalLayout::State {
    compositional::SelfSizingCache fitted;
    // The layout at rest; pinned elements move from these places.
    compositional::CompositionalLayoutGeometry geometry;
    // Kept from the last solve so that a bounds change can be judged without walking the geometry.
    bool hasPinned = false;
    CGRect solvedBounds;

    // Cells by section and then item. An item without a place holds null, so that positions still
    // equal item indices.
    std::vector<std::vector<Attributes>> items;
    struct Element {
        Attributes attributes;
        SelfSizingAxes selfSizing;
    };
    // Supplementary and decoration views by key. Cells are not in here; they are found through
    // `items` and `itemSelfSizing`.
    std::unordered_map<LayoutElementKey, Element> elements;
    // Every element with a place, for rect queries.
    std::vector<Attributes> all;
    // Runs parallel to `items`, with an entry for unplaced items too.
    std::vector<std::vector<SelfSizingAxes>> itemSelfSizing;
    // How far each sideways-scrolling section's row is scrolled, by section index.
    std::unordered_map<std::ptrdiff_t, CGFloat> orthogonalOffsets;
    // The sideways wheel gesture under way: its section and the row's offset when it began.
    struct SidewaysWheel {
        std::ptrdiff_t section = 0;
        CGFloat start = 0;
    };
    // The start is kept because the resting place at the end of the gesture is worked out from
    // both where the row began and where it is.
    std::optional<SidewaysWheel> sideways;
    // A gesture that began any other way stays with the collection view until it ends.
    bool wheelTakenElsewhere = false;
};

// Wraps the one section in a provider that ignores the index and the environment, so every section
// of the collection view shares the same description.
UICollectionViewCompositionalLayout::UICollectionViewCompositionalLayout(
    std::shared_ptr<NSCollectionLayoutSection> section,
    UICollectionViewCompositionalLayoutConfiguration configuration)
    : UICollectionViewCompositionalLayout(
          [section = std::move(section)](std::ptrdiff_t, const NSCollectionLayoutEnvironment&) {
              return section;
          },
          std::move(configuration)) {}

UICollectionViewCompositionalLayout::UICollectionViewCompositionalLayout(
    UICollectionViewCompositionalLayoutSectionProvider sectionProvider,
    UICollectionViewCompositionalLayoutConfiguration configuration)
    : sectionProvider_(std::move(sectionProvider)),
      configuration_(std::move(configuration)),
      state_(std::make_unique<State>()) {}

// Defined here, below State, because destroying the state needs the complete type.
UICollectionViewCompositionalLayout::~UICollectionViewCompositionalLayout() = default;

void UICollectionViewCompositionalLayout::setConfiguration(
    UICollectionViewCompositionalLayoutConfiguration configuration) {
    // An equal configuration returns early and so costs no new layout.
    if (configuration == configuration_) return;
    configuration_ = std::move(configuration);
    invalidateLayout();
}

void UICollectionViewCompositionalLayout::prepare() { solve(); }

void UICollectionViewCompositionalLayout::solve() {
    State& state = *state_;
    const auto view = collectionView();
    // Without a view there are no counts or bounds to solve for. Publishing the empty geometry
    // clears the attribute lists, while fitted sizes and row offsets stay for a later solve.
    if (!view) {
        state.geometry = {};
        state.hasPinned = false;
        state.solvedBounds = {};
        publishAttributes();
        return;
    }
    compositional::CompositionalLayoutInput input;
    input.numberOfSections = view->numberOfSections();
    input.numberOfItems = [&view](std::ptrdiff_t section) { return view->numberOfItemsInSection(section); };
    input.sectionProvider = sectionProvider_;
    input.configuration = configuration_;
    input.environment = environmentOf(*view, configuration_.contentInsetsReference);
    // The solver reads the cache through this pointer during the call below, so sizes recorded
    // since the last solve take effect here.
    input.fitted = &state.fitted;
    state.solvedBounds = view->bounds();
    // Must come before the offsets are clamped, since maximumOrthogonalOffset reads the stored
    // geometry and would otherwise use the old rows.
    state.geometry = compositional::solveCompositionalLayout(input);
    state.hasPinned = compositional::hasPinnedBoundaryItems(state.geometry);
    // A row that shrank or stopped scrolling sideways keeps an offset within its new ends.
    for (auto& [section, offset] : state.orthogonalOffsets)
        offset = std::clamp<CGFloat>(offset, 0, maximumOrthogonalOffset(section));
    // A missing entry already reads as 0, so the map holds just the rows that are scrolled away
    // from their start.
    std::erase_if(state.orthogonalOffsets, [](const auto& entry) { return entry.second == 0; });
    publishAttributes();
}

void UICollectionViewCompositionalLayout::publishAttributes() {
    State& state = *state_;
    // Pinning and row scrolling work on a copy. Applied to the stored geometry, they would add up
    // with each publish, and hit tests and the content size would drift from the layout at rest.
    compositional::CompositionalLayoutGeometry shown = state.geometry;
    if (state.hasPinned) {
        if (const auto view = collectionView()) {
            // The pinning range is the visible part inside the adjusted inset: bounds from 100 to
            // 900 with insets of 50 and 30 give 150 to 870.
            const CGRect bounds = view->bounds();
            const UIEdgeInsets adjusted = view->adjustedContentInset();
            compositional::pinBoundaryItems(shown, bounds.minY() + adjusted.top,
                                            bounds.maxY() - adjusted.bottom);
        }
    }
    scrollRows(shown, state.orthogonalOffsets);
    // All four lists are emptied together, as they describe the same elements and are filled side
    // by side below.
    state.items.clear();
    state.itemSelfSizing.clear();
    state.elements.clear();
    state.all.clear();
    auto addSupplementary = [&](const compositional::LaidOutSupplementary& element) {
        auto attributes = makeAttributes(
            UICollectionViewLayoutAttributes::forSupplementaryView(element.kind, element.indexPath),
            element.frame, element.zIndex);
        // A kind at one index path names one element: the first laid out keeps it.
        if (state.elements
                .try_emplace(LayoutElementKey::supplementary(element.kind, element.indexPath),
                             State::Element{attributes, element.selfSizing})
                .second)
            state.all.push_back(std::move(attributes));
    };
    for (std::size_t s = 0; s < shown.sections.size(); ++s) {
        const auto& section = shown.sections[s];
        const auto sectionIndex = static_cast<std::ptrdiff_t>(s);
        for (const auto& decoration : section.decorations) {
            auto attributes = makeAttributes(
                UICollectionViewLayoutAttributes::forDecorationView(decoration.kind, decoration.indexPath),
                decoration.frame, decoration.zIndex);
            LayoutElementKey key{UICollectionElementCategory::decorationView, decoration.kind,
                                 decoration.indexPath};
            // A repeated decoration key is left out of `all` as well, so rect queries and lookups
            // by key agree. Decorations never size themselves, hence the empty axes.
            if (state.elements.try_emplace(std::move(key), State::Element{attributes, {}}).second)
                state.all.push_back(std::move(attributes));
        }
        for (const auto& supplementary : section.supplementaries) addSupplementary(supplementary);
        auto& items = state.items.emplace_back();
        auto& selfSizing = state.itemSelfSizing.emplace_back();
        items.reserve(section.items.size());
        for (std::size_t i = 0; i < section.items.size(); ++i) {
            const auto& item = section.items[i];
            // Pushed before the check for a place, which keeps this list in step with `items` when
            // an item is skipped.
            selfSizing.push_back(item.selfSizing);
            if (!item.isPlaced()) {
                items.push_back(nullptr);
                continue;
            }
            auto attributes = makeAttributes(UICollectionViewLayoutAttributes::forCell(foundation::IndexPath(
                                                 static_cast<std::ptrdiff_t>(i), sectionIndex)),
                                             item.frame, 0);
            items.push_back(attributes);
            state.all.push_back(std::move(attributes));
        }
    }
    // Added after all the sections, so if one shares its kind and index path with a section's
    // element, the section's element keeps the key.
    for (const auto& supplementary : shown.layoutSupplementaries) addSupplementary(supplementary);
}

// Yields 0 for an index out of range and for a row that doesn't scroll. Clamping to it therefore
// brings such a section's offset back to 0.
CGFloat UICollectionViewCompositionalLayout::maximumOrthogonalOffset(std::ptrdiff_t section) const {
    const auto& sections = state_->geometry.sections;
    if (section < 0 || section >= static_cast<std::ptrdiff_t>(sections.size())) return 0;
    const auto& row = sections[static_cast<std::size_t>(section)].orthogonal;
    return row.scrolls() ? compositional::maximumOffset(row) : 0;
}

CGFloat UICollectionViewCompositionalLayout::orthogonalScrollOffset(std::ptrdiff_t section) const {
    auto found = state_->orthogonalOffsets.find(section);
    return found == state_->orthogonalOffsets.end() ? 0 : found->second;
}

// The offset is held between 0 and the row's maximum: with a maximum of 400, asking for 450 gives
// 400. If the row is already there, nothing is published or invalidated, so pushing against an end
// costs no layout.
void UICollectionViewCompositionalLayout::setOrthogonalScrollOffset(std::ptrdiff_t section, CGFloat offset) {
    if (!std::isfinite(offset)) return;
    offset = std::clamp<CGFloat>(offset, 0, maximumOrthogonalOffset(section));
    if (offset == orthogonalScrollOffset(section)) return;
    if (offset == 0)
        state_->orthogonalOffsets.erase(section);
    else
        state_->orthogonalOffsets[section] = offset;
    // Published at once, so that attribute queries made before the next prepare() already show the
    // new offset.
    publishAttributes();
    invalidateLayout();
}

// Tests the bands at rest, in the same coordinates as the geometry. A band spans the container's
// width, so a point in a section's side insets also hits; the first section that matches wins.
std::optional<std::ptrdiff_t> UICollectionViewCompositionalLayout::orthogonalSectionAt(CGPoint point) const {
    const auto& sections = state_->geometry.sections;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const auto& row = sections[s].orthogonal;
        if (row.scrolls() && row.band.contains(point)) return static_cast<std::ptrdiff_t>(s);
    }
    return std::nullopt;
}

// The snapping itself is left to restingOffset; a section that is out of range or doesn't scroll
// rests at 0.
CGFloat UICollectionViewCompositionalLayout::orthogonalRestingOffset(std::ptrdiff_t section, CGFloat start,
                                                                     CGFloat proposed) const {
    const auto& sections = state_->geometry.sections;
    if (section < 0 || section >= static_cast<std::ptrdiff_t>(sections.size())) return 0;
    const auto& row = sections[static_cast<std::size_t>(section)].orthogonal;
    return row.scrolls() ? compositional::restingOffset(row, start, proposed) : 0;
}

// Returns true when a row takes the event and false when the collection view should have it. The
// first event of a gesture decides the owner, and later events follow it even if the pointer
// leaves the band or the direction changes.
bool UICollectionViewCompositionalLayout::scrollSideways(const UIScrollEvent& event, CGPoint point) {
    State& state = *state_;
    // The end clears both kinds of ownership. If a row owned the gesture, it goes from its current
    // offset to its resting one; the event's delta is not applied.
    if (event.phase == UIScrollEventPhase::ended) {
        state.wheelTakenElsewhere = false;
        auto wheel = std::exchange(state.sideways, std::nullopt);
        if (!wheel) return false;
        const auto current = orthogonalScrollOffset(wheel->section);
        setOrthogonalScrollOffset(wheel->section,
                                  orthogonalRestingOffset(wheel->section, wheel->start, current));
        return true;
    }
    const CGVector delta = event.delta;
    // Leaves the ownership as it was, so the gesture goes on with the next usable event.
    if (!std::isfinite(delta.dx) || !std::isfinite(delta.dy)) return false;
    if (!state.sideways) {
        // Without this, a vertical scroll that drifts sideways over a row would be caught halfway
        // through. A new `began` clears the mark even if no end was seen.
        if (state.wheelTakenElsewhere && event.phase != UIScrollEventPhase::began) return false;
        state.wheelTakenElsewhere = false;
        // Horizontal movement must be strictly larger, so a delta of 3 by 3 goes to the collection
        // view.
        const auto section =
            std::abs(delta.dx) > std::abs(delta.dy) ? orthogonalSectionAt(point) : std::nullopt;
        if (!section) {
            state.wheelTakenElsewhere = true;
            return false;
        }
        // Stored before the first delta is applied, so the start is the offset the row really had
        // when the gesture began.
        state.sideways = State::SidewaysWheel{*section, orthogonalScrollOffset(*section)};
    }
    const auto section = state.sideways->section;
    // The setter clamps the sum. A row at its end still takes the event, so the rest of the
    // gesture doesn't spill over to the collection view.
    setOrthogonalScrollOffset(section, orthogonalScrollOffset(section) + delta.dx);
    return true;
}

CGSize UICollectionViewCompositionalLayout::collectionViewContentSize() const {
    return state_->geometry.contentSize;
}

// Checks every placed element, so the cost grows with the whole layout rather than with the rect.
// The frames are the published ones, which means pinned and scrolled elements are found where they
// show. Callers get copies, so changing a result leaves the stored attributes alone.
std::vector<Attributes> UICollectionViewCompositionalLayout::layoutAttributesForElementsInRect(
    const CGRect& rect) const {
    std::vector<Attributes> found;
    for (const auto& attributes : state_->all)
        if (attributes->frame().intersects(rect)) found.push_back(attributes->copy());
    return found;
}

Attributes UICollectionViewCompositionalLayout::layoutAttributesForItem(
    const foundation::IndexPath& indexPath) const {
    const auto& items = state_->items;
    // The lists date from the last publish and may be shorter than the view's current data, so
    // both indices are checked before use. Null stands for an index out of range as well as for an
    // item without a place.
    if (indexPath.section < 0 || indexPath.section >= static_cast<std::ptrdiff_t>(items.size()))
        return nullptr;
    const auto& section = items[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.item < 0 || indexPath.item >= static_cast<std::ptrdiff_t>(section.size())) return nullptr;
    const auto& attributes = section[static_cast<std::size_t>(indexPath.item)];
    return attributes ? attributes->copy() : nullptr;
}

Attributes UICollectionViewCompositionalLayout::layoutAttributesForSupplementaryView(
    const std::string& kind, const foundation::IndexPath& indexPath) const {
    auto found = state_->elements.find(LayoutElementKey::supplementary(kind, indexPath));
    return found == state_->elements.end() ? nullptr : found->second.attributes->copy();
}

Attributes UICollectionViewCompositionalLayout::layoutAttributesForDecorationView(
    const std::string& kind, const foundation::IndexPath& indexPath) const {
    auto found = state_->elements.find({UICollectionElementCategory::decorationView, kind, indexPath});
    return found == state_->elements.end() ? nullptr : found->second.attributes->copy();
}

// Compared with the bounds the layout was last solved for, so the answer is the same whether the
// collection view asks before or after it takes the new bounds.
bool UICollectionViewCompositionalLayout::shouldInvalidateLayoutForBoundsChange(
    const CGRect& newBounds) const {
    const CGRect& solvedFor = state_->solvedBounds;
    // A move of the origin matters only when something is pinned, as pinned frames depend on the
    // visible range. Plain scrolling without pinned elements keeps the layout.
    return newBounds.size != solvedFor.size || (state_->hasPinned && newBounds.origin != solvedFor.origin);
}

// Cells are looked up by position and other elements by key. Anything unknown gets no self-sizing
// axes, so its preferred size can't trigger a new layout.
UICollectionViewLayout::SelfSizingAxes UICollectionViewCompositionalLayout::selfSizingAxesForAttributes(
    const UICollectionViewLayoutAttributes& attributes) const {
    const auto& path = attributes.indexPath;
    if (attributes.representedElementCategory == UICollectionElementCategory::cell) {
        const auto& sections = state_->itemSelfSizing;
        if (path.section < 0 || path.section >= static_cast<std::ptrdiff_t>(sections.size())) return {};
        const auto& items = sections[static_cast<std::size_t>(path.section)];
        if (path.item < 0 || path.item >= static_cast<std::ptrdiff_t>(items.size())) return {};
        return items[static_cast<std::size_t>(path.item)];
    }
    auto found = state_->elements.find(keyOf(attributes));
    return found == state_->elements.end() ? SelfSizingAxes{} : found->second.selfSizing;
}

bool UICollectionViewCompositionalLayout::shouldInvalidateLayoutForPreferredLayoutAttributes(
    const UICollectionViewLayoutAttributes& preferred,
    const UICollectionViewLayoutAttributes& original) const {
    const SelfSizingAxes axes = selfSizingAxesForAttributes(original);
    const CGSize wanted = preferred.size();
    const CGSize laidOut = original.size();
    if (!std::isfinite(wanted.width) || !std::isfinite(wanted.height) || wanted.width < 0 ||
        wanted.height < 0)
        return false;
    // Only axes that size themselves count. With an estimated height laid out at 44, a wish for
    // 44.005 is ignored and one for 60 lays out again; a different width alone changes nothing if
    // the width is fixed.
    return (axes.width && std::abs(wanted.width - laidOut.width) > sizeTolerance) ||
           (axes.height && std::abs(wanted.height - laidOut.height) > sizeTolerance);
}

void UICollectionViewCompositionalLayout::invalidateLayoutForPreferredLayoutAttributes(
    const UICollectionViewLayoutAttributes& preferred, const UICollectionViewLayoutAttributes& original) {
    // The laid-out size serves as the proposal. Along a fixed axis it is the length the cell or
    // view was measured at, which is what the cache compares later; along a self-sizing axis the
    // recorded proposal isn't compared.
    state_->fitted.record(keyOf(original), original.size(), preferred.size());
    invalidateLayout();
}

void UICollectionViewCompositionalLayout::prepareForCollectionViewUpdates(
    const std::vector<UICollectionViewUpdateItem>& items) {
    // With no fitted sizes there are no keys to rename, so the extra solve is skipped.
    if (state_->fitted.empty()) return;
    state_->fitted.applyUpdates(items);
    // The fitted sizes now name the elements' new places: lay out again so the attributes the
    // update animates to use them, and the content size with them.
    solve();
    // The view is told just when the size differs. The view is checked again because solve() also
    // runs without one.
    if (const auto view = collectionView(); view && view->contentSize() != state_->geometry.contentSize)
        view->setContentSize(state_->geometry.contentSize);
}

}  // namespace ui
