/*
 * Draws small images and samples single pixels to check blur, tint and mask effects, rotation,
 * cropping, watermarks and icons. A source with a red and a blue half shows by the colour at a
 * point where the content went, and pixel turns that point into a bitmap position. Sources drawn
 * at scale 1 make one point equal one pixel. The shared images are checked only for content,
 * rendering mode and identity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Core/Drawing/DrawnIcons.hpp"
#include "Core/Drawing/ImageEffects.hpp"
#include "Core/Drawing/ImageTransforms.hpp"
#include "Core/Drawing/SharedImages.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

using namespace zova;
using ui::CGColor;
using ui::CGRect;
using ui::CGSize;

namespace {

// Left half red, right half blue, at scale 1.
ui::UIImage halves(CGSize size) {
    ui::UIGraphicsImageRendererFormat format;
    format.scale = 1;
    return ui::UIGraphicsImageRenderer(size, format).image([&](ui::UIGraphicsImageRendererContext& context) {
        context.cgContext().setFillColor(CGColor{1, 0, 0, 1});
        context.fill({0, 0, size.width / 2, size.height});
        context.cgContext().setFillColor(CGColor{0, 0, 1, 1});
        context.fill({size.width / 2, 0, size.width / 2, size.height});
    });
}

// x and y are in points and get multiplied by the scale, then truncated: at scale 2, x 21.5 reads
// column 43. The image must have a bitmap and the coordinates must not be negative, as both are
// used directly.
CGColor pixel(const ui::UIImage& image, double x, double y) {
    return image.cgImage()->pixel(std::size_t(x * image.scale()), std::size_t(y * image.scale()));
}

// The margins leave room for rounding in the drawing, and the alpha test keeps a half-transparent
// colour from counting as a match.
bool isRed(const CGColor& c) { return c.red > 0.9 && c.blue < 0.1 && c.alpha > 0.9; }
bool isBlue(const CGColor& c) { return c.blue > 0.9 && c.red < 0.1 && c.alpha > 0.9; }

}  // namespace

TEST(ImageEffects, KernelIsOddAndGrowsWithRadiusTimesScale) {
    std::size_t previous = 0;
    for (double radius : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0}) {
        const std::size_t kernel = blurKernelSize(radius, 2);
        EXPECT_EQ(kernel % 2, 1u) << radius;
        // Equal neighbours are allowed, but a larger radius must not give a smaller kernel.
        EXPECT_GE(kernel, previous);
        previous = kernel;
    }
    // Both come to 10 pixels (10 × 1 and 5 × 2), so only the product of radius and scale counts.
    EXPECT_EQ(blurKernelSize(10, 1), blurKernelSize(5, 2));
    EXPECT_GT(blurKernelSize(20, 3), blurKernelSize(20, 1));
}

TEST(ImageEffects, KernelOfARadiusThatIsNoPositiveNumberIsOneAndHugeRadiiAreCapped) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // -3 gave 18446744073709551611, NaN 9223372036854775809, infinity was undefined.
    for (double radius : {-3.0, 0.0, std::nan(""), -kInfinity})
        EXPECT_EQ(blurKernelSize(radius, 2), 1u) << radius;
    // A NaN scale makes the product NaN too, even with a valid radius.
    EXPECT_EQ(blurKernelSize(3, std::nan("")), 1u);
    for (double radius : {kInfinity, 1e300, 1e9})
        EXPECT_EQ(blurKernelSize(radius, 2), kMaxBlurKernelSize) << radius;
    // The cap has to be odd itself, or capped radii would break the odd-size rule checked above.
    EXPECT_EQ(kMaxBlurKernelSize % 2, 1u);
    // Such radii blur (or not) without failing.
    const ui::UIImage image = halves({8, 4});
    for (double radius : {kInfinity, std::nan(""), -3.0})
        EXPECT_TRUE(applyBlur(image, radius, std::nullopt, 1, std::nullopt)) << radius;
}

TEST(ImageEffects, BlurSoftensEdgesAndTintCovers) {
    const ui::UIImage image = halves({40, 20});
    // After the image come radius, tint, saturation factor and mask. Saturation 1 with no tint and
    // no mask leaves the blur as the only effect.
    const auto blurred = applyBlur(image, 4, std::nullopt, 1, std::nullopt);
    ASSERT_TRUE(blurred);
    EXPECT_EQ(blurred->size(), image.size());
    // Column 20 is the first blue one, so red found here must have spread across the border.
    const CGColor edge = pixel(*blurred, 20, 10);
    EXPECT_GT(edge.red, 0.2);
    EXPECT_GT(edge.blue, 0.2);
    EXPECT_TRUE(isRed(pixel(*blurred, 1, 10)));  // far from the edge nothing changes

    // Saturation 0 turns colours grey (luma weights); a tint is filled over everything.
    const auto grey = applyBlur(image, 0, std::nullopt, 0, std::nullopt);
    const CGColor g = pixel(*grey, 2, 10);
    // Pure red has only its own luma weight to give, 1 × 0.2126, and all three channels take that
    // value.
    EXPECT_NEAR(g.red, g.green, 0.02);
    EXPECT_NEAR(g.red, 0.2126, 0.03);
    const auto tinted = applyBlur(image, 0, ui::UIColor::white(1, 0.5), 1, std::nullopt);
    // White at alpha 0.5 over red lifts green from 0 to 0.5. Red would stay at 1 with or without
    // the tint, so green is the channel to look at.
    EXPECT_NEAR(pixel(*tinted, 2, 10).green, 0.5, 0.02);

    // The mask limits the effect: where it is clear the original shows.
    ui::UIGraphicsImageRendererFormat format;
    format.scale = 1;
    // The mask is opaque in rows 0 to 9 and clear in rows 10 to 19; the samples at y 5 and y 15
    // take one from each part.
    const ui::UIImage mask = ui::UIGraphicsImageRenderer(CGSize{40, 20}, format).image([](auto& context) {
        context.cgContext().setFillColor(CGColor::black());
        context.fill({0, 0, 40, 10});
    });
    const auto masked = applyBlur(image, 0, std::nullopt, 0, mask);
    EXPECT_NEAR(pixel(*masked, 2, 5).green, pixel(*masked, 2, 5).red, 0.02);  // grey in the masked half
    EXPECT_TRUE(isRed(pixel(*masked, 2, 15)));
}

TEST(ImageEffects, RefusesImagesSmallerThanAPoint) {
    ui::UIGraphicsImageRendererFormat format;
    // At scale 4 a width of 0.5 points is still 2 pixels, so the refusal depends on the size in
    // points and not on an absent bitmap.
    format.scale = 4;
    const ui::UIImage tiny = ui::UIGraphicsImageRenderer(CGSize{0.5, 10}, format).image([](auto&) {});
    EXPECT_FALSE(applyBlur(tiny, 10, std::nullopt, 1, std::nullopt));
    EXPECT_FALSE(applyBlur(ui::UIImage(), 10, std::nullopt, 1, std::nullopt));
    EXPECT_TRUE(applyLightEffect(halves({10, 10}), 3, 1, 0.3));
    const auto tint = applyTintEffect(halves({10, 10}), ui::UIColor::red());
    ASSERT_TRUE(tint);
}

TEST(ImageTransforms, RotateKeepsOrSwapsTheSize) {
    const ui::UIImage image = halves({10, 20});
    EXPECT_EQ(rotated(image, 0).size(), (CGSize{10, 20}));
    const ui::UIImage quarter = rotated(image, ui::kCGFloatPi / 2);
    EXPECT_EQ(quarter.size(), (CGSize{20, 10}));
    EXPECT_EQ(quarter.scale(), image.scale());
    // A quarter turn clockwise on screen puts the left (red) half at the top.
    EXPECT_TRUE(isRed(pixel(quarter, 10, 2)));
    // The ten source columns become ten rows: y 2 falls in the former left half and y 8 in the
    // former right half.
    EXPECT_TRUE(isBlue(pixel(quarter, 10, 8)));
    // Fractions are cut, not rounded: 10.7 would round to 11 but gives 10.
    EXPECT_EQ(rotated(halves({10.7, 10.2}), 0).size(), (CGSize{10, 10}));
}

TEST(ImageTransforms, AspectFillCropsTheOverflowEvenly) {
    // The fill factor is the larger of 100 / 200 and 100 / 100, so the source keeps its size and
    // loses 50 points on each side. The colour border moves from x 100 to x 50, between the two
    // samples.
    const auto filled = aspectFilled(halves({200, 100}), {100, 100});
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->size(), (CGSize{100, 100}));
    // Drawn 200 × 100 and shifted 50 left: the middle of the source fills the canvas.
    EXPECT_TRUE(isRed(pixel(*filled, 25, 50)));
    EXPECT_TRUE(isBlue(pixel(*filled, 75, 50)));
    // A target with no width gives no image at all, where a valid target gives one of exactly its
    // size.
    EXPECT_FALSE(aspectFilled(halves({200, 100}), {0, 100}));
}

TEST(ImageTransforms, WatermarkSitsAboveTheBottomInScreenBlend) {
    ui::UIGraphicsImageRendererFormat format;
    format.scale = 1;
    // The fill is navy despite the variable's name. Its blue of 0.5 tells a screen blend from
    // plain drawing, which would bring blue down to 0 under the red square.
    const ui::UIImage black = ui::UIGraphicsImageRenderer(CGSize{300, 400}, format).image([](auto& context) {
        context.cgContext().setFillColor(CGColor{0, 0, 0.5, 1});
        context.fill({0, 0, 300, 400});
    });
    const ui::UIImage square = ui::UIGraphicsImageRenderer(CGSize{10, 10}, format).image([](auto& context) {
        context.cgContext().setFillColor(CGColor{1, 0, 0, 1});
        context.fill({0, 0, 10, 10});
    });
    const ui::UIImage marked = withBottomWatermark(black, square);
    EXPECT_EQ(marked.size(), black.size());
    // 65 × 65 at x 117.5 … 182.5, y 155 … 220; screen blend of red over navy is magenta-ish.
    const CGColor inside = pixel(marked, 150, 187);
    // Screen computes 1 − (1 − a)(1 − b): red is 1 − 0 × 1 = 1, and blue is 1 − 1 × 0.5 = 0.5.
    EXPECT_GT(inside.red, 0.9);
    EXPECT_NEAR(inside.blue, 0.5, 0.02);
    // These samples pin the box: y 230 is below its lower edge, x 110 is left of it, and (120,
    // 157) is just inside its top left corner.
    EXPECT_LT(pixel(marked, 150, 230).red, 0.05);
    EXPECT_LT(pixel(marked, 110, 187).red, 0.05);
    EXPECT_GT(pixel(marked, 120, 157).red, 0.9);
    // A landscape overlay is twice as wide as it is high.
    const ui::UIImage wide = ui::UIGraphicsImageRenderer(CGSize{20, 10}, format).image([](auto& context) {
        context.cgContext().setFillColor(CGColor{1, 0, 0, 1});
        context.fill({0, 0, 20, 10});
    });
    // With a height of 65 the width is 130, which centred on 300 starts at x 85. So x 90 is
    // covered here, while the square's box began only at 117.5.
    EXPECT_GT(pixel(withBottomWatermark(black, wide), 90, 187).red, 0.9);
}

TEST(DrawnIcons, CrossAndChevronCoverTheirShapes) {
    const ui::UIImage cross = closeIcon(ui::UIColor::white(), 30);
    EXPECT_EQ(cross.size(), (CGSize{30, 30}));
    EXPECT_GT(pixel(cross, 15, 15).alpha, 0.9);  // the centre
    EXPECT_GT(pixel(cross, 4, 4).alpha, 0.5);    // a tip
    EXPECT_LT(pixel(cross, 15, 3).alpha, 0.1);   // between two arms
    EXPECT_LT(pixel(cross, 3, 15).alpha, 0.1);

    const ui::UIImage chevron = backChevronIcon(ui::UIColor::white(), 32);
    EXPECT_GT(pixel(chevron, 10, 16).alpha, 0.5);  // the point, at the box's left middle
    // Near the end of a stroke a pixel may be covered only in part, which is why the bound is low.
    EXPECT_GT(pixel(chevron, 21.5, 4.5).alpha, 0.3);
    // This point lies in the open side of the chevron, so a filled triangle would fail here.
    EXPECT_LT(pixel(chevron, 20, 16).alpha, 0.1);
}

TEST(SharedImages, EveryImageResolvesWithItsRendering) {
    using S = SharedImages;
    // These images carry colours of their own; template rendering would flatten them to the tint
    // colour.
    for (const ui::UIImage* image : {&S::tabItemSleep(), &S::tabItemFilledHome(), &S::tabItemGamblingFilled(),
                                     &S::diamondIcon(), &S::iconAward()}) {
        EXPECT_FALSE(image->isEmpty());
        EXPECT_NE(image->renderingMode(), ui::UIImageRenderingMode::alwaysTemplate);
    }
    // These take their colour from the tint at the place of use, which works only with template
    // rendering.
    for (const ui::UIImage* image : {&S::iconPlay(), &S::iconPause(), &S::timer(), &S::iconShuffle(),
                                     &S::iconInstagramSubscribe(), &S::heartFill(), &S::heart()}) {
        EXPECT_FALSE(image->isEmpty());
        EXPECT_EQ(image->renderingMode(), ui::UIImageRenderingMode::alwaysTemplate);
    }
    // Two calls must give the same address, so the accessor hands out one object and does not
    // build a new image for each call.
    EXPECT_EQ(&S::iconPlay(), &S::iconPlay());
}
