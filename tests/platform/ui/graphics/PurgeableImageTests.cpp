// Purgeable pictures: their decoded pixels are held only by one shared budget, let go when it
// is full or emptied, and decoded again when the picture is drawn next, the same as before.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/Data.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIImage.hpp"
#include "ui/VectorRasterCache.hpp"

using namespace ui;

namespace {

// A 12 × 8 pixel picture at scale 2, each pixel a different colour.
CGImage gradientBitmap() {
    auto context = CGContext::bitmap(12, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            // x runs 0 to 11 and y 0 to 7, so red and green each span 0 to 1. Neighbours in a row
            // differ by 1/11 in red, about 23 of 255 levels, so a shifted or flipped picture can't
            // pass for the right one.
            context->setFillColor(UIColor(x / 11.0, y / 7.0, 0.5, 1));
            context->fill({double(x), double(y), 1, 1});
        }
    return *std::move(*context).takeImage();
}

CGImage drawn(const UIImage& image) {
    // Six by four points at scale 2 cover exactly 12 × 8 pixels, one for each pixel of the
    // picture, so results can be compared exactly.
    auto context = CGContext::bitmap(12, 8, 2);
    image.draw(*context, {0, 0, 6, 4});
    return *std::move(*context).takeImage();
}

void expectSamePixels(const CGImage& a, const CGImage& b) {
    // A failed ASSERT leaves only this helper, but that is enough to keep the loops from reading b
    // outside its size.
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    for (std::size_t y = 0; y < a.height(); ++y)
        for (std::size_t x = 0; x < a.width(); ++x) EXPECT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
}

struct PurgeableImageTest : ::testing::Test {
    // The budget is shared by the whole process, so it is emptied on both sides of each test.
    // Otherwise pixels left by another test would count in totalCost().
    void SetUp() override { VectorRasterCache::decodedImages().removeAll(); }
    void TearDown() override { VectorRasterCache::decodedImages().removeAll(); }

    // Counts runs of the decoder only; the bitmap the picture is first made with doesn't add to
    // it. The decoder captures this, so the pictures must not outlive the fixture.
    int decodes = 0;
    UIImage purgeable() {
        return UIImage(gradientBitmap(), 2).purgeable([this]() -> std::optional<CGImage> {
            ++decodes;
            return gradientBitmap();
        });
    }
};

TEST_F(PurgeableImageTest, DrawsTheSameOnceItsPixelsWereLetGoAndDecodesThemOnlyWhenGone) {
    const UIImage plain(gradientBitmap(), 2);
    const UIImage image = purgeable();
    EXPECT_EQ(image.size(), plain.size());
    EXPECT_EQ(image.scale(), 2);
    EXPECT_FALSE(image.isEmpty());
    EXPECT_GT(VectorRasterCache::decodedImages().totalCost(), 0u);

    const CGImage expected = drawn(plain);
    expectSamePixels(drawn(image), expected);  // from the pixels it was made with
    EXPECT_EQ(decodes, 0);

    VectorRasterCache::decodedImages().removeAll();  // the budget lets go
    expectSamePixels(drawn(image), expected);
    EXPECT_EQ(decodes, 1);
    expectSamePixels(drawn(image), expected);  // held again
    EXPECT_EQ(decodes, 1);

    // A copy shares the pixels; with a tint it still draws from them.
    const UIImage tinted = image.withTintColor(UIColor::white());
    // The count stands at 1 here. The tinted copy's request decodes once, and the original then
    // finds those pixels, giving 2; separate pixels for each would give 3.
    VectorRasterCache::decodedImages().removeAll();
    EXPECT_TRUE(tinted.cgImage());
    EXPECT_TRUE(image.cgImage());
    EXPECT_EQ(decodes, 2);
}

TEST_F(PurgeableImageTest, PixelsSomeoneStillHoldsAreFoundAgainNotDecodedTwice) {
    const UIImage image = purgeable();
    const auto held = image.cgImage();  // as a layer's contents hold them
    ASSERT_TRUE(held);
    VectorRasterCache::decodedImages().removeAll();
    EXPECT_EQ(image.cgImage(), held);
    EXPECT_EQ(decodes, 0);
}

TEST_F(PurgeableImageTest, ItsPixelsGoWithTheLastCopyOfThePicture) {
    { const UIImage image = purgeable(); }
    // Nothing empties the budget here, so the cost can fall to zero only because the picture's end
    // withdrew its pixels.
    EXPECT_EQ(VectorRasterCache::decodedImages().totalCost(), 0u);
}

TEST_F(PurgeableImageTest, AFailedDecodeDrawsNothingAndTheNextDrawTriesAgain) {
    bool fails = true;
    // fails is captured by reference, so changing it later changes what this same picture's
    // decoder returns.
    const UIImage image = UIImage(gradientBitmap(), 2).purgeable([&]() -> std::optional<CGImage> {
        if (fails) return std::nullopt;
        return gradientBitmap();
    });
    // Without this the picture would draw from its first pixels and never reach the failing
    // decoder.
    VectorRasterCache::decodedImages().removeAll();
    EXPECT_FALSE(image.cgImage());
    EXPECT_FALSE(image.isEmpty());  // still a picture of its size
    expectSamePixels(drawn(image), *CGImage::blank(12, 8));
    fails = false;
    expectSamePixels(drawn(image), drawn(UIImage(gradientBitmap(), 2)));
}

TEST_F(PurgeableImageTest, PicturesThatCannotOrNeedNotBeDecodedAgainAreReturnedAsTheyAre) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>";
    const auto vector = UIImage::fromData(foundation::Data(svg.begin(), svg.end()));
    ASSERT_TRUE(vector);
    // At 4 bytes a pixel, the added 1 takes the square just past the limit. With a limit of 400,
    // the root of 100 is 10, side is 11, and 11 × 11 × 4 = 484.
    const auto side = std::size_t(std::sqrt(double(VectorRasterCache::decodedImagesCostLimit) / 4)) + 1;
    const struct {
        const char* what;
        UIImage image;
    } cases[] = {
        {"a vector", *vector},
        {"an empty image", UIImage()},
        {"a resizable bitmap", UIImage(gradientBitmap(), 2).resizableImage({1, 1, 1, 1})},
        {"a bitmap dearer than the whole budget", UIImage(*CGImage::blank(side, side))},
    };
    for (const auto& c : cases) {
        const UIImage result = c.image.purgeable([this]() -> std::optional<CGImage> {
            ++decodes;
            return gradientBitmap();
        });
        EXPECT_EQ(result, c.image) << c.what;
    }
    EXPECT_EQ(VectorRasterCache::decodedImages().totalCost(), 0u);
}

}  // namespace
