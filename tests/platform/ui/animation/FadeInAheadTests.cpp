// A layer that waits wholly transparent inside a moving one (a screen's content while its card
// grows) gets ready to fade in over the frames before its fade: its layers draw, then its body is
// painted into the raster the fade is laid over from, one step a frame, so the fade's first frame
// paints nothing new and shows what making the raster then would have shown.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "LayerTreePixels.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CALayer.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIColor.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;

constexpr CGFloat scale = 2;
constexpr CGFloat side = 100;

// A layer whose picture display() makes, as a label's: counted.
class DrawnLayer final : public CALayer {
public:
    int displays = 0;
    void draw(CGContext& context) override {
        ++displays;
        context.setFillColor(UIColor::white().cgColor());
        context.fillEllipse(bounds().insetBy(2, 2));
    }
};

// A column twice the card's height: a background, a drawn layer waiting to draw and a layer
// counting its paintings. It waits transparent, or hidden.
struct Column {
    std::shared_ptr<CALayer> layer = CALayer::make();
    std::shared_ptr<DrawnLayer> drawn = std::make_shared<DrawnLayer>();
    std::shared_ptr<CountingLayer> counted = std::make_shared<CountingLayer>();

    Column(CALayer& card, const CGRect& frame, bool hidden) {
        layer->setFrame(frame);
        layer->setBackgroundColor(UIColor::red().cgColor());
        layer->setOpacity(0);
        layer->setHidden(hidden);
        drawn->setFrame({4, 10, frame.width() - 8, 20});
        drawn->setContentsScale(scale);
        drawn->setNeedsDisplay();
        counted->setFrame({4, 40, frame.width() - 8, 40});
        layer->addSublayer(drawn);
        layer->addSublayer(counted);
        card.addSublayer(layer);
    }
};

// A rounded card in a gray root holding `count` such columns side by side.
struct RevealTree {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> card = CALayer::make();
    std::vector<Column> columns;

    explicit RevealTree(bool hidden, int count = 1) {
        withoutActions([&] {
            root->setFrame({0, 0, side, side});
            root->setBackgroundColor(UIColor::gray().cgColor());
            card->setBounds({0, 0, 80, 80});
            card->setPosition({50, 50});
            card->setBackgroundColor(UIColor::blue().cgColor());
            card->setCornerRadius(10);
            card->setMasksToBounds(true);
            const CGFloat width = 80.0 / count;
            for (int i = 0; i < count; ++i)
                columns.emplace_back(*card, CGRect{i * width, 0, width, 160}, hidden);
            root->addSublayer(card);
        });
    }
    void grow() {
        card->add(linear("transform", CATransform3DMakeScale(0.4, 0.4, 1), CATransform3DIdentity), "grow");
    }
    void fadeIn() {
        const auto& column = columns.front().layer;
        column->add(linear("opacity", 0.0, 1.0), "fade");
        withoutActions([&] {
            column->setOpacity(1);
            column->setHidden(false);
        });
    }
    Pixels frame() { return paintedPixels(*root, side, scale); }
};

TEST(FadeInAhead, ATransparentLayerInMotionGetsItsFadesRasterReadyOneStepAFrame) {
    testsupport::ManualTime time;
    RevealTree waiting(false);
    RevealTree twin(true);  // hidden until its fade: it makes its raster on the fade's first frame
    for (int frame = 0; frame < 3; ++frame) {
        time.run(50ms);
        waiting.frame();
    }
    const Column& column = waiting.columns.front();
    EXPECT_EQ(column.drawn->displays + column.counted->draws, 0) << "nothing made ready at rest";

    waiting.grow();
    twin.grow();
    struct Step {
        int displays, paintings;
    };
    // Its first two frames in motion are left alone; then its layers draw, then its raster.
    const Step steps[] = {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}};
    for (std::size_t frame = 0; frame < std::size(steps); ++frame) {
        time.run(50ms);
        waiting.frame();
        twin.frame();
        EXPECT_EQ(column.drawn->displays, steps[frame].displays) << "frame " << frame;
        EXPECT_EQ(column.counted->draws, steps[frame].paintings) << "frame " << frame;
    }

    waiting.fadeIn();
    twin.fadeIn();
    time.run(50ms);
    const Pixels shown = waiting.frame();
    EXPECT_EQ(column.drawn->displays, 1);
    EXPECT_EQ(column.counted->draws, 1) << "the fade's first frame lays the raster made ahead over";
    const int twinPaintings = twin.columns.front().counted->draws;
    EXPECT_TRUE(shown == twin.frame()) << "as a raster made on the fade's first frame shows";
    EXPECT_GT(twin.columns.front().counted->draws, twinPaintings);
}

// Two columns waiting together take one step a frame between them: the first draws, then paints
// its raster while the second waits its turn.
TEST(FadeInAhead, LayersWaitingTogetherTakeOneStepAFrameBetweenThem) {
    testsupport::ManualTime time;
    RevealTree waiting(false, 2);
    waiting.grow();
    const Column& first = waiting.columns[0];
    const Column& second = waiting.columns[1];
    struct Step {
        int firstDisplays, firstPaintings, secondDisplays, secondPaintings;
    };
    const Step steps[] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0},
                          {1, 1, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    for (std::size_t frame = 0; frame < std::size(steps); ++frame) {
        time.run(50ms);
        waiting.frame();
        const Step now{first.drawn->displays, first.counted->draws, second.drawn->displays,
                       second.counted->draws};
        EXPECT_EQ(now.firstDisplays, steps[frame].firstDisplays) << "frame " << frame;
        EXPECT_EQ(now.firstPaintings, steps[frame].firstPaintings) << "frame " << frame;
        EXPECT_EQ(now.secondDisplays, steps[frame].secondDisplays) << "frame " << frame;
        EXPECT_EQ(now.secondPaintings, steps[frame].secondPaintings) << "frame " << frame;
    }
}

}  // namespace
}  // namespace ui
