// The host's frames show a stand-in for a large vector picture not drawn yet and the sharp
// picture a frame after it is ready; its snapshots wait for it, so they never show a stand-in.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "foundation/Data.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CGContext.hpp"
#include "ui/DeferredVectorDrawing.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"
#include "ui/VectorRasterCache.hpp"

namespace {

using namespace ui;

constexpr CGFloat points = 200;
constexpr CGFloat scale = 3;

std::shared_ptr<UIScreen> squareScreen() {
    UIScreenConfiguration square;
    square.size = {points, points};
    square.scale = scale;
    square.safeAreaInsets = {};
    return UIScreen::make(square);
}

// Stripes one point wide over the whole screen: a smaller drawing scaled up blurs them.
UIImage stripes() {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='200'>"
        "<defs><pattern id='p' width='2' height='200' patternUnits='userSpaceOnUse'>"
        "<rect width='1' height='200' fill='#f0e0a0'/></pattern></defs>"
        "<rect width='200' height='200' fill='#203060'/><rect width='200' height='200' "
        "fill='url(#p)'/></svg>";
    return *UIImage::fromData(foundation::Data(svg.begin(), svg.end()));
}

// Translucent circles, far dearer to draw than the stripes: drawn first, under them, it keeps
// the drawing thread busy while a test looks at what waits behind it. A small drawing of it is
// at hand, so the frame draws no stand-in of it.
UIImage busyPicture() {
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='200'>";
    for (int i = 0; i < 600; ++i)
        svg += "<circle cx='" + std::to_string(i) + "' cy='" + std::to_string((i * 37) % 200) +
               "' r='90' fill='#406080' fill-opacity='0.05'/>";
    svg += "</svg>";
    auto busy = *UIImage::fromData(foundation::Data(svg.begin(), svg.end()));
    constexpr std::size_t standIn = 362;
    auto context = CGContext::bitmap(standIn, standIn, 1);
    busy.draw(*context, {0, 0, standIn, standIn});
    return busy;
}

// The picture drawn at once, as the screen shows it.
CGImage sharpStripes() {
    auto context = CGContext::bitmap(std::size_t(points * scale), std::size_t(points * scale), scale);
    stripes().draw(*context, {0, 0, points, points});
    return *std::move(*context).takeImage();
}

bool samePixels(const CGImage& a, const CGImage& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.bytesPerRow() != b.bytesPerRow())
        return false;
    return std::memcmp(a.data(), b.data(), a.bytesPerRow() * a.height()) == 0;
}

struct HostVectorDrawing : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIApplication> app =
        std::make_shared<UIApplication>(squareScreen(), [](const foundation::URL&) { return false; });
    std::shared_ptr<HeadlessHost> host = HeadlessHost::make(app);
    std::shared_ptr<UIWindow> window = UIWindow::make();
    const CGImage sharp = sharpStripes();
    UIImage busy = busyPicture();
    UIImage striped = stripes();
    std::shared_ptr<UIImageView> stripedView;

    // The drawing thread is held until the test has looked at the first frame: on a busy
    // machine it could otherwise finish both pictures before the test looks.
    void SetUp() override {
        DeferredVectorDrawing::settle();
        DeferredVectorDrawing::holdWorker(true);
        for (const auto& image : {busy, striped}) {
            stripedView = UIImageView::make(image);
            stripedView->setFrame({0, 0, points, points});
            window->addSubview(stripedView);
        }
        app->windowScene()->makeKeyAndVisible(window);
        host->start();
        time.runUntilIdle();
    }
    void TearDown() override { DeferredVectorDrawing::holdWorker(false); }
};

TEST_F(HostVectorDrawing, AFrameShowsAStandInAndTheNextFrameTheSharpPicture) {
    ASSERT_EQ(host->framesPresented(), 1u);
    EXPECT_FALSE(samePixels(*host->lastFrame(), sharp));
    DeferredVectorDrawing::holdWorker(false);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (DeferredVectorDrawing::pending() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    time.run(foundation::seconds(Host::frameInterval));
    EXPECT_EQ(host->framesPresented(), 2u) << "the picture's arrival is a change to draw";
    EXPECT_TRUE(samePixels(*host->lastFrame(), sharp));
}

// The largest difference of one colour channel between two images of one size, in levels.
int largestDifference(const CGImage& a, const CGImage& b) {
    int largest = 0;
    for (std::size_t y = 0; y < a.height(); ++y) {
        const auto* rowA = a.data() + y * a.bytesPerRow();
        const auto* rowB = b.data() + y * b.bytesPerRow();
        for (std::size_t i = 0; i < a.width() * 4; ++i)
            largest = std::max(largest, std::abs(rowA[i] - rowB[i]));
    }
    return largest;
}

TEST_F(HostVectorDrawing, TheStandInIsTheLayersContentsScaledAsIfPaintedIntoItsBacking) {
    const auto device = std::size_t(points * scale);
    const auto standIn = stripedView->layer()->contents();
    ASSERT_TRUE(standIn);
    EXPECT_LT(standIn->width(), device) << "no backing store of the full size";
    // What the view painted before: the same stand-in scaled into a backing store.
    auto backing = CGContext::bitmap(device, device, scale);
    {
        const DeferredVectorDrawing::FrameScope frame;
        const DeferredVectorDrawing::Requester requester(stripedView, [](const std::shared_ptr<void>&) {});
        striped.draw(*backing, {0, 0, points, points});
    }
    const auto painted = *std::move(*backing).takeImage();
    const auto frame = host->lastFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), device);
    EXPECT_LE(largestDifference(*frame, painted), 1) << "scaled once by the compositor instead";

    DeferredVectorDrawing::holdWorker(false);
    DeferredVectorDrawing::settle();
    time.run(foundation::seconds(Host::frameInterval));
    const auto sharpContents = stripedView->layer()->contents();
    ASSERT_TRUE(sharpContents);
    const auto kept = striped.pixelsFilling(device, device);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(*sharpContents == *kept) << "the kept drawing itself";
    EXPECT_TRUE(samePixels(*host->lastFrame(), sharp));
}

TEST_F(HostVectorDrawing, ASnapshotWaitsForPicturesBeingDrawn) {
    ASSERT_GT(DeferredVectorDrawing::pending(), 0u);
    DeferredVectorDrawing::holdWorker(false);
    const auto snapshot = host->snapshot();
    ASSERT_TRUE(snapshot);
    EXPECT_TRUE(samePixels(*snapshot, sharp));
}

}  // namespace
