// An image view's layer shows a picture that fills its bounds pixel for pixel as it is, without
// painting a copy of it, and paints every other picture as before: either way its contents hold
// the pixels the view's drawing gives. In a frame that draws a large vector picture off the main
// thread, the layer shows the stand-in as it is, scaled onto its bounds, until the picture is kept.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/Data.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CGContext.hpp"
#include "ui/DeferredVectorDrawing.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/VectorRasterCache.hpp"

namespace {

using namespace ui;

// Pixels per point for both the layers under test and the reference bitmaps, so that the two can
// be compared byte for byte. A frame of 200 x 100 points takes 600 x 300 pixels, exactly the size
// of the gradient below.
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
            // The third byte tells apart columns of a row whose first byte has wrapped round: x =
            // 0 and x = 256 both store 0 in the first byte, but at y = 0 the third holds 0 for one
            // and 85 for the other.
            pixel[2] = std::uint8_t(x / 3 + y);
            pixel[3] = 255;
        }
    return *CGImage::create(width, height, width * 4, data.data());
}

const std::string vectorDocument =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
    "<rect width='200' height='100' fill='#203060'/>"
    "<circle cx='70' cy='50' r='40' fill='#f0e0a0' fill-opacity='0.7'/></svg>";

// Parses the document anew at each call. A test that must later ask the very image it showed for
// its pixels keeps the result in a local instead of calling this twice.
UIImage vectorPicture() {
    return *UIImage::fromData(foundation::Data(vectorDocument.begin(), vectorDocument.end()));
}

// Compares bytes, where == on two CGImages tells whether they are the same image: a kept drawing
// and a painted copy can be unequal by == and still pass here. Sizes and row lengths are compared
// first, so memcmp stays within both buffers.
bool samePixels(const CGImage& a, const CGImage& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.bytesPerRow() != b.bytesPerRow())
        return false;
    return std::memcmp(a.data(), b.data(), a.bytesPerRow() * a.height()) == 0;
}

// What the view's own drawing paints into its backing bitmap.
CGImage drawnBacking(UIImageView& view) {
    // Rounds each side up to whole pixels: 200.1 points times 3 is 600.3, which needs a bitmap 601
    // pixels wide.
    const CGSize size = view.bounds().size;
    auto context = CGContext::bitmap(std::size_t(std::ceil(size.width * scale)),
                                     std::size_t(std::ceil(size.height * scale)), scale);
    // Calls the view's drawing directly, past the layer's choice of contents, which makes the
    // result an independent reference for what the layer should show.
    view.drawLayer(*context);
    return *std::move(*context).takeImage();
}

// The frame is set after make because a view made from an image starts at that image's size. The
// contents scale is set by hand since most of these views never join a window.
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
    // The picture measures 200 x 100 points, so in the first three cases each mode places it at
    // the origin unscaled. The others each break one condition: a square frame crops it to 300 of
    // its 600 columns, 150 x 75 points shrinks it, 200.1 points ends between pixels, 220 points
    // leaves 10 empty on either side, and a template or tint changes its colours.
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
        // Equality with the source image shows whether the layer took it without painting; the
        // comparison after it must hold in both outcomes.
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

    // Nothing about the view changes between these two displays, so equal contents mean that the
    // layer took the same kept image twice instead of painting again.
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
    // The cache is shared by the whole process and may already hold drawings of other tests, so
    // the cost is compared with its value here and not with zero.
    const auto before = VectorRasterCache::shared().totalCost();
    auto view = imageView(vectorPicture(), {0, 0, 200, 100}, UIViewContentMode::scaleToFill);
    window->addSubview(view);
    EXPECT_EQ(VectorRasterCache::shared().totalCost(), before)
        << "an image view needs no trial drawing to know that it draws";
    view->layer()->display();
    EXPECT_GT(VectorRasterCache::shared().totalCost(), before);
}

// Holds the drawing thread while a test looks at what a frame shows before its drawings end.
struct HeldWorker {
    HeldWorker() {
        // Finishes drawings left by earlier tests before holding the thread; otherwise they would
        // still be waiting and would add to the pending count.
        DeferredVectorDrawing::settle();
        DeferredVectorDrawing::holdWorker(true);
    }
    // Lets the thread go even when a failed ASSERT leaves the test early. After an explicit
    // release this merely clears the hold a second time.
    ~HeldWorker() { release(); }
    void release() { DeferredVectorDrawing::holdWorker(false); }
};

