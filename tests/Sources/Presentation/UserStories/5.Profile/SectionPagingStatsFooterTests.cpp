// The statistics paging footer: its indicator's look and place.
#include <gtest/gtest.h>

#include "Presentation/UserStories/5.Profile/Views/SectionPagingStatsFooter.hpp"

namespace {

TEST(SectionPagingStatsFooter, AnEmptyIndicatorSixPointsHighAboveTheBottom) {
    auto footer = zova::SectionPagingStatsFooter::make({0, 0, 390, 40});
    // The indicator's frame is set by layout, so this has to come before the frame is read.
    footer->layoutIfNeeded();
    const auto& indicator = footer->pageControlView();
    EXPECT_EQ(indicator->numberOfPages(), 0);
    EXPECT_EQ(indicator->radius(), 3);
    EXPECT_EQ(indicator->padding(), 14);
    EXPECT_DOUBLE_EQ(indicator->inactiveTransparency(), 0.3);
    EXPECT_EQ(indicator->frame().height(), 6);
    // In a footer 40 points high this leaves 8 below the indicator, which spans 26 to 32.
    EXPECT_EQ(indicator->frame().maxY(), 32);
    EXPECT_EQ(indicator->frame().midX(), 195);
    indicator->setNumberOfPages(3);
    indicator->setProgress(1);
    // Pages count from zero, so progress 1 is the second of three.
    EXPECT_EQ(indicator->currentPage(), 1);
}

}  // namespace
