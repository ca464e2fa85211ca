#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/NSCollectionLayoutSection.hpp"
#include "ui/UICollectionViewCompositionalLayoutConfiguration.hpp"
#include "ui/UICollectionViewCompositionalLayoutSectionProvider.hpp"
#include "ui/UICollectionViewLayout.hpp"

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

    UICollectionViewCompositionalLayoutSectionProvider sectionProvider_;
    UICollectionViewCompositionalLayoutConfiguration configuration_;
    std::unique_ptr<State> state_;
};

}  // namespace ui
