#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGDrawingInMotion.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIGraphics.hpp"

using namespace ui;

namespace {

CGContext makeContext(std::size_t w, std::size_t h, CGFloat scale = 1) {
    auto context = CGContext::bitmap(w, h, scale);
    EXPECT_TRUE(context.has_value());
    return std::move(*context);
}

CGColor pixel(const CGContext& context, std::size_t x, std::size_t y) {
    return context.makeImage()->pixel(x, y);
}

void expectColor(const CGColor& actual, const CGColor& expected, double tolerance = 2.0 / 255) {
    EXPECT_NEAR(actual.red, expected.red, tolerance);
    EXPECT_NEAR(actual.green, expected.green, tolerance);
    EXPECT_NEAR(actual.blue, expected.blue, tolerance);
    EXPECT_NEAR(actual.alpha, expected.alpha, tolerance);
}

}  // namespace

TEST(CGContext, RejectsImpossibleBitmaps) {
    EXPECT_FALSE(CGContext::bitmap(0, 10).has_value());
    EXPECT_FALSE(CGContext::bitmap(10, 10, 0).has_value());
    EXPECT_FALSE(CGContext::bitmap(100000, 10).has_value());
    std::uint8_t buffer[16];
    EXPECT_FALSE(CGContext::bitmap(buffer, 4, 1, 8).has_value());  // rows too short
    EXPECT_FALSE(CGContext::bitmap(nullptr, 1, 1, 4).has_value());
    EXPECT_EQ(CGContext::bitmap(0, 1).error().domain, kUIGraphicsErrorDomain);
}

TEST(CGContext, FillsInPointsAtTheContextScaleAndRestoresState) {
    auto context = makeContext(20, 20, 2);  // 10 × 10 points
    {
        auto saved = context.savedGState();
        context.setFillColor(CGColor{1, 0, 0, 1});
        context.translateBy(5, 0);
        context.fill({0, 0, 5, 5});
    }
    context.fill({0, 5, 5, 5});  // black again, not moved
    expectColor(pixel(context, 12, 2), {1, 0, 0, 1});
    expectColor(pixel(context, 2, 2), CGColor::clear());
    expectColor(pixel(context, 2, 12), {0, 0, 0, 1});
    EXPECT_EQ(context.ctm(), CGAffineTransform::scale(2, 2));
    context.restoreGState();  // unbalanced: ignored
}

TEST(CGContext, ClipAlphaAndBlendMode) {
    auto context = makeContext(10, 10);
    context.clip(CGRect{0, 0, 5, 10});
    context.setFillColor(CGColor{0, 0, 1, 1});
    context.setAlpha(0.5);
    context.fill({0, 0, 10, 10});
    expectColor(pixel(context, 2, 2), {0, 0, 1, 0.5});
    expectColor(pixel(context, 7, 2), CGColor::clear());

    auto blend = makeContext(4, 4);
    blend.setFillColor(CGColor{0.5, 0.5, 0.5, 1});
    blend.fill({0, 0, 4, 4});
    blend.setBlendMode(CGBlendMode::multiply);
    blend.setFillColor(CGColor{0.5, 1, 1, 1});
    blend.fill({0, 0, 4, 4});
    expectColor(pixel(blend, 1, 1), {0.25, 0.5, 0.5, 1});
    blend.clear({0, 0, 2, 4});
    expectColor(pixel(blend, 1, 1), CGColor::clear());
}

TEST(CGContext, ShadowSpreadsBeyondTheShapeAndKeepsItsOffset) {
    auto context = makeContext(60, 60);
    context.setShadow({10, 0}, 4, CGColor{0, 0, 0, 1});
    context.setFillColor(CGColor{1, 1, 1, 1});
    context.fill({10, 20, 20, 20});
    expectColor(pixel(context, 20, 30), CGColor::white());  // the shape itself
    EXPECT_GT(pixel(context, 35, 30).alpha, 0.9);           // shadow under the offset
    EXPECT_GT(pixel(context, 41, 30).alpha, 0.05);          // blurred past the edge
    EXPECT_LT(pixel(context, 41, 30).alpha, 0.6);
    EXPECT_EQ(pixel(context, 55, 30).alpha, 0);  // far away: nothing
    EXPECT_EQ(pixel(context, 5, 30).alpha, 0);   // no shadow on the other side
}

