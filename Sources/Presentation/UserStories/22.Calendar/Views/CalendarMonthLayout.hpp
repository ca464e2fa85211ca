#pragma once

#include "Presentation/UserStories/22.Calendar/Views/CalendarMetrics.hpp"
#include "ui/UICollectionViewLayout.hpp"

namespace zova {

// The month calendar's paging grid: each section is one month, one page wide, with its title on
// top and six rows of seven days under it; pages follow each other left to right.
class CalendarMonthLayout : public ui::UICollectionViewLayout {
public:
    explicit CalendarMonthLayout(CalendarMetrics metrics) : metrics_(metrics) {}

    ui::CGSize collectionViewContentSize() const override;
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
        const ui::CGRect& rect) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> layoutAttributesForItem(
        const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        const std::string& kind, const foundation::IndexPath& indexPath) const override;

    // The frame of day `item` of month `section`, and of the month's title.
    ui::CGRect dayFrame(std::ptrdiff_t section, std::ptrdiff_t item) const;
    ui::CGRect headerFrame(std::ptrdiff_t section) const;
    ui::CGFloat pageWidth() const;

private:
    std::ptrdiff_t sections() const;
    CalendarMetrics metrics_;
};

}  // namespace zova
