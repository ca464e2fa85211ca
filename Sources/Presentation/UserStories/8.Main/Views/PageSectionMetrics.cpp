/*
 * Turns a section's layout name into a layout, and that layout with the page width into the sizes
 * its cards are drawn at. The side inset and gap are picked first, because the card width is what
 * remains after they are taken off. The column count stays 0 for both carousels, and that zero is
 * what marks a section as scrolling sideways.
 */
#include "Presentation/UserStories/8.Main/Views/PageSectionMetrics.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zova {
namespace {

// The width of one card when `visible` cards (a fraction shows that more follow) share the
// space inside the side insets, with a gap after every whole card.
ui::CGFloat cardWidth(ui::CGFloat pageWidth, ui::CGFloat inset, ui::CGFloat gap, double visible) {
    // Rounding up counts the gap before a partly shown card: 1.5 visible cards have 1 gap, 2.5
    // have 2, and 2 whole cards have 1.
    const auto gaps = std::ceil(visible) - 1;
    // For a 390 wide phone page, inset 24, gap 12 and 1.5 cards: (390 - 48 - 12) / 1.5 = 220. A
    // page narrower than its insets and gaps gives 0, not a negative size.
    return std::max<ui::CGFloat>(0, (pageWidth - 2 * inset - gaps * gap) / visible);
}

}  // namespace

SectionLayout sectionLayout(const std::optional<std::string>& name) {
    if (!name) return SectionLayout::carousel;
    if (*name == "carouselSmall") return SectionLayout::carouselSmall;
    if (*name == "landscapeList") return SectionLayout::landscapeList;
    if (*name == "portraitGrid") return SectionLayout::portraitGrid;
    if (*name == "squareGrid") return SectionLayout::squareGrid;
    return SectionLayout::carousel;
}

PageSectionMetrics PageSectionMetrics::make(SectionLayout layout, ui::CGFloat pageWidth, bool isPad) {
    PageSectionMetrics metrics;
    metrics.sideInset = isPad ? padSideInset : phoneSideInset;
    metrics.gap = isPad ? padGap : phoneGap;
    const auto inset = metrics.sideInset;
    const auto gap = metrics.gap;
    switch (layout) {
        case SectionLayout::carousel: {
            const auto width = cardWidth(pageWidth, inset, gap, isPad ? 3.5 : 1.5);
            metrics.coverSize = {width, width};
            break;
        }
        case SectionLayout::carouselSmall: {
            const auto width = cardWidth(pageWidth, inset, gap, isPad ? 5.5 : 2.5);
            metrics.coverSize = {width, width};
            break;
        }
        case SectionLayout::landscapeList: {
            metrics.columns = isPad ? 2 : 1;
            const auto width = cardWidth(pageWidth, inset, gap, metrics.columns);
            // The height is rounded to a whole number while the width is not: 342 wide gives
            // 192.375, so 192.
            metrics.coverSize = {width, std::round(width * 9 / 16)};
            break;
        }
        case SectionLayout::portraitGrid: {
            metrics.columns = isPad ? 4 : 2;
            const auto width = cardWidth(pageWidth, inset, gap, metrics.columns);
            metrics.coverSize = {width, std::round(width * 4 / 3)};
            break;
        }
        case SectionLayout::squareGrid: {
            metrics.columns = isPad ? 4 : 2;
            const auto width = cardWidth(pageWidth, inset, gap, metrics.columns);
            metrics.coverSize = {width, width};
            break;
        }
    }
    return metrics;
}

}  // namespace zova
