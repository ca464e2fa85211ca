// Large vector pictures drawn in a frame are drawn off the main thread: a stand-in first, the
// sharp picture once it is kept, one drawing per picture and size, nothing for a picture gone.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Data.hpp"
#include "ui/CGContext.hpp"
#include "ui/DeferredVectorDrawing.hpp"
#include "ui/UIImage.hpp"
#include "ui/VectorRasterCache.hpp"

using namespace ui;

namespace {

// Stripes one point wide: drawn at three pixels a point, a smaller drawing scaled up blurs them.
const std::string stripes =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='200'>"
    "<defs><pattern id='p' width='2' height='200' patternUnits='userSpaceOnUse'>"
    "<rect width='1' height='200' fill='#f0e0a0'/></pattern></defs>"
    "<rect width='200' height='200' fill='#203060'/><rect width='200' height='200' fill='url(#p)'/></svg>";

// Pixels enough to be drawn off the main thread in a frame.
constexpr std::size_t side = 600;
static_assert(side * side > DeferredVectorDrawing::inLinePixels);

// The same stripes in other colours.
const std::string otherStripes =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='200'>"
    "<defs><pattern id='p' width='2' height='200' patternUnits='userSpaceOnUse'>"
    "<rect width='1' height='200' fill='#a0f0e0'/></pattern></defs>"
    "<rect width='200' height='200' fill='#603020'/><rect width='200' height='200' fill='url(#p)'/></svg>";

UIImage picture(const std::string& svg = stripes) {
    return *UIImage::fromData(foundation::Data(svg.begin(), svg.end()));
}

CGImage drawn(const UIImage& image) {
    auto context = CGContext::bitmap(side, side, 3);
    image.draw(*context, {0, 0, side / 3.0, side / 3.0});
    return *std::move(*context).takeImage();
}

// Drawn at once with more pixels than a stand-in drawn in a frame has, and fewer than `side`.
void drawnSmaller(const UIImage& image) {
    constexpr std::size_t smaller = 400;
    static_assert(smaller * smaller > DeferredVectorDrawing::inLinePixels && smaller < side);
    auto context = CGContext::bitmap(smaller, smaller, 1);
    image.draw(*context, {0, 0, double(smaller), double(smaller)});
}

// A view that draws within a frame and counts how often it is asked to draw again.
struct Viewer {
    std::shared_ptr<int> redraws = std::make_shared<int>(0);

    CGImage drawInFrame(const UIImage& image) const {
        const DeferredVectorDrawing::FrameScope frame;
        const DeferredVectorDrawing::Requester requester(
            redraws, [](const std::shared_ptr<void>& who) { ++*static_cast<int*>(who.get()); });
        return drawn(image);
    }
};

bool samePixels(const CGImage& a, const CGImage& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.bytesPerRow() != b.bytesPerRow())
        return false;
    return std::memcmp(a.data(), b.data(), a.bytesPerRow() * a.height()) == 0;
}

// Holds the worker back while a test looks at what a frame shows before its drawings end: a
// worker left running may finish a small drawing before the frame looks for a stand-in.
struct HeldWorker {
    HeldWorker() { DeferredVectorDrawing::holdWorker(true); }
    ~HeldWorker() { release(); }
    void release() { DeferredVectorDrawing::holdWorker(false); }
};

// What a frame shows of the stripes with no other drawing of them at hand: the stand-in it draws
// itself. Every drawing made on the way is let go again.
CGImage ownStandIn() {
    std::optional<CGImage> alone;
    {
        HeldWorker held;
        alone = Viewer().drawInFrame(picture());
    }
    DeferredVectorDrawing::settle();
    VectorRasterCache::shared().removeAll();
    return *std::move(alone);
}

struct DeferredVectorDrawingTest : ::testing::Test {
    void SetUp() override {
        DeferredVectorDrawing::settle();
        VectorRasterCache::shared().removeAll();
    }
};

TEST_F(DeferredVectorDrawingTest, AFrameShowsAStandInUntilTheSharpPictureIsKeptThenTheSharpOne) {
    const CGImage sharp = drawn(picture());  // another picture of the same document, drawn at once
    const auto image = picture();
    Viewer viewer;
    const auto madeBefore = DeferredVectorDrawing::drawingsMade();

    HeldWorker held;
    const CGImage first = viewer.drawInFrame(image);
    EXPECT_FALSE(samePixels(first, sharp)) << "a small drawing scaled up stands in";
    EXPECT_EQ(first.pixel(side / 2, side / 2).alpha, 1) << "the stand-in covers the picture's place";

    held.release();
    DeferredVectorDrawing::settle();
    EXPECT_EQ(DeferredVectorDrawing::pending(), 0u);
    EXPECT_EQ(DeferredVectorDrawing::drawingsMade() - madeBefore, 1u);
    EXPECT_EQ(*viewer.redraws, 1) << "the view is asked to draw again once the picture is kept";
    EXPECT_TRUE(samePixels(viewer.drawInFrame(image), sharp));
    EXPECT_EQ(*viewer.redraws, 1);
}