TEST(CGContext, GradientsInterpolateBetweenStops) {
    auto context = makeContext(101, 10);
    const CGGradient gradient{{CGColor{1, 0, 0, 1}, CGColor{0, 0, 1, 1}}, {0, 1}};
    context.drawLinearGradient(gradient, {0, 0}, {101, 0});  // pixel centres at 0.5, 50.5, 100.5
    expectColor(pixel(context, 0, 5), {1, 0, 0, 1}, 0.02);
    expectColor(pixel(context, 50, 5), {0.5, 0, 0.5, 1}, 0.02);
    expectColor(pixel(context, 100, 5), {0, 0, 1, 1}, 0.02);

    auto radial = makeContext(41, 41);
    radial.drawRadialGradient(gradient, {20, 20}, 0, {20, 20}, 20);
    expectColor(pixel(radial, 20, 20), {1, 0, 0, 1}, 0.05);
    EXPECT_EQ(pixel(radial, 0, 0).alpha, 0);  // beyond the end radius, not extended
}

// A gradient faded by the context's alpha (under a curved clip, over what is there) shows what
// painting it whole and laying that picture over at the alpha shows, for each kind of gradient
// and each way it fades.
TEST(CGContext, AFadedGradientMatchesItsPictureLaidOverAtTheAlpha) {
    const CGGradient gradient{{CGColor{1, 0.2, 0, 1}, CGColor{0, 0.4, 1, 0.3}}, {0.1, 0.9}};
    const auto linear = [&](CGContext& c) { c.drawLinearGradient(gradient, {0, 4}, {0, 36}); };
    const auto radial = [&](CGContext& c) { c.drawRadialGradient(gradient, {20, 20}, 2, {20, 20}, 18); };
    const struct {
        const char* name;
        std::function<void(CGContext&)> draw;
        CGBlendMode mode;
        CGFloat alpha;
    } cases[] = {
        {"linear", linear, CGBlendMode::normal, 0.37},
        {"radial", radial, CGBlendMode::normal, 0.6},
        {"linear, all but gone", linear, CGBlendMode::normal, 0.02},
        {"linear, multiplied", linear, CGBlendMode::multiply, 0.5},
    };
    constexpr std::size_t side = 40;
    constexpr CGFloat scale = 2;
    for (const auto& c : cases) {
        auto whole = makeContext(side * 2, side * 2, scale);
        c.draw(whole);
        const auto picture = *whole.makeImage();
        auto paint = [&](const std::function<void(CGContext&)>& draw) {
            auto context = makeContext(side * 2, side * 2, scale);
            context.setFillColor(CGColor{0.2, 0.7, 0.3, 1});
            context.fill({0, 0, 20, 20});
            context.addPath(UIBezierPath::roundedRect({3, 3, 30, 34}, 9).cgPath());
            context.clip();
            context.setBlendMode(c.mode);
            context.setAlpha(c.alpha);
            draw(context);
            return *context.makeImage();
        };
        const auto faded = paint(c.draw);
        const auto laidOver = paint([&](CGContext& context) { context.draw(picture, {0, 0, side, side}); });
        int largest = 0;
        for (std::size_t y = 0; y < faded.height(); ++y)
            for (std::size_t x = 0; x < faded.width(); ++x) {
                const auto a = faded.pixel(x, y), b = laidOver.pixel(x, y);
                for (const double d : {a.red - b.red, a.green - b.green, a.blue - b.blue, a.alpha - b.alpha})
                    largest = std::max(largest, int(std::lround(std::fabs(d) * 255)));
            }
        EXPECT_EQ(largest, 0) << c.name;
    }
}

TEST(CGContext, DrawsImagesUprightAndMasks) {
    // A 2 × 2 image: top row red, bottom row blue.
    std::uint32_t pixels[4] = {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF};
    auto image = CGImage::create(2, 2, 8, reinterpret_cast<const std::uint8_t*>(pixels));
    ASSERT_TRUE(image);
    auto context = makeContext(20, 20);
    context.setInterpolationQuality(CGInterpolationQuality::none);
    context.draw(*image, {0, 0, 20, 20});
    expectColor(pixel(context, 10, 2), {1, 0, 0, 1});
    expectColor(pixel(context, 10, 17), {0, 0, 1, 1});

    // A mask that is opaque on its left half only.
    std::uint32_t maskPixels[2] = {0xFF000000, 0x00000000};
    auto mask = CGImage::create(2, 1, 8, reinterpret_cast<const std::uint8_t*>(maskPixels));
    auto masked = makeContext(20, 20);
    masked.clip({0, 0, 20, 20}, *mask);
    masked.setFillColor(CGColor::white());
    masked.fill({0, 0, 20, 20});
    EXPECT_GT(pixel(masked, 2, 10).alpha, 0.95);
    EXPECT_LT(pixel(masked, 18, 10).alpha, 0.05);
}

