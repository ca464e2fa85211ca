// The loading ring drawn for a fraction: where its accent arc reaches and where only the faint
// track shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

#include "Presentation/SharedElements/ProgressRings/CircleProgressView.hpp"
#include "declarative/ImageRenderer.hpp"

namespace zova {
namespace {

constexpr double side = CircleProgressView::ringSide;
constexpr double scale = 4;

// The drawn ring's pixel at `degrees` clockwise from the top, on the middle of its stroke.
ui::CGColor ringPixel(const ui::CGImage& image, double degrees, ui::CGFloat lineWidth) {
    const double radius = (side - lineWidth) / 2;
    const double angle = degrees * std::numbers::pi / 180;
    const auto x = static_cast<std::size_t>((side / 2 + radius * std::sin(angle)) * scale);
    const auto y = static_cast<std::size_t>((side / 2 - radius * std::cos(angle)) * scale);
    return image.pixel(x, y);
}

bool isAccent(const ui::CGColor& colour) {
    return colour.alpha > 0.8 && colour.blue > 0.7 && colour.red < 0.5;
}

TEST(CircleProgressView, TheArcGrowsClockwiseFromTheTopToTheFractionAndNoFurther) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // progress, where on the ring (degrees clockwise from the top), whether the arc is there
    const std::vector<std::tuple<double, double, bool>> cases{
        {0.25, 45, true}, {0.25, 135, false}, {0.25, 225, false}, {0.75, 225, true}, {0.75, 315, false},
        {0, 45, false},   {-1, 45, false},    {2, 225, true},     {2, 315, true},    {nan, 45, false}};
    for (const auto& [progress, degrees, arc] : cases) {
        auto model = CircleProgressViewModel::make();
        model->progress.set(progress);
        declarative::ImageRenderer renderer(
            declarative::View(CircleProgressView{model, 5}).frame(side, side));
        renderer.scale = scale;
        const auto image = renderer.uiImage();
        ASSERT_TRUE(image && image->cgImage());
        const auto pixel = ringPixel(*image->cgImage(), degrees, 5);
        EXPECT_EQ(isAccent(pixel), arc) << "progress " << progress << " at " << degrees << " degrees";
        if (!arc) {
            EXPECT_GT(pixel.alpha, 0.02) << "the faint track shows at " << degrees << " degrees";
        }
    }
}

}  // namespace
}  // namespace zova
