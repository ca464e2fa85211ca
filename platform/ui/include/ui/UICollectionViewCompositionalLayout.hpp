#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/NSCollectionLayoutSection.hpp"
#include "ui/UICollectionViewCompositionalLayoutConfiguration.hpp"
#include "ui/UICollectionViewCompositionalLayoutSectionProvider.hpp"
#include "ui/UICollectionViewLayout.hpp"
#include "ui/UIScrollEvent.hpp"

namespace ui {

// A layout composed of sections, groups and items: one section description used for every
// section, or a provider that makes each section's description for the current environment
// (container size, traits) every time the layout lays out. The content scrolls vertically;
// sections stack from the top, `interSectionSpacing` apart.
//
// Items, headers and footers of an estimated size start at the estimate; the collection view
// asks their views for the size they fit in and the layout moves everything after them. The
// fitted sizes follow their elements through batch updates and hold while the width they were
// fitted at does. Main thread only; always held by `std::shared_ptr` (use `make`).
class UICollectionViewCompositionalLayout : public UICollectionViewLayout {
public:
    explicit UICollectionViewCompositionalLayout(
        std::shared_ptr<NSCollectionLayoutSection> section,
        UICollectionViewCompositionalLayoutConfiguration configuration = {});
    explicit UICollectionViewCompositionalLayout(
        UICollectionViewCompositionalLayoutSectionProvider sectionProvider,
        UICollectionViewCompositionalLayoutConfiguration configuration = {});
    ~UICollectionViewCompositionalLayout() override;

    static std::shared_ptr<UICollectionViewCompositionalLayout> make(
        std::shared_ptr<NSCollectionLayoutSection> section,
        UICollectionViewCompositionalLayoutConfiguration configuration = {}) {
        return std::make_shared<UICollectionViewCompositionalLayout>(std::move(section),
                                                                     std::move(configuration));
    }
    static std::shared_ptr<UICollectionViewCompositionalLayout> make(
        UICollectionViewCompositionalLayoutSectionProvider sectionProvider,
        UICollectionViewCompositionalLayoutConfiguration configuration = {}) {
        return std::make_shared<UICollectionViewCompositionalLayout>(std::move(sectionProvider),
                                                                     std::move(configuration));
    }

    const UICollectionViewCompositionalLayoutConfiguration& configuration() const { return configuration_; }
    // Invalidates the layout when the configuration differs.
    void setConfiguration(UICollectionViewCompositionalLayoutConfiguration configuration);

    // Sections with an orthogonal scrolling behaviour scroll sideways: their rows keep an
    // offset (0 at rest, the row's leading edge at the section's left) through relayouts.
    CGFloat orthogonalScrollOffset(std::ptrdiff_t section) const;
    // Kept between the row's two ends (0 when the row fits); the items move on the next pass.
    void setOrthogonalScrollOffset(std::ptrdiff_t section, CGFloat offset);
    // The sideways-scrolling section whose strip holds `point` (content coordinates).
    std::optional<std::ptrdiff_t> orthogonalSectionAt(CGPoint point) const;
    // Where the row of `section` comes to rest after a scroll from `start` that reached
    // `proposed`: where it is (continuous), at the nearest group's leading boundary, or for the
    // paging kinds at the first page or group boundary at or past `proposed` in the direction it
    // moved (the nearest when it did not move); always within the row's ends.
    CGFloat orthogonalRestingOffset(std::ptrdiff_t section, CGFloat start, CGFloat proposed) const;
    // A wheel or trackpad gesture that starts mostly sideways over such a section (`point` in
    // content coordinates) scrolls its row, and the row comes to rest when the gesture ends.
    // False for every other gesture (the collection view scrolls).
    bool scrollSideways(const UIScrollEvent& event, CGPoint point);

    // UICollectionViewLayout
    void prepare() override;
    CGSize collectionViewContentSize() const override;
    std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
        const CGRect& rect) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForItem(
        const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        const std::string& kind, const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForDecorationView(
        const std::string& kind, const foundation::IndexPath& indexPath) const override;
    // When the size differs from the one last laid out for, and when pinned headers or footers
    // have to follow the visible bounds.
    bool shouldInvalidateLayoutForBoundsChange(const CGRect& newBounds) const override;
    SelfSizingAxes selfSizingAxesForAttributes(
        const UICollectionViewLayoutAttributes& attributes) const override;
    bool shouldInvalidateLayoutForPreferredLayoutAttributes(
        const UICollectionViewLayoutAttributes& preferred,
        const UICollectionViewLayoutAttributes& original) const override;
    void invalidateLayoutForPreferredLayoutAttributes(
        const UICollectionViewLayoutAttributes& preferred,
        const UICollectionViewLayoutAttributes& original) override;
    void prepareForCollectionViewUpdates(const std::vector<UICollectionViewUpdateItem>& items) override;

private:
    struct State;

    void solve();
    void publishAttributes();
    CGFloat maximumOrthogonalOffset(std::ptrdiff_t section) const;

    UICollectionViewCompositionalLayoutSectionProvider sectionProvider_;
    UICollectionViewCompositionalLayoutConfiguration configuration_;
    std::unique_ptr<State> state_;
};

}  // namespace ui