// A picture in motion faded by the context's alpha is laid over straight at that alpha: as the
// same picture in a group faded as a whole, within a level of rounding, inside its bounds and
// the clip only; under another blend mode as well.
TEST(CGContext, APictureFadedInMotionLaysOverAsAFadedGroupDoes) {
    // 4 x 4 pixels: opaque red, a translucent green column, a clear one.
    std::vector<std::uint32_t> pixels(16, 0xFFFF0000);
    for (std::size_t y = 0; y < 4; ++y) pixels[y * 4 + 2] = 0x80008000, pixels[y * 4 + 3] = 0;
    const auto image = CGImage::create(4, 4, 16, reinterpret_cast<const std::uint8_t*>(pixels.data()));
    ASSERT_TRUE(image);
    struct Case {
        const char* name;
        CGRect rect;
        CGBlendMode blend;
    } cases[] = {
        {"at its size", {3, 2, 4, 4}, CGBlendMode::normal},
        {"scaled between pixels", {2.3, 1.6, 11.4, 9.2}, CGBlendMode::normal},
        {"multiplied", {2.3, 1.6, 11.4, 9.2}, CGBlendMode::multiply},
    };
    const auto paint = [&](const Case& c, bool grouped) {
        auto context = makeContext(16, 12);
        context.setFillColor(CGColor{0.2, 0.4, 0.9, 1});
        context.fill({0, 0, 16, 12});
        context.clip(CGRect{0, 0, 9, 12});
        CGContextSetDrawingInMotion(context, true);
        context.setBlendMode(c.blend);
        context.setAlpha(0.43);
        if (grouped) context.beginTransparencyLayer();
        context.draw(*image, c.rect);
        if (grouped) context.endTransparencyLayer();
        return context;
    };
    for (const Case& c : cases) {
        const auto straight = paint(c, false), grouped = paint(c, true);
        for (std::size_t y = 0; y < 12; ++y) {
            for (std::size_t x = 0; x < 16; ++x) {
                const CGColor a = pixel(straight, x, y), b = pixel(grouped, x, y);
                expectColor(a, b, 1.01 / 255);
                if (x >= 9) expectColor(a, {0.2, 0.4, 0.9, 1}, 0.5 / 255);  // beyond the clip
            }
        }
        // Faded, neither painted whole nor left out: red over the blue, partly.
        if (c.blend != CGBlendMode::normal) continue;
        const CGColor inside = pixel(straight, 4, 3);
        EXPECT_GT(inside.red, 0.3) << c.name;
        EXPECT_LT(inside.red, 0.6) << c.name;
    }
}

TEST(CGContext, TransparencyLayerCompositesAsOneGroup) {
    auto context = makeContext(10, 10);
    context.setAlpha(0.5);
    context.beginTransparencyLayer();
    context.setFillColor(CGColor{1, 0, 0, 1});
    context.fill({0, 0, 10, 10});
    context.setFillColor(CGColor{0, 1, 0, 1});
    context.fill({0, 0, 5, 10});  // overlaps: inside the group the green replaces red
    context.endTransparencyLayer();
    expectColor(pixel(context, 2, 5), {0, 1, 0, 0.5});
    expectColor(pixel(context, 7, 5), {1, 0, 0, 0.5});
}

TEST(CGContext, DrawsIntoTheCallersBufferAndTheCurrentContextStack) {
    std::vector<std::uint32_t> buffer(4 * 4, 0);
    auto context = CGContext::bitmap(reinterpret_cast<std::uint8_t*>(buffer.data()), 4, 4, 16);
    ASSERT_TRUE(context);
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    UIBezierPath::rect({0, 0, 4, 4}).fill();  // no current context: nothing happens
    UIGraphicsPushContext(*context);
    context->setFillColor(UIColor::green());
    UIBezierPath::rect({0, 0, 2, 4}).fill();
    UIGraphicsPopContext();
    context->data();  // flush
    EXPECT_EQ(buffer[0], 0xFF00FF00u);
    EXPECT_EQ(buffer[3], 0u);
}

