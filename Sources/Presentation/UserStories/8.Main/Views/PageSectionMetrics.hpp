#pragma once

#include <optional>
#include <string_view>

#include "ui/CGFloat.hpp"
#include "ui/CGSize.hpp"

namespace zova {

// How a section lays out its cards: rows that scroll sideways (large or small covers), a
// column of wide covers, or grids of tall or square covers.
enum class SectionLayout { carousel, carouselSmall, landscapeList, portraitGrid, squareGrid };

// The layout a section names; an unknown or missing name gives a carousel.
SectionLayout sectionLayout(const std::optional<std::string>& name);

// The sizes of one section's cards for a page of the given width.
struct PageSectionMetrics {
    static constexpr ui::CGFloat phoneSideInset = 24;
    static constexpr ui::CGFloat padSideInset = 36;
    static constexpr ui::CGFloat phoneGap = 12;
    static constexpr ui::CGFloat padGap = 16;
    // Title and subtitle under a cover.
    static constexpr ui::CGFloat captionHeight = 48;

    ui::CGFloat sideInset = phoneSideInset;
    ui::CGFloat gap = phoneGap;
    // The cover of one card.
    ui::CGSize coverSize;
    // Cards per row in grids and lists; 0 for rows that scroll sideways.
    int columns = 0;

    bool scrollsSideways() const { return columns == 0; }
    static PageSectionMetrics make(SectionLayout layout, ui::CGFloat pageWidth, bool isPad);
};

}  // namespace zova
