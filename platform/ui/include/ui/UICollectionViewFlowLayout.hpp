#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ui/CGFloat.hpp"
#include "ui/CGSize.hpp"
#include "ui/UICollectionViewLayout.hpp"
#include "ui/UIEdgeInsets.hpp"

namespace ui {

class UICollectionViewDelegateFlowLayout;

enum class UICollectionViewScrollDirection { vertical, horizontal };

// What a flow layout measures its section insets from.
enum class UICollectionViewFlowLayoutSectionInsetReference {
    fromContentInset,
    fromSafeArea,
    fromLayoutMargins
};

// A line-breaking layout: each section's items fill lines across the collection view (rows when
// it scrolls vertically, columns when horizontally), a new line starting when the next item
// does not fit beside the last with at least `minimumInteritemSpacing`; lines are
// `minimumLineSpacing` apart, inside the section's insets, with an optional header before and
// footer after each section spanning the whole width (height when horizontal).
//
// Placement inside a line: in a full line (one a later line of its section follows) the
// leftover space is spread over the gaps, so its first item sits at the inset and its last at
// the far inset. A line holding a single item centres it. The last line of a section with
// more than one item is packed towards the start at `minimumInteritemSpacing` (it is not
// stretched). Items smaller than their line across it are centred in the line's thickness.
//
// Sizes come from the delegate (`UICollectionViewDelegateFlowLayout`) when it answers, else
// from `itemSize`; with a non-zero `estimatedItemSize` cells size themselves: they start at
// the estimate and the layout takes the size each cell's view prefers.
//
// Element queries hand out copies, so subclasses may change what they get.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    UICollectionViewFlowLayout();
    ~UICollectionViewFlowLayout() override;
    static std::shared_ptr<UICollectionViewFlowLayout> make() {
        return std::make_shared<UICollectionViewFlowLayout>();
    }

    UICollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(UICollectionViewScrollDirection direction);
    CGFloat minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(CGFloat spacing);
    CGFloat minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(CGFloat spacing);
    CGSize itemSize() const { return itemSize_; }
    void setItemSize(CGSize size);
    CGSize estimatedItemSize() const { return estimatedItemSize_; }
    void setEstimatedItemSize(CGSize size);
    UIEdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(UIEdgeInsets inset);
    CGSize headerReferenceSize() const { return headerReferenceSize_; }
    void setHeaderReferenceSize(CGSize size);
    CGSize footerReferenceSize() const { return footerReferenceSize_; }
    void setFooterReferenceSize(CGSize size);
    UICollectionViewFlowLayoutSectionInsetReference sectionInsetReference() const { return insetReference_; }
    void setSectionInsetReference(UICollectionViewFlowLayoutSectionInsetReference reference);

    // UICollectionViewLayout
    void prepare() override;
    CGSize collectionViewContentSize() const override;
    std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
        const CGRect& rect) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForItem(
        const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        const std::string& kind, const foundation::IndexPath& indexPath) const override;
    void prepareForCollectionViewUpdates(const std::vector<UICollectionViewUpdateItem>& items) override;
    void finalizeCollectionViewUpdates() override;
    // Around updates: an inserted (or reloaded) item fades in at its new place; one that was
    // there before starts where it was. A deleted (or reloaded) one fades out where it was;
    // one that stays ends at its new place. The same for headers and footers by section.
    std::shared_ptr<UICollectionViewLayoutAttributes> initialLayoutAttributesForAppearingItem(
        const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> finalLayoutAttributesForDisappearingItem(
        const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes> initialLayoutAttributesForAppearingSupplementaryElement(
        const std::string& kind, const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<UICollectionViewLayoutAttributes>
    finalLayoutAttributesForDisappearingSupplementaryElement(
        const std::string& kind, const foundation::IndexPath& indexPath) const override;
    SelfSizingAxes selfSizingAxesForAttributes(
        const UICollectionViewLayoutAttributes& attributes) const override;
    bool shouldInvalidateLayoutForPreferredLayoutAttributes(
        const UICollectionViewLayoutAttributes& preferred,
        const UICollectionViewLayoutAttributes& original) const override;
    void invalidateLayoutForPreferredLayoutAttributes(
        const UICollectionViewLayoutAttributes& preferred,
        const UICollectionViewLayoutAttributes& original) override;

private:
    struct SectionLayout {
        std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> items;
        // Along the scroll axis, where each item's line starts and ends: both grow with the
        // item's index, so the items a rect meets are found by bisection.
        std::vector<CGFloat> lineStarts;
        std::vector<CGFloat> lineEnds;
        std::shared_ptr<UICollectionViewLayoutAttributes> header;
        std::shared_ptr<UICollectionViewLayoutAttributes> footer;
        CGRect frame;  // header to footer
    };
    struct UpdateState;

    UICollectionViewScrollDirection scrollDirection_ = UICollectionViewScrollDirection::vertical;
    CGFloat minimumLineSpacing_ = 10;
    CGFloat minimumInteritemSpacing_ = 10;
    CGSize itemSize_{50, 50};
    CGSize estimatedItemSize_{};
    UIEdgeInsets sectionInset_;
    CGSize headerReferenceSize_{};
    CGSize footerReferenceSize_{};
    UICollectionViewFlowLayoutSectionInsetReference insetReference_ =
        UICollectionViewFlowLayoutSectionInsetReference::fromContentInset;

    std::vector<SectionLayout> sections_;
    std::vector<SectionLayout> previousSections_;
    CGSize contentSize_;
    // Sizes self-sizing cells asked for.
    std::unordered_map<foundation::IndexPath, CGSize> preferredSizes_;
    std::unique_ptr<UpdateState> update_;

    void layOutSection(std::ptrdiff_t section, std::ptrdiff_t items, CGFloat& cursor, CGFloat breadth,
                       const UIEdgeInsets& extra, UICollectionView& view,
                       const std::shared_ptr<UICollectionViewDelegateFlowLayout>& delegate);
    CGSize sizeOfItem(const foundation::IndexPath& indexPath, UICollectionView& view,
                      const std::shared_ptr<UICollectionViewDelegateFlowLayout>& delegate);
    static std::shared_ptr<UICollectionViewLayoutAttributes> copyOf(
        const std::shared_ptr<UICollectionViewLayoutAttributes>& a);
    const SectionLayout* section(const std::vector<SectionLayout>& sections, std::ptrdiff_t index) const;
    std::shared_ptr<UICollectionViewLayoutAttributes> supplementaryIn(
        const std::vector<SectionLayout>& sections, const std::string& kind, std::ptrdiff_t index) const;
    std::shared_ptr<UICollectionViewLayoutAttributes> itemIn(const std::vector<SectionLayout>& sections,
                                                             const foundation::IndexPath& indexPath) const;
};

}  // namespace ui