TEST_F(DeferredVectorDrawingTest, OutsideAFrameAndForSmallPicturesEverythingIsDrawnAtOnce) {
    const CGImage sharp = drawn(picture());
    const auto image = picture();
    Viewer viewer;
    const auto madeBefore = DeferredVectorDrawing::drawingsMade();
    {
        const DeferredVectorDrawing::InLineScope inLine;
        EXPECT_TRUE(samePixels(viewer.drawInFrame(image), sharp))
            << "an image made of a view keeps no stand-in";
    }
    auto context = CGContext::bitmap(300, 300, 1);
    {
        const DeferredVectorDrawing::FrameScope frame;
        const DeferredVectorDrawing::Requester requester(viewer.redraws, [](const std::shared_ptr<void>&) {});
        picture().draw(*context, {0, 0, 300, 300});  // 90 000 pixels: drawn in the frame
    }
    EXPECT_EQ(DeferredVectorDrawing::pending(), 0u);
    DeferredVectorDrawing::settle();
    EXPECT_EQ(DeferredVectorDrawing::drawingsMade(), madeBefore);
    EXPECT_EQ(*viewer.redraws, 0);
}

TEST_F(DeferredVectorDrawingTest, TwoViewsAskingForOneDrawingWaitForTheOne) {
    const auto image = picture();
    Viewer a, b;
    const auto madeBefore = DeferredVectorDrawing::drawingsMade();
    HeldWorker held;
    const CGImage standInA = a.drawInFrame(image);
    const CGImage standInB = b.drawInFrame(image);
    EXPECT_TRUE(samePixels(standInA, standInB)) << "the second view is given the stand-in kept for the first";
    held.release();
    DeferredVectorDrawing::settle();
    EXPECT_EQ(DeferredVectorDrawing::drawingsMade() - madeBefore, 1u) << "one drawing for both";
    EXPECT_EQ(*a.redraws, 1);
    EXPECT_EQ(*b.redraws, 1);
}

TEST_F(DeferredVectorDrawingTest, ADrawingNoLongerWantedIsNeitherMadeNorKept) {
    const auto madeBefore = DeferredVectorDrawing::drawingsMade();
    {
        HeldWorker held;
        // Waiting: a picture that goes, and one whose only view goes.
        auto dropped = std::make_optional(picture());
        const auto orphaned = picture();
        Viewer keeps;
        auto gone = std::make_optional<Viewer>();
        (void)keeps.drawInFrame(*dropped);
        (void)gone->drawInFrame(orphaned);
        dropped.reset();
        gone.reset();
        held.release();
        DeferredVectorDrawing::settle();
        EXPECT_EQ(DeferredVectorDrawing::pending(), 0u);
        EXPECT_EQ(DeferredVectorDrawing::drawingsMade() - madeBefore, 0u) << "neither was made";
        EXPECT_EQ(*keeps.redraws, 0);
    }
    EXPECT_EQ(VectorRasterCache::shared().totalCost(), 0u) << "nothing of them is left in the cache";
}

// A drawing the shared drawings cannot keep would, drawn off the main thread, be thrown away once
// made, and the view asked to draw again would ask for it again without end: it is drawn in the
// frame, as outside one.
TEST_F(DeferredVectorDrawingTest, ADrawingTooLargeToKeepIsDrawnInTheFrame) {
    const CGImage sharp = drawn(picture());
    auto& drawings = VectorRasterCache::shared();
    const std::size_t limit = drawings.costLimit();
    drawings.setCostLimit(side * side * 4 / 2);
    const auto madeBefore = DeferredVectorDrawing::drawingsMade();
    Viewer viewer;
    const auto image = picture();
    EXPECT_TRUE(samePixels(viewer.drawInFrame(image), sharp));
    EXPECT_EQ(DeferredVectorDrawing::pending(), 0u);
    DeferredVectorDrawing::settle();
    drawings.setCostLimit(limit);
    EXPECT_EQ(DeferredVectorDrawing::drawingsMade(), madeBefore) << "nothing drawn off the main thread";
    EXPECT_EQ(*viewer.redraws, 0);
}

