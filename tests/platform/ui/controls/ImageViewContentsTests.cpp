// An image view's layer shows a picture that fills its bounds pixel for pixel as it is, without
// painting a copy of it, and paints every other picture as before: either way its contents hold
// the pixels the view's drawing gives.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/Data.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/VectorRasterCache.hpp"

namespace {

using namespace ui;

constexpr CGFloat scale = 3;

// 600 × 300 pixels, every one a different colour, so that a moved or scaled copy shows.
CGImage gradientPixels() {
    constexpr std::size_t width = 600, height = 300;
    std::vector<std::uint8_t> data(width * height * 4);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x) {
            auto* pixel = &data[(y * width + x) * 4];
            pixel[0] = std::uint8_t(x);
            pixel[1] = std::uint8_t(y);
            pixel[2] = std::uint8_t(x / 3 + y);
            pixel[3] = 255;
        }
    return *CGImage::create(width, height, width * 4, data.data());
}

UIImage vectorPicture() {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
        "<rect width='200' height='100' fill='#203060'/>"
        "<circle cx='70' cy='50' r='40' fill='#f0e0a0' fill-opacity='0.7'/></svg>";
    return *UIImage::fromData(foundation::Data(svg.begin(), svg.end()));
}

bool samePixels(const CGImage& a, const CGImage& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.bytesPerRow() != b.bytesPerRow())
        return false;
    return std::memcmp(a.data(), b.data(), a.bytesPerRow() * a.height()) == 0;
}

// What the view's own drawing paints into its backing bitmap.
CGImage drawnBacking(UIImageView& view) {
    const CGSize size = view.bounds().size;
    auto context = CGContext::bitmap(std::size_t(std::ceil(size.width * scale)),
                                     std::size_t(std::ceil(size.height * scale)), scale);
    view.drawLayer(*context);
    return *std::move(*context).takeImage();
}

std::shared_ptr<UIImageView> imageView(const UIImage& image, CGRect frame, UIViewContentMode mode) {
    auto view = UIImageView::make(image);
    view->setFrame(frame);
    view->contentMode = mode;
    view->layer()->setContentsScale(scale);
    return view;
}

TEST(ImageViewContents, APictureFillingTheBoundsPixelForPixelIsShownAsItIs) {
    testsupport::ManualTime time;
    const CGImage pixels = gradientPixels();
    const UIImage picture(pixels, scale);
    struct Case {
        const char* name;
        UIImage image;
        CGRect frame;
        UIViewContentMode mode;
        bool shownAsItIs;
    };
    const Case cases[] = {
        {"filling", picture, {0, 0, 200, 100}, UIViewContentMode::scaleToFill, true},
        {"filling by aspect", picture, {0, 0, 200, 100}, UIViewContentMode::scaleAspectFill, true},
        {"placed by its lower edge", picture, {0, 0, 200, 100}, UIViewContentMode::bottom, true},
        {"cropped by aspect", picture, {0, 0, 100, 100}, UIViewContentMode::scaleAspectFill, false},
        {"scaled down", picture, {0, 0, 150, 75}, UIViewContentMode::scaleToFill, false},
        {"bounds between pixels", picture, {0, 0, 200.1, 100}, UIViewContentMode::scaleToFill, false},
        {"centred in larger bounds", picture, {0, 0, 220, 100}, UIViewContentMode::center, false},
        {"a template",
         picture.withRenderingMode(UIImageRenderingMode::alwaysTemplate),
         {0, 0, 200, 100},
         UIViewContentMode::scaleToFill,
         false},
        {"tinted",
         picture.withTintColor(UIColor(0.2, 0.6, 0.3, 1)),
         {0, 0, 200, 100},
         UIViewContentMode::scaleToFill,
         false},
    };
    for (const auto& c : cases) {
        auto view = imageView(c.image, c.frame, c.mode);
        view->layer()->display();
        const auto contents = view->layer()->contents();
        ASSERT_TRUE(contents) << c.name;
        EXPECT_EQ(*contents == pixels, c.shownAsItIs) << c.name;
        EXPECT_TRUE(samePixels(*contents, drawnBacking(*view))) << c.name;
    }
}

TEST(ImageViewContents, AVectorPictureIsShownFromItsKeptDrawingOnceDrawn) {
    testsupport::ManualTime time;
    auto view = imageView(vectorPicture(), {0, 0, 200, 100}, UIViewContentMode::scaleToFill);
    view->layer()->display();
    const auto first = view->layer()->contents();
    ASSERT_TRUE(first);
    EXPECT_TRUE(samePixels(*first, drawnBacking(*view))) << "drawn the first time";

    view->layer()->display();
    const auto kept = view->layer()->contents();
    view->layer()->display();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(*kept == *first) << "the kept drawing, not the first painted copy";
    EXPECT_TRUE(*view->layer()->contents() == *kept) << "the same kept drawing again";
    EXPECT_TRUE(samePixels(*kept, *first));
}

TEST(ImageViewContents, ShowingAVectorPictureDrawsNothingBeforeItsLayerDisplays) {
    testsupport::ManualTime time;
    auto window = UIWindow::make(CGRect{0, 0, 300, 300});
    const auto before = VectorRasterCache::shared().totalCost();
    auto view = imageView(vectorPicture(), {0, 0, 200, 100}, UIViewContentMode::scaleToFill);
    window->addSubview(view);
    EXPECT_EQ(VectorRasterCache::shared().totalCost(), before)
        << "an image view needs no trial drawing to know that it draws";
    view->layer()->display();
    EXPECT_GT(VectorRasterCache::shared().totalCost(), before);
}

}  // namespace
