/*
 * Renders the window to an image and samples pixels to check that the offset, the clipping and the
 * scroll indicator show up in what is drawn. Coloured bands at known heights in the content tell
 * which part of it is on screen.
 */
#include <gtest/gtest.h>

#include "ScrollViewTestSupport.hpp"
#include "ui/CGImage.hpp"
#include "ui/UIImage.hpp"

namespace {

using namespace scrolltest;

struct ScrollRender : ::testing::Test, ScrollFixture {};

TEST_F(ScrollRender, TheViewportShowsTheScrolledContentClippedAndTheIndicatorOverIt) {
    window->setBackgroundColor(UIColor::white());
    auto band = UIView::make({0, 1000, 390, 100});
    band->setBackgroundColor(UIColor::red());
    scrollView->addSubview(band);
    auto tail = UIView::make({0, 2900, 390, 100});
    tail->setBackgroundColor(UIColor::blue());
    scrollView->addSubview(tail);

    // At 900 the red band covers y 100 to 200 of the window, and the blue one starts at 2000, far
    // below the view.
    scrollView->setContentOffset({0, 900});
    scrollView->flashScrollIndicators();
    window->layoutIfNeeded();
    const CGImage image = *window->renderedImage(1).cgImage();

    const CGColor inBand = image.pixel(100, 150);
    // White is also high in red, so the low green value is what proves the band is there.
    EXPECT_GT(inBand.red, 0.9);
    EXPECT_LT(inBand.green, 0.1) << "content 1000 points down shows 100 points from the top";
    const CGColor above = image.pixel(100, 50);
    EXPECT_GT(above.green, 0.9) << "white above the band";

    const auto bar = scrollView->verticalIndicatorFrame();
    ASSERT_TRUE(bar);
    // The frame moves with the content, so it is converted to window coordinates before it is used
    // to pick pixels.
    const CGRect onScreen = scrollView->convert(*bar, nullptr);
    const CGColor indicator = image.pixel(std::size_t(onScreen.midX()), std::size_t(onScreen.midY()));
    EXPECT_LT(indicator.green, 0.8) << "a dark bar over the white page";
    EXPECT_GT(image.pixel(std::size_t(onScreen.midX()), std::size_t(onScreen.maxY() + 20)).green, 0.9);
}

}  // namespace
