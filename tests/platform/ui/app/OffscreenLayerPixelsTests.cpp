// What a window keeps of layers it no longer shows: a view's drawing goes once the view has been
// off screen for a few frames and comes back, the same, when it shows again; what is on screen,
// contents given from outside and a drawing made for another size than the layer's now stay.

#include <gtest/gtest.h>

#include "testsupport/ManualTime.hpp"
#include "ui/CALayer.hpp"
#include "ui/CGContext.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/OffscreenLayerPixels.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIGraphics.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace ui;

// A view that fills itself with blue and counts its drawings.
class DrawingView : public UIView {
public:
    DrawingView() : UIView(CGRect{0, 0, 2, 2}) {}
    int drawings = 0;
    void draw(const CGRect& rect) override {
        ++drawings;
        CGContext* context = UIGraphicsGetCurrentContext();
        context->setFillColor(CGColor{0, 0, 1, 1});
        context->fill(rect);
    }
};

struct OffscreenPixels : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIApplication> app = std::make_shared<UIApplication>(
        [] {
            UIScreenConfiguration tiny;
            tiny.size = {4, 4};
            // The main screen's scale: a view out of every window takes the main screen's traits.
            tiny.scale = UIScreen::main()->scale();
            tiny.safeAreaInsets = {};
            return UIScreen::make(tiny);
        }(),
        [](const foundation::URL&) { return false; });
    std::shared_ptr<HeadlessHost> host = HeadlessHost::make(app);
    std::shared_ptr<UIWindow> window = UIWindow::make();
    std::shared_ptr<DrawingView> view = std::make_shared<DrawingView>();

    void SetUp() override {
        window->setBackgroundColor(UIColor(1, 0, 0, 1));
        app->windowScene()->makeKeyAndVisible(window);
        window->addSubview(view);
    }
    CGImage frame() { return *host->snapshot(); }
    void frames(std::uint64_t count) {
        for (std::uint64_t index = 0; index < count; ++index) frame();
    }
};

TEST_F(OffscreenPixels, AViewOffScreenLetsGoOfItsDrawingAndDrawsItAgainWhenShown) {
    const CGImage before = frame();
    const int drawn = view->drawings;
    ASSERT_TRUE(view->layer()->contents());

    view->removeFromSuperview();
    frame();
    const auto changes = CALayer::changeCount();
    frames(OffscreenLayerPixels::framesKept);
    EXPECT_FALSE(view->layer()->contents());
    EXPECT_EQ(CALayer::changeCount(), changes);  // letting go is no change: no frame is drawn for it

    window->addSubview(view);
    const CGImage after = frame();
    EXPECT_EQ(view->drawings, drawn + 1);
    ASSERT_EQ(before.width(), after.width());
    for (std::size_t y = 0; y < before.height(); ++y)
        for (std::size_t x = 0; x < before.width(); ++x)
            EXPECT_EQ(before.pixel(x, y), after.pixel(x, y)) << x << "," << y;
}

TEST_F(OffscreenPixels, WhatIsShownAndContentsGivenFromOutsideStay) {
    auto given = CALayer::make();
    given->setFrame({0, 0, 1, 1});
    given->setContents(CGImage::blank(2, 2));
    window->layer()->addSublayer(given);
    frame();
    const int drawn = view->drawings;
    given->removeFromSuperlayer();

    // A drawing made for another size (a layer not redrawn as it grew shows it stretched) would
    // not come back the same: it stays.
    auto grown = std::make_shared<DrawingView>();
    window->addSubview(grown);
    frame();
    grown->removeFromSuperview();
    grown->setFrame({0, 0, 3, 3});

    frames(3 * OffscreenLayerPixels::framesKept);
    EXPECT_TRUE(grown->layer()->contents());
    EXPECT_TRUE(view->layer()->contents());
    EXPECT_EQ(view->drawings, drawn);  // on screen all along: never drawn again
    EXPECT_TRUE(given->contents());    // nobody could draw it again
}

}  // namespace
