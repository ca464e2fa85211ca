#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/UICollectionViewFlowLayout.hpp"

namespace zova {

enum class HorizontalAlignment { left, right, leading, trailing, justified };
enum class VerticalAlignment { top, center, bottom };

// A flow layout for items of different sizes (tags, chips) in a vertical collection: the flow
// layout decides which items share a line, and this one moves the items of each line along it
// (packed left, right, leading or trailing, or left as the flow spreads them) and across it
// (top, centre or bottom of the line). Nothing is cached: every query recomputes.
class AlignedCollectionViewFlowLayout : public ui::UICollectionViewFlowLayout {
public:
    AlignedCollectionViewFlowLayout(HorizontalAlignment horizontal = HorizontalAlignment::justified,
                                    VerticalAlignment vertical = VerticalAlignment::center)
        : horizontalAlignment(horizontal), verticalAlignment(vertical) {}

    HorizontalAlignment horizontalAlignment;
    VerticalAlignment verticalAlignment;
    // `leading` and `trailing` resolved by the application's layout direction, read each time.
    HorizontalAlignment effectiveHorizontalAlignment() const;

    std::shared_ptr<ui::UICollectionViewLayoutAttributes> layoutAttributesForItem(
        const foundation::IndexPath& indexPath) const override;
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
        const ui::CGRect& rect) const override;

private:
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> flowAttributes(
        const foundation::IndexPath& indexPath) const;
    ui::CGRect lineFrame(const ui::CGRect& item) const;
    bool isFrameInSameLine(const foundation::IndexPath& first, const foundation::IndexPath& second) const;
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> layoutAttributesForItemsInLine(
        const ui::UICollectionViewLayoutAttributes& item) const;
    std::optional<ui::CGFloat> verticalAlignmentAxisForLine(
        const ui::UICollectionViewLayoutAttributes& item) const;
    void alignHorizontally(ui::UICollectionViewLayoutAttributes& attributes) const;
    void alignVertically(ui::UICollectionViewLayoutAttributes& attributes) const;
};

}  // namespace zova