TEST(CGContext, StrokesWithLineAttributes) {
    auto context = makeContext(40, 20);
    auto path = UIBezierPath();
    path.move({5, 10});
    path.addLine({35, 10});
    path.lineWidth = 4;
    path.lineCapStyle = CGLineCap::round;
    path.setLineDash({10, 10}, 0);
    UIGraphicsPushContext(context);
    context.setStrokeColor(CGColor::black());
    path.stroke();
    UIGraphicsPopContext();
    EXPECT_GT(pixel(context, 8, 10).alpha, 0.9);  // first dash
    EXPECT_EQ(pixel(context, 20, 10).alpha, 0);   // gap (beyond the round cap)
    EXPECT_GT(pixel(context, 3, 10).alpha, 0.5);  // the round cap reaches before the start
    EXPECT_EQ(pixel(context, 20, 5).alpha, 0);
}

TEST(CGContext, TransparencyLayerCastsOneShadowAtTheContextScale) {
    auto context = makeContext(120, 60, 2);              // 60 × 30 points
    context.setShadow({20, 0}, 0, CGColor{0, 0, 0, 1});  // a hard shadow, 20 points to the right
    context.beginTransparencyLayer();
    context.setFillColor(CGColor{1, 0, 0, 1});
    context.fill({0, 0, 10, 10});
    context.fill({5, 5, 10, 10});
    context.endTransparencyLayer();
    expectColor(pixel(context, 10, 10), {1, 0, 0, 1});  // the content (point 5, 5)
    expectColor(pixel(context, 50, 10), {0, 0, 0, 1});  // its shadow 40 pixels on
    expectColor(pixel(context, 50, 25), {0, 0, 0, 1});  // of the second square too
    EXPECT_EQ(pixel(context, 90, 10).alpha, 0);
}

TEST(CGContext, ArcsJoinTheCurrentSubpath) {
    // A pie slice: centre, line out, arc, close back to the centre.
    auto context = makeContext(40, 40);
    context.move({20, 20});
    context.addLine({35, 20});
    context.addArc({20, 20}, 15, 0, kCGFloatPi / 2, false);
    context.closePath();
    context.fillPath();
    EXPECT_GT(pixel(context, 26, 26).alpha, 0.9);  // inside the quarter
    EXPECT_EQ(pixel(context, 14, 26).alpha, 0);    // the other side of the centre stays empty
    EXPECT_EQ(pixel(context, 26, 14).alpha, 0);
}

TEST(UIGraphics, ImageContextsNestAndPair) {
    UIGraphicsBeginImageContextWithOptions({10, 10}, false, 2);
    UIGraphicsGetCurrentContext()->setFillColor(CGColor{1, 0, 0, 1});
    UIBezierPath::rect({0, 0, 5, 10}).fill();
    UIGraphicsBeginImageContextWithOptions({0, 10}, false, 2);  // nothing made, still paired
    EXPECT_FALSE(UIGraphicsGetImageFromCurrentImageContext());
    UIGraphicsEndImageContext();
    const auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (CGSize{10, 10}));
    EXPECT_EQ(image->cgImage()->width(), 20u);
    expectColor(image->cgImage()->pixel(2, 2), {1, 0, 0, 1});
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    UIGraphicsEndImageContext();  // unbalanced: ignored
}

