// The drawings of vector images, kept up to a total cost for every image together: the least
// recently drawn go first, and an image's drawings go with it.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "foundation/Data.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIImage.hpp"
#include "ui/VectorRasterCache.hpp"

using namespace ui;

namespace {

// A bitmap of `side` × `side` pixels: 4 × side² bytes.
CGImage square(std::size_t side) { return *CGImage::blank(side, side); }

TEST(VectorRasterCache, TheLeastRecentlyDrawnGoFirstOnceTheLimitIsPassed) {
    VectorRasterCache cache(3 * 4 * 100);  // three drawings of 10 × 10 pixels
    const auto a = cache.newOwner(), b = cache.newOwner();
    cache.store(a, 10, 10, square(10));
    cache.store(b, 10, 10, square(10));
    cache.store(a, 20, 20, square(10));
    ASSERT_TRUE(cache.find(a, 10, 10));  // drawn again: now the most recent
    cache.store(b, 30, 30, square(10));
    EXPECT_EQ(cache.totalCost(), 3u * 400);
    EXPECT_TRUE(cache.find(a, 10, 10));
    EXPECT_FALSE(cache.find(b, 10, 10));  // the least recently drawn went
    EXPECT_TRUE(cache.find(a, 20, 20));
    EXPECT_TRUE(cache.find(b, 30, 30));

    // One dearer than the whole limit is not kept, and pushes nothing out.
    cache.store(b, 40, 40, square(40));
    EXPECT_FALSE(cache.find(b, 40, 40));
    EXPECT_EQ(cache.totalCost(), 3u * 400);

    cache.forget(a);
    EXPECT_FALSE(cache.find(a, 10, 10));
    EXPECT_FALSE(cache.find(a, 20, 20));
    EXPECT_TRUE(cache.find(b, 30, 30));
    EXPECT_EQ(cache.totalCost(), 400u);
}

// Owners of one picture are images of the same document source: the same pixels at each size.
TEST(VectorRasterCache, OwnersOfOnePictureFindEachOthersDrawingsAndKeepThemAsTheirOwn) {
    VectorRasterCache cache(3 * 4 * 100);  // three drawings of 10 × 10 pixels
    constexpr std::uint64_t picture = 7, otherPicture = 8;
    const auto a = cache.newOwner(picture), b = cache.newOwner(picture);
    const auto other = cache.newOwner(otherPicture), alone = cache.newOwner();
    const CGImage drawing = square(10);
    cache.store(a, 10, 10, drawing);
    cache.store(a, 4, 4, square(4));
    for (const auto stranger : {other, alone}) {
        EXPECT_FALSE(cache.find(stranger, 10, 10));
        EXPECT_FALSE(cache.largestLike(stranger, 20, 20));
    }
    ASSERT_TRUE(cache.largestLike(b, 20, 20));
    EXPECT_EQ(cache.largestLike(b, 20, 20)->impl(), drawing.impl()) << "the largest of the picture's";
    ASSERT_TRUE(cache.find(b, 10, 10));
    EXPECT_EQ(cache.find(b, 10, 10)->impl(), drawing.impl());

    // Found by both, its pixels are held once: two more drawings still fit beside it.
    EXPECT_EQ(cache.totalCost(), 400u + 64u);
    cache.forget(a);
    cache.store(other, 10, 10, square(10));
    cache.store(other, 11, 11, square(10));
    EXPECT_EQ(cache.totalCost(), 3u * 400);
    ASSERT_TRUE(cache.find(b, 10, 10)) << "kept as the finder's own, it stays when the first goes";
    EXPECT_EQ(cache.find(b, 10, 10)->impl(), drawing.impl());
    EXPECT_FALSE(cache.find(b, 4, 4)) << "the first's other drawings went with it";
    EXPECT_TRUE(cache.find(other, 10, 10));

    cache.forget(b);
    const auto later = cache.newOwner(picture);
    EXPECT_FALSE(cache.largestLike(later, 10, 10)) << "nothing is left of the picture's owners gone";
    EXPECT_EQ(cache.totalCost(), 2u * 400);
}

TEST(VectorRasterCache, LentPixelsStandInWhileHeldElsewhereAndAreNeverFoundAtTheirSize) {
    VectorRasterCache cache(4 * 100);
    constexpr std::uint64_t picture = 7;
    const auto shown = cache.newOwner(picture), other = cache.newOwner(picture);
    auto thumbnail = std::make_optional(square(20));
    cache.lend(shown, 20, 20, *thumbnail);
    cache.store(other, 10, 10, square(10));
    ASSERT_TRUE(cache.largestLike(other, 40, 40));
    EXPECT_EQ(cache.largestLike(other, 40, 40)->impl(), thumbnail->impl());
    EXPECT_FALSE(cache.find(other, 20, 20)) << "lent pixels may be drawn another way";
    EXPECT_EQ(cache.totalCost(), 400u) << "nor are they held here";
    cache.removeAll();
    EXPECT_TRUE(cache.largestLike(other, 40, 40)) << "what is held elsewhere stays lent";

    thumbnail.reset();
    EXPECT_FALSE(cache.largestLike(other, 40, 40)) << "let go everywhere, they are gone";
    const CGImage again = square(20);
    cache.lend(shown, 20, 20, again);
    cache.forget(shown);
    EXPECT_FALSE(cache.largestLike(other, 40, 40));
}

TEST(VectorRasterCache, AVectorImageDrawsTheSameFromItsKeptDrawingAndItsDrawingsGoWithIt) {
    auto& shared = VectorRasterCache::shared();
    shared.removeAll();
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
        "<circle cx='5' cy='5' r='4' fill='#3060c0'/></svg>";
    auto draw = [](const UIImage& image) {
        auto context = CGContext::bitmap(30, 30, 3);
        image.draw(*context, {0, 0, 10, 10});
        return *std::move(*context).takeImage();
    };
    {
        auto image = UIImage::fromData(foundation::Data(svg.begin(), svg.end()));
        ASSERT_TRUE(image);
        const CGImage first = draw(*image);
        EXPECT_GT(shared.totalCost(), 0u);
        const CGImage again = draw(*image);  // from the kept drawing
        for (std::size_t y = 0; y < 30; y += 3)
            for (std::size_t x = 0; x < 30; x += 3) EXPECT_EQ(first.pixel(x, y), again.pixel(x, y));
    }
    EXPECT_EQ(shared.totalCost(), 0u);
}

// A picture drawn far larger than the target shows (a square cover filling a narrow screen by
// its height) whose whole raster is too dear to keep is rasterised only where it shows: the
// same picture as the whole raster gives there, shapes on the same pixels (a gradient, worked
// out from other pixel coordinates, may round a step apart).
TEST(VectorRasterCache, AVectorDrawnBeyondTheTargetDrawsTheSamePixelsWhereItShows) {
    auto& shared = VectorRasterCache::shared();
    shared.removeAll();
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='60'>"
        "<defs><linearGradient id='g' x2='1' y2='1'><stop offset='0' stop-color='#102040'/>"
        "<stop offset='1' stop-color='#80a0f0'/></linearGradient></defs>"
        "<rect width='60' height='60' fill='url(#g)'/><circle cx='31' cy='29' r='17.3' fill='#fff' "
        "fill-opacity='0.6'/><path d='M0 50 Q30 40 60 52 V60 H0 Z' fill='#204' /></svg>";
    auto image = UIImage::fromData(foundation::Data(svg.begin(), svg.end()));
    ASSERT_TRUE(image);
    // 26.6 MB as a whole raster: beyond the cache's limit (a whole number of the picture's units).
    constexpr std::size_t side = 2580;
    static_assert(side * side * 4 > VectorRasterCache::defaultCostLimit);
    auto whole = CGContext::bitmap(side, side);
    image->draw(*whole, {0, 0, double(side), double(side)});
    const CGImage reference = *std::move(*whole).takeImage();

    constexpr std::size_t width = 700, offset = 650;
    auto narrow = CGContext::bitmap(width, side);
    image->draw(*narrow, {-double(offset), 0, double(side), double(side)});
    const CGImage part = *std::move(*narrow).takeImage();
    constexpr double step = 1.0 / 255;
    for (std::size_t y = 0; y < side; y += 7)
        for (std::size_t x = 0; x < width; x += 5) {
            const auto got = part.pixel(x, y), expected = reference.pixel(x + offset, y);
            for (auto [a, b] : {std::pair{got.red, expected.red},
                                {got.green, expected.green},
                                {got.blue, expected.blue},
                                {got.alpha, expected.alpha}})
                ASSERT_LE(std::abs(a - b), step * 1.01) << x << "," << y;
        }
    EXPECT_EQ(shared.totalCost(), 0u);  // neither was kept
}

}  // namespace
