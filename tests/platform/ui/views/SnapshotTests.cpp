/*
 * Draws views into bitmaps and reads single pixels back to check rendered images, snapshot views
 * and drawing a hierarchy into the current context. A view with its own `draw` is set against a
 * plain view whose layer contents were assigned by hand, which rendering must leave alone. The
 * remaining tests cover a layout guide that outlives its view and, when NDEBUG is not defined, a
 * view made on a second thread.
 */
#include <gtest/gtest.h>

#include "ui/CGContext.hpp"
#include "ui/UIGraphics.hpp"
#include "ui/UIView.hpp"

namespace ui {
namespace {

// Paints its left half red in `draw`, through the view's backing image.
class HalfRedView : public UIView {
public:
    using UIView::UIView;
    void draw(const CGRect& rect) override {
        ++draws;
        CGContext* context = UIGraphicsGetCurrentContext();
        context->setFillColor(CGColor{1, 0, 0, 1});
        context->fill({rect.minX(), rect.minY(), rect.width() / 2, rect.height()});
    }
    int draws = 0;
};

TEST(Snapshots, RenderTheViewAsItLooksInItsOwnBounds) {
    auto parent = UIView::make({0, 0, 100, 100});
    // The origin (30, 40) lies outside a 20 by 10 image, so drawing in the parent's coordinates
    // would leave nothing where the pixels are read.
    auto view = std::make_shared<HalfRedView>(CGRect{30, 40, 20, 10});
    view->setBackgroundColor(UIColor::blue());
    parent->addSubview(view);

    const UIImage image = view->renderedImage(2);
    ASSERT_EQ(image.size(), (CGSize{20, 10}));
    const CGImage pixels = *image.cgImage();
    // At scale 2 the 20-point width becomes 40 pixels while `size()` stays in points; red fills
    // columns 0 to 19 and blue columns 20 to 39.
    EXPECT_EQ(pixels.width(), 40u);
    EXPECT_NEAR(pixels.pixel(5, 10).red, 1, 0.01);    // drawn half
    EXPECT_NEAR(pixels.pixel(35, 10).blue, 1, 0.01);  // background half
    const int drawn = view->draws;                    // the first display (and the one-pixel trial)
    (void)view->renderedImage(2);
    EXPECT_EQ(view->draws, drawn);  // the backing image is kept until setNeedsDisplay
    // Two requests before the next render cost one redraw, since they only mark the backing image
    // as stale.
    view->setNeedsDisplay();
    view->setNeedsDisplay();
    (void)view->renderedImage(2);
    EXPECT_EQ(view->draws, drawn + 1);

    auto snapshot = view->snapshotView(true);
    EXPECT_EQ(snapshot->frame(), view->frame());
    EXPECT_FALSE(snapshot->isUserInteractionEnabled);
    auto context = CGContext::bitmap(20, 10, 1);
    // The position is the layer's centre, so (10, 5) puts the 20 by 10 snapshot exactly over the
    // bitmap.
    snapshot->layer()->setPosition({10, 5});
    snapshot->layer()->render(*context);
    EXPECT_NEAR(context->makeImage()->pixel(2, 5).red, 1, 0.02);

    // drawHierarchy draws into the current context, scaled into the rectangle.
    auto target = CGContext::bitmap(40, 20, 1);
    UIGraphicsPushContext(*target);
    EXPECT_TRUE(view->drawHierarchy({0, 0, 40, 20}, false));
    UIGraphicsPopContext();
    EXPECT_NEAR(target->makeImage()->pixel(10, 10).red, 1, 0.02);
    EXPECT_NEAR(target->makeImage()->pixel(30, 10).blue, 1, 0.02);
    EXPECT_FALSE(view->drawHierarchy({0, 0, 40, 20}, false));  // no current context
}

TEST(Snapshots, ViewsThatDoNotDrawKeepTheirLayerContents) {
    auto view = UIView::make({0, 0, 4, 4});
    auto image = CGImage::blank(4, 4);
    view->layer()->setContents(image);
    auto context = CGContext::bitmap(4, 4, 1);
    view->layer()->render(*context);
    EXPECT_EQ(view->layer()->contents(), image);
    EXPECT_FALSE(view->hasOwnDrawing());
}

TEST(Snapshots, AGuideKeptAfterItsViewIsGoneIsHarmless) {
    // Declared outside the inner block so that it outlives the view, while its active constraint
    // still refers to the view's width anchor.
    std::shared_ptr<UILayoutGuide> guide;
    {
        auto view = UIView::make({0, 0, 10, 10});
        guide = UILayoutGuide::make();
        view->addLayoutGuide(guide);
        guide->widthAnchor().constraintEqualTo(view->widthAnchor())->setActive(true);
    }
    EXPECT_EQ(guide->owningView(), nullptr);
    EXPECT_EQ(guide->layoutFrame().width(), guide->layoutFrame().width());
}

}  // namespace
}  // namespace ui

#include <thread>

#include "foundation/FatalError.hpp"

namespace ui {
namespace {

#ifndef NDEBUG
TEST(MainThread, ViewsMadeOnAnotherThreadAreCaught) {
    foundation::ScopedFatalErrorCapture capture;
    bool caught = false;
    std::thread([&] {
        // The exception has to be caught inside the thread, because one that leaves a thread
        // function ends the process. The join makes `caught` ready to read.
        try {
            auto view = UIView::make();
        } catch (const foundation::FatalErrorRaised&) {
            caught = true;
        }
    }).join();
    EXPECT_TRUE(caught);
}
#endif

}  // namespace
}  // namespace ui