// The layer displayed as the host displays it in a frame.
void displayInFrame(UIImageView& view) {
    // The display counts as part of a frame while this object lives, so it must stay a named local
    // that outlasts the call below.
    const DeferredVectorDrawing::FrameScope frame;
    view.layer()->displayIfNeeded();
}

TEST(ImageViewContents, AVectorPictureWaitingForItsDrawingShowsItsStandInAsTheContentsThenTheDrawing) {
    testsupport::ManualTime time;
    VectorRasterCache::shared().removeAll();
    const auto picture = vectorPicture();
    auto view = imageView(picture, {0, 0, 400, 200}, UIViewContentMode::scaleToFill);  // 1200 x 600 pixels
    HeldWorker held;
    view->layer()->setNeedsDisplay();
    displayInFrame(*view);
    const auto standIn = view->layer()->contents();
    ASSERT_TRUE(standIn);
    EXPECT_LT(standIn->width() * standIn->height(), 1200u * 600) << "no backing store of the full size";
    EXPECT_NEAR(double(standIn->width()) / double(standIn->height()), 2.0, 0.01)
        << "the picture's proportions";
    EXPECT_EQ(DeferredVectorDrawing::pending(), 1u);

    // The hold has to end before settle, because the waiting drawing cannot run while its thread
    // is held.
    held.release();
    DeferredVectorDrawing::settle();
    EXPECT_TRUE(view->layer()->needsDisplay()) << "asked to display again once the drawing is kept";
    displayInFrame(*view);
    const auto sharp = view->layer()->contents();
    ASSERT_TRUE(sharp);
    // Asks in pixels, not points: 400 x 200 points at scale 3.
    const auto kept = picture.pixelsFilling(1200, 600);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(*sharp == *kept) << "the kept drawing itself";
    // A fresh view drawn outside any frame paints the full drawing straight away, which gives the
    // reference for the deferred one.
    auto again = imageView(vectorPicture(), {0, 0, 400, 200}, UIViewContentMode::scaleToFill);
    EXPECT_TRUE(samePixels(*sharp, drawnBacking(*again))) << "as the picture drawn at once";
}

TEST(ImageViewContents, OtherPicturesWaitingOrNotArePaintedIntoAFullBacking) {
    testsupport::ManualTime time;
    VectorRasterCache::shared().removeAll();
    struct Case {
        const char* name;
        UIImage image;
        CGRect frame;
        bool inFrame;
        CALayerContentsGravity gravity;
    };
    const UIImage bitmap(gradientPixels(), 1);  // 600 x 300 pixels shown on 1200 x 600
    const Case cases[] = {
        {"outside a frame", vectorPicture(), {0, 0, 400, 200}, false, CALayerContentsGravity::resize},
        {"a layer placing its contents by their size",
         vectorPicture(),
         {0, 0, 400, 200},
         true,
         CALayerContentsGravity::center},
        {"tinted",
         vectorPicture().withTintColor(UIColor(0.2, 0.6, 0.3, 1)),
         {0, 0, 400, 200},
         true,
         CALayerContentsGravity::resize},
        {"too large to be kept", vectorPicture(), {0, 0, 1500, 750}, true, CALayerContentsGravity::resize},
        {"a bitmap", bitmap, {0, 0, 400, 200}, true, CALayerContentsGravity::resize},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so that drawings queued by the one before are finished first
        // and the thread is held again while this one displays.
        HeldWorker held;
        auto view = imageView(c.image, c.frame, UIViewContentMode::scaleToFill);
        view->layer()->setContentsGravity(c.gravity);
        view->layer()->setNeedsDisplay();
        if (c.inFrame)
            displayInFrame(*view);
        else
            view->layer()->displayIfNeeded();
        const auto contents = view->layer()->contents();
        ASSERT_TRUE(contents) << c.name;
        EXPECT_EQ(contents->width(), std::size_t(c.frame.width() * scale)) << c.name;
        EXPECT_EQ(contents->height(), std::size_t(c.frame.height() * scale)) << c.name;
    }
    DeferredVectorDrawing::settle();
}

}  // namespace