// Images parsed from the same bytes and stylesheet draw the same pixels at each size: a new one
// stands in with the drawing another already has instead of drawing one in the frame. Any other
// picture, however alike, never does.
TEST_F(DeferredVectorDrawingTest, ANewImageStandsInWithTheDrawingOfAnImageOfTheSamePicture) {
    const auto heart = [](CGFloat pointSize, UIImageSymbolWeight weight) {
        return [=] { return *UIImage::systemName("heart", {.pointSize = pointSize, .weight = weight}); };
    };
    const auto stripesOf = [](const std::string& svg) { return [&svg] { return picture(svg); }; };
    struct Case {
        const char* name;
        std::function<UIImage()> first, second;
        bool shares;
    };
    const Case cases[] = {
        {"the same bytes", stripesOf(stripes), stripesOf(stripes), true},
        {"other bytes", stripesOf(stripes), stripesOf(otherStripes), false},
        {"the same bytes and stylesheet", heart(20, UIImageSymbolWeight::bold),
         heart(30, UIImageSymbolWeight::bold), true},
        {"the same bytes, another stylesheet", heart(20, UIImageSymbolWeight::thin),
         heart(20, UIImageSymbolWeight::bold), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeldWorker held;
        VectorRasterCache::shared().removeAll();
        const CGImage alone = Viewer().drawInFrame(c.second());  // its own small drawing, scaled
        VectorRasterCache::shared().removeAll();

        const auto first = c.first();
        drawnSmaller(first);
        const CGImage firstStandIn = Viewer().drawInFrame(first);  // its drawing at hand, scaled
        const auto second = c.second();
        const CGImage standIn = Viewer().drawInFrame(second);
        EXPECT_EQ(samePixels(standIn, firstStandIn), c.shares);
        EXPECT_EQ(samePixels(standIn, alone), !c.shares);
        held.release();
        DeferredVectorDrawing::settle();
    }
}

TEST_F(DeferredVectorDrawingTest, AnImageOfTheSameBytesGoneLeavesNoDrawingsToAnother) {
    const CGImage alone = ownStandIn();

    auto first = std::make_optional(picture());
    drawnSmaller(*first);
    const auto second = picture();
    first.reset();
    HeldWorker held;
    EXPECT_TRUE(samePixels(Viewer().drawInFrame(second), alone)) << "the second draws its own stand-in";
}

// The stand-in of another image does not stand for the sharp drawing: that is still made, and
// kept as the second image's own, so it stays once the first image goes.
TEST_F(DeferredVectorDrawingTest, AStandInOfAnotherImageStillLetsTheSharpDrawingBeMadeAndKept) {
    const CGImage sharp = drawn(picture());
    auto first = std::make_optional(picture());
    drawnSmaller(*first);
    const auto second = picture();
    Viewer viewer;
    const auto madeBefore = DeferredVectorDrawing::drawingsMade();
    {
        HeldWorker held;
        EXPECT_FALSE(samePixels(viewer.drawInFrame(second), sharp));
    }
    DeferredVectorDrawing::settle();
    EXPECT_EQ(DeferredVectorDrawing::drawingsMade() - madeBefore, 1u);
    EXPECT_EQ(*viewer.redraws, 1);

    first.reset();
    EXPECT_TRUE(samePixels(viewer.drawInFrame(second), sharp));
    EXPECT_EQ(DeferredVectorDrawing::pending(), 0u) << "found kept, not asked for again";
    EXPECT_EQ(*viewer.redraws, 1);
}

// A thumbnail of a picture is the picture drawn at its pixels: while it is shown, an image of
// the same bytes stands in with it rather than drawing one in the frame.
TEST_F(DeferredVectorDrawingTest, AThumbnailShownStandsInForAnImageOfTheSameBytes) {
    const CGImage alone = ownStandIn();

    // 130 points at three pixels a point: more pixels than a stand-in drawn in a frame has.
    constexpr double thumbnailSide = 130;
    static_assert(thumbnailSide * 3 * thumbnailSide * 3 > DeferredVectorDrawing::inLinePixels);
    auto thumbnail = UIImage::fromData(foundation::Data(stripes.begin(), stripes.end()), 3)
                         ->preparingThumbnail({thumbnailSide, thumbnailSide});
    ASSERT_TRUE(thumbnail);
    VectorRasterCache::shared().removeAll();  // the drawing made for it: only its pixels are left
    const auto image = picture();
    HeldWorker held;
    EXPECT_FALSE(samePixels(Viewer().drawInFrame(image), alone)) << "the thumbnail stands in";
    thumbnail.reset();
    VectorRasterCache::shared().removeAll();
    EXPECT_TRUE(samePixels(Viewer().drawInFrame(picture()), alone)) << "gone, it stands in no more";
}

TEST_F(DeferredVectorDrawingTest, TwoImagesOfTheSameBytesAskingForOneSizeGetOneDrawing) {
    const CGImage sharp = drawn(picture());
    auto first = std::make_optional(picture());
    const auto second = picture();
    Viewer a, b;
    const auto madeBefore = DeferredVectorDrawing::drawingsMade();
    {
        HeldWorker held;
        (void)a.drawInFrame(*first);
        (void)b.drawInFrame(second);
    }
    DeferredVectorDrawing::settle();
    EXPECT_EQ(DeferredVectorDrawing::drawingsMade() - madeBefore, 1u) << "one drawing for both";
    EXPECT_EQ(*a.redraws, 1);
    EXPECT_EQ(*b.redraws, 1);
    first.reset();
    EXPECT_TRUE(samePixels(b.drawInFrame(second), sharp)) << "kept as the second's own";
    EXPECT_EQ(DeferredVectorDrawing::pending(), 0u);
}

}  // namespace
