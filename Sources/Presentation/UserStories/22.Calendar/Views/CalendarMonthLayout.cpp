/*
 * Computes cell and title frames on demand from the metrics and the collection view's current
 * bounds, keeping no cached attributes. A requested rect is first cut down to a span of sections,
 * then the day frames in them are tested against it. Page steps use pageWidth() while insets and
 * columns come from metrics_.screenWidth, so the grid is centred in its page when the two are
 * equal.
 */
#include "Presentation/UserStories/22.Calendar/Views/CalendarMonthLayout.hpp"

#include <algorithm>
#include <cmath>

#include "ui/UICollectionElementCategory.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewLayoutAttributes.hpp"

namespace zova {

ui::CGFloat CalendarMonthLayout::pageWidth() const {
    const auto view = collectionView();
    return view ? view->bounds().size.width : metrics_.screenWidth;
}

std::ptrdiff_t CalendarMonthLayout::sections() const {
    const auto view = collectionView();
    return view ? view->numberOfSections() : 0;
}

ui::CGSize CalendarMonthLayout::collectionViewContentSize() const {
    const auto view = collectionView();
    const auto height = view ? view->bounds().size.height : metrics_.monthViewHeight();
    return {pageWidth() * static_cast<ui::CGFloat>(sections()), height};
}

// For a 390 wide phone, item 9 of section 1 is column 2, row 1: x = 390 + 13 + 2 × 52 = 507 and y
// = 28 + 16 + 250 / 6, about 85.7.
ui::CGRect CalendarMonthLayout::dayFrame(std::ptrdiff_t section, std::ptrdiff_t item) const {
    const auto column = static_cast<ui::CGFloat>(item % CalendarMetrics::columns);
    const auto row = static_cast<ui::CGFloat>(item / CalendarMetrics::columns);
    const auto x = pageWidth() * static_cast<ui::CGFloat>(section) + metrics_.monthSideInset() +
                   column * metrics_.columnWidth();
    const auto y =
        CalendarMetrics::monthHeaderHeight + CalendarMetrics::monthTopInset + row * metrics_.rowHeight();
    return {{x, y}, {metrics_.columnWidth(), metrics_.rowHeight()}};
}

ui::CGRect CalendarMonthLayout::headerFrame(std::ptrdiff_t section) const {
    const auto inset = metrics_.monthSideInset();
    return {{pageWidth() * static_cast<ui::CGFloat>(section) + inset, 0},
            {pageWidth() - 2 * inset, CalendarMetrics::monthHeaderHeight}};
}

std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>>
CalendarMonthLayout::layoutAttributesForElementsInRect(const ui::CGRect& rect) const {
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> found;
    const auto width = pageWidth();
    const auto count = sections();
    // Keeps the divisions below from a zero width. sections() is 0 without a collection view, so
    // past this point `view` is not null.
    if (width <= 0 || count == 0) return found;
    const auto first =
        std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(std::floor(rect.minX() / width)));
    // A rect wholly left of the content gives -1 and an empty loop, where a bare cast would round
    // -0.2 to 0 and visit the first page. A rect ending right on a page edge also takes in the
    // next section.
    const auto last =
        std::min<std::ptrdiff_t>(count - 1, static_cast<std::ptrdiff_t>(std::floor(rect.maxX() / width)));
    const auto view = collectionView();
    for (auto section = first; section <= last; ++section) {
        // The title is added for each section in the span with no overlap test, so it may lie
        // outside rect; days are filtered below.
        found.push_back(layoutAttributesForSupplementaryView(ui::UICollectionElementKindSectionHeader,
                                                             foundation::IndexPath(0, section)));
        const auto items = view->numberOfItemsInSection(section);
        for (std::ptrdiff_t item = 0; item < items; ++item)
            if (dayFrame(section, item).intersects(rect))
                found.push_back(layoutAttributesForItem(foundation::IndexPath(item, section)));
    }
    return found;
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes> CalendarMonthLayout::layoutAttributesForItem(
    const foundation::IndexPath& indexPath) const {
    auto attributes = ui::UICollectionViewLayoutAttributes::forCell(indexPath);
    attributes->setFrame(dayFrame(indexPath.section, indexPath.item));
    return attributes;
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes>
CalendarMonthLayout::layoutAttributesForSupplementaryView(const std::string& kind,
                                                          const foundation::IndexPath& indexPath) const {
    if (kind != ui::UICollectionElementKindSectionHeader) return nullptr;
    auto attributes = ui::UICollectionViewLayoutAttributes::forSupplementaryView(kind, indexPath);
    attributes->setFrame(headerFrame(indexPath.section));
    return attributes;
}

}  // namespace zova