TEST(CGContext, RecycledBitmapsReuseLetGoMemoryClearedAndLetItGoWhenIdle) {
    testsupport::ManualTime time;
    CGContext::releaseRecycledMemory();  // what earlier tests let go, under their own clocks
    // Large enough to be kept: 600 x 600 pixels, 1.4 MB.
    constexpr std::size_t side = 600;
    const auto painted = [&] {
        auto context = CGContext::recycledBitmap(side, side, 1);
        EXPECT_TRUE(context.has_value());
        context->setFillColor(CGColor{1, 0, 0, 1});
        context->fill({0, 0, CGFloat(side), CGFloat(side)});
        return *std::move(*context).takeImage();
    };
    std::optional<CGImage> held = painted();
    const std::uint8_t* heldPixels = held->data();

    // Memory an image still shows is never handed out again.
    auto whileHeld = CGContext::recycledBitmap(side, side, 1);
    ASSERT_TRUE(whileHeld.has_value());
    EXPECT_NE(whileHeld->data(), heldPixels);
    expectColor(held->pixel(side / 2, side / 2), CGColor{1, 0, 0, 1});

    // Once let go, the next bitmap of that size gets the memory back, transparent again.
    held.reset();
    auto reused = CGContext::recycledBitmap(side, side, 2);
    ASSERT_TRUE(reused.has_value());
    EXPECT_EQ(reused->data(), heldPixels);
    EXPECT_EQ(reused->scale(), 2);
    const std::uint8_t* bytes = reused->data();
    EXPECT_TRUE(
        std::all_of(bytes, bytes + reused->bytesPerRow() * side, [](std::uint8_t b) { return b == 0; }));

    // Memory nobody takes again goes back to the system once it has been kept ten seconds.
    reused = CGContext::bitmap(1, 1, 1);  // lets the recycled bitmap go
    EXPECT_GE(CGContext::recycledBytesKept(), side * side * 4);
    time.run(std::chrono::seconds(5));
    EXPECT_GE(CGContext::recycledBytesKept(), side * side * 4);
    time.run(std::chrono::seconds(6));
    EXPECT_EQ(CGContext::recycledBytesKept(), 0u);

    // Small and impossible bitmaps are made as plain ones.
    EXPECT_TRUE(CGContext::recycledBitmap(8, 8, 1).has_value());
    EXPECT_FALSE(CGContext::recycledBitmap(0, 8, 1).has_value());
    EXPECT_FALSE(CGContext::recycledBitmap(8, 8, 0).has_value());
}

// Fresh memory for a large bitmap comes with every page in place and cleared, so the first
// drawing into it faults nothing in: a size put in place by the caller alone, and sizes shared
// among the workers in parts, ending off their boundaries.
TEST(CGContext, FreshRecycledBitmapsHaveEveryPageInPlace) {
    CGContext::releaseRecycledMemory();
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    for (const auto& [width, height] :
         {std::pair<std::size_t, std::size_t>{600, 600}, {1074, 2085}, {1170, 3001}}) {
        auto context = CGContext::recycledBitmap(width, height, 1);
        ASSERT_TRUE(context.has_value()) << width << " x " << height;
        std::uint8_t* bytes = context->data();
        const std::size_t length = context->bytesPerRow() * height;
        const auto start = reinterpret_cast<std::uintptr_t>(bytes) / page * page;
        const std::size_t pages =
            (reinterpret_cast<std::uintptr_t>(bytes) + length - start + page - 1) / page;
        std::vector<unsigned char> resident(pages);
        ASSERT_EQ(::mincore(reinterpret_cast<void*>(start), pages * page, resident.data()), 0);
        EXPECT_TRUE(std::ranges::all_of(resident, [](unsigned char in) { return (in & 1) != 0; }))
            << width << " x " << height << ": a page not in place";
        EXPECT_TRUE(std::all_of(bytes, bytes + length, [](std::uint8_t b) { return b == 0; }));
    }
    // What these bitmaps left kept would crowd the recycler's room for the tests after this one.
    CGContext::releaseRecycledMemory();
}

