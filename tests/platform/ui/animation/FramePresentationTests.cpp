// While a frame is painted each animated layer's look is made once and shared between telling
// what opaque layers hide and painting; a layer that changes as it is painted (it draws its
// contents, lays out its sublayers) is painted as it is then, not as it looked before; and what
// a faded layer's group holds is told from where its sublayers are shown.

#include <gtest/gtest.h>

#include <chrono>

#include "LayerTreePixels.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CALayerDelegate.hpp"
#include "ui/CAMediaTimingFunction.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;

constexpr CGFloat side = 60;
constexpr CGFloat scale = 2;

// Draws the layer's contents (a red square in its middle) when asked, and gives it a green
// background when it lays out.
class Painter final : public CALayerDelegate {
public:
    void draw(CALayer& layer, CGContext& context) override {
        context.setFillColor(UIColor::red().cgColor());
        context.fill(layer.bounds().insetBy(5, 5));
    }
    void layoutSublayers(CALayer& layer) override {
        withoutActions([&] { layer.setBackgroundColor(UIColor::green().cgColor()); });
    }
};

std::shared_ptr<CABasicAnimation> slide(CGPoint from, CGPoint to) {
    auto animation = CABasicAnimation::make("position");
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = 1;
    animation->timingFunction = CAMediaTimingFunction::named(CAMediaTimingFunctionName::linear);
    return animation;
}

struct Change {
    bool redraws = false;  // it draws its contents as it is painted
    bool laysOut = false;  // it lays out as it is painted
};

// A grey root holding a 20-point layer at `position` that waits for the change.
struct Tree {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> layer = CALayer::make();
    std::shared_ptr<Painter> painter = std::make_shared<Painter>();

    Tree(CGPoint position, Change change) {
        withoutActions([&] {
            root->setFrame({0, 0, side, side});
            root->setBackgroundColor(UIColor::gray().cgColor());
            layer->setBounds({0, 0, 20, 20});
            layer->setPosition(position);
            layer->setDelegate(painter);
            root->addSublayer(layer);
            if (change.redraws) layer->setNeedsDisplay();
            if (change.laysOut) layer->setNeedsLayout();
        });
    }
};

TEST(FramePresentations, ALayerChangedAsItIsPaintedIsPaintedAsChanged) {
    struct Case {
        const char* name;
        Change change;
    };
    for (const Case& c : {Case{"draws its contents", {true, false}}, Case{"lays out", {false, true}},
                          Case{"both", {true, true}}}) {
        SCOPED_TRACE(c.name);
        testsupport::ManualTime time;
        Tree moving({40, 40}, c.change);
        moving.layer->add(slide({20, 20}, {40, 40}), "slide");
        time.run(500ms);
        const Pixels painted = paintedPixels(*moving.root, side, scale);
        Tree still({30, 30}, c.change);
        EXPECT_TRUE(painted == paintedPixels(*still.root, side, scale, true));
    }
}

// A faded layer's group holds its sublayers where they are shown, not where their models are:
// one sliding out past the layer's bounds is not cut off while the layer fades.
TEST(FramePresentations, AFadedLayersGroupHoldsItsSublayersWhereTheyAreShown) {
    testsupport::ManualTime time;
    auto tree = [](CGPoint at) {
        auto root = CALayer::make();
        auto faded = CALayer::make();
        auto sliding = CALayer::make();
        withoutActions([&] {
            root->setFrame({0, 0, side, side});
            root->setBackgroundColor(UIColor::gray().cgColor());
            faded->setFrame({0, 0, 20, 20});
            faded->setOpacity(0.5f);
            sliding->setBounds({0, 0, 10, 10});
            sliding->setPosition(at);
            sliding->setBackgroundColor(UIColor::red().cgColor());
            faded->addSublayer(sliding);
            root->addSublayer(faded);
        });
        return std::pair{root, sliding};
    };
    auto [root, sliding] = tree({10, 10});
    sliding->add(slide({10, 10}, {50, 50}), "slide");
    time.run(500ms);
    auto [still, unused] = tree({30, 30});
    EXPECT_TRUE(paintedPixels(*root, side, scale) == paintedPixels(*still, side, scale));
}

}  // namespace
}  // namespace ui