// The rasters of a card growing into its screen at scale 3 (in pixels): the screen, two covers
// and the column fading in. Let go together at the transition's end, all their memory is
// kept, and the next transition's rasters get it back, each its own.
TEST(CGContext, RecycledMemoryKeepsEveryRasterOfACardExpansion) {
    testsupport::ManualTime time;
    const std::pair<std::size_t, std::size_t> sizes[] = {
        {1170, 2532}, {1170, 1170}, {1170, 1170}, {1170, 3203}};
    const std::size_t keptBefore = CGContext::recycledBytesKept();  // earlier bitmaps'
    std::vector<CGContext> rasters;
    std::vector<const std::uint8_t*> memory;
    std::size_t bytes = 0;
    for (const auto& [width, height] : sizes) {
        rasters.push_back(*CGContext::recycledBitmap(width, height, 3));
        memory.push_back(rasters.back().data());
        bytes += rasters.back().bytesPerRow() * height;
    }
    rasters.clear();
    EXPECT_EQ(CGContext::recycledBytesKept(), keptBefore + bytes);
    for (auto it = std::rbegin(sizes); it != std::rend(sizes); ++it)
        rasters.push_back(*CGContext::recycledBitmap(it->first, it->second, 3));
    std::vector<const std::uint8_t*> again;
    for (auto it = rasters.rbegin(); it != rasters.rend(); ++it) again.push_back(it->data());
    EXPECT_EQ(again[0], memory[0]);  // the screen's, not the column's larger one
    EXPECT_EQ(again[3], memory[3]);
    EXPECT_EQ(CGContext::recycledBytesKept(), keptBefore);

    // Painted and handed out again, over and over, each comes back transparent.
    for (int round = 0; round < 3; ++round) {
        for (auto& raster : rasters) {
            const std::uint8_t* data = raster.data();
            const std::size_t size = raster.bytesPerRow() * raster.height();
            EXPECT_EQ(std::count(data, data + size, 0), std::ptrdiff_t(size)) << "round " << round;
            raster.setFillColor(CGColor{1, 0, 0, 1});
            raster.fill({0, 0, CGFloat(raster.width()), CGFloat(raster.height())});
        }
        rasters.clear();
        for (const auto& [width, height] : sizes)
            rasters.push_back(*CGContext::recycledBitmap(width, height, 1));
    }
}

// In motion, a frame's large transparency layer and a large faded fill's scratch surface are
// painted in recycled memory, kept once the frame lets them go, and give the same pixels as at
// rest: the layer through the clips laid before it (a curved one too), its fills summed before
// the fade.
TEST(CGContext, LargeLayersAndScratchInMotionUseRecycledMemoryAndPaintAsAtRest) {
    testsupport::ManualTime time;
    constexpr std::size_t width = 1200, height = 1000;
    const CGRect clipBox{37.5, 20, 1100, 900};  // 1101 x 900 pixels: 4 MB, recycled
    struct Case {
        const char* name;
        bool grouped;
        bool curved;
    } cases[] = {
        {"faded group", true, false},
        {"faded group under a curved clip", true, true},
        {"faded fill", false, true},
    };
    const auto paint = [&](const Case& c, bool inMotion) {
        auto context = makeContext(width, height);
        context.setFillColor(CGColor{0.2, 0.4, 0.9, 1});
        context.fill({0, 0, CGFloat(width), CGFloat(height)});
        context.clip(clipBox);
        if (c.curved) {
            context.addEllipse({0, 0, CGFloat(width), CGFloat(height)});
            context.clip();
        }
        CGContextSetDrawingInMotion(context, inMotion);
        context.setAlpha(0.5);
        if (c.grouped) context.beginTransparencyLayer();
        context.setFillColor(CGColor{1, 0, 0, 1});
        context.fill({0, 0, CGFloat(width), CGFloat(height)});
        context.setFillColor(CGColor{0, 1, 0, 1});
        context.fill({0, 0, CGFloat(width) / 2, CGFloat(height)});  // in a group: replaces the red
        if (c.grouped) context.endTransparencyLayer();
        return context;
    };
    for (const Case& c : cases) {
        CGContext::releaseRecycledMemory();
        auto atRest = paint(c, false);
        EXPECT_EQ(CGContext::recycledBytesKept(), 0u) << c.name;
        auto moving = paint(c, true);
        EXPECT_GE(CGContext::recycledBytesKept(), std::size_t{1101 * 4} * 900) << c.name;
        const std::uint8_t* a = atRest.data();
        const std::uint8_t* b = moving.data();
        int largest = 0;
        for (std::size_t i = 0; i < atRest.bytesPerRow() * height; ++i)
            largest = std::max(largest, std::abs(a[i] - b[i]));
        EXPECT_LE(largest, 2) << c.name;
        // Outside the clip the blue stays; inside, the fade lays half of the green or the red over.
        expectColor(pixel(moving, 10, 500), {0.2, 0.4, 0.9, 1});
        expectColor(pixel(moving, 300, 500),
                    c.grouped ? CGColor{0.1, 0.7, 0.45, 1} : CGColor{0.3, 0.6, 0.225, 1}, 3.0 / 255);
        expectColor(pixel(moving, 900, 500), {0.6, 0.2, 0.45, 1}, 3.0 / 255);
    }
}
