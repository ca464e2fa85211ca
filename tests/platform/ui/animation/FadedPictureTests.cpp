// A faded layer whose content stays the same is laid over from the picture kept of it: its
// content is not painted again while it only fades or moves by whole pixels, every frame is
// byte for byte what painting it afresh gives, and the picture goes once it is not faded.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "LayerTreePixels.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGKeptLayer.hpp"
#include "ui/UIColor.hpp"

namespace ui {
namespace {

constexpr CGFloat scale = 2;

struct Look {
    float opacity = 0.5f;
    CGPoint position{40, 40};
    CGColor color = UIColor::blue().cgColor();
    CGFloat rootWidth = 100;
};

struct Tree {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> faded = CALayer::make();
    std::shared_ptr<CountingLayer> content = std::make_shared<CountingLayer>();

    Tree() {
        root->addSublayer(faded);
        faded->addSublayer(content);
    }
    void show(const Look& look) {
        CATransaction::begin();
        CATransaction::setDisableActions(true);
        root->setFrame({0, 0, look.rootWidth, 100});
        root->setMasksToBounds(true);
        root->setBackgroundColor(UIColor::gray().cgColor());
        faded->setBounds({0, 0, 50, 50});
        faded->setPosition(look.position);
        faded->setOpacity(look.opacity);
        faded->setBackgroundColor(UIColor::red().cgColor());
        faded->setCornerRadius(8);
        content->setFrame({10, 10, 30, 30});
        content->setBackgroundColor(look.color);
        CATransaction::commit();
    }
    std::vector<std::uint8_t> frame() {
        auto context = CGContext::bitmap(std::size_t(100 * scale), std::size_t(100 * scale), scale);
        root->render(*context);
        const std::uint8_t* data = context->data();
        return {data, data + context->bytesPerRow() * context->height()};
    }
};

TEST(FadedLayerPicture, FadesAndWholePixelMovesReuseThePictureWithTheSamePixels) {
    testsupport::ManualTime time;
    struct Step {
        const char* name;
        std::function<void(Look&)> change;
        bool painted;
    } steps[] = {
        {"first frame", [](Look&) {}, true},
        {"the same again: its picture is kept", [](Look&) {}, true},
        {"the same a third time", [](Look&) {}, false},
        {"fading on", [](Look& look) { look.opacity = 0.3f; }, false},
        {"a move by one whole pixel", [](Look& look) { look.position.x += 1 / scale; }, false},
        {"a move by half a pixel", [](Look& look) { look.position.y += 0.5 / scale; }, true},
        {"still there", [](Look&) {}, true},
        {"kept there", [](Look&) {}, false},
        {"its content changes", [](Look& look) { look.color = UIColor::green().cgColor(); }, true},
        {"the clip cuts into it", [](Look& look) { look.rootWidth = 50; }, true},
        {"clipped, still painted", [](Look&) {}, true},
    };
    Tree kept;
    Look look;
    for (const auto& step : steps) {
        step.change(look);
        kept.show(look);
        const int before = kept.content->draws;
        const auto frame = kept.frame();
        EXPECT_EQ(kept.content->draws > before, step.painted) << step.name;
        Tree fresh;
        fresh.show(look);
        EXPECT_TRUE(frame == fresh.frame()) << step.name;
    }
}

// A fade-in as the platform runs it, with the content changing half way: every frame shows
// the content as it is at the alpha the animation has reached.
// Fades `layer` in from nothing over a second.
void fadeInOverASecond(CALayer& layer) {
    auto fadeIn = CABasicAnimation::make("opacity");
    fadeIn->fromValue = 0.0;
    fadeIn->toValue = 1.0;
    fadeIn->duration = 1;
    layer.add(fadeIn, "fadeIn");
}

TEST(FadedLayerPicture, FollowsAFadeInAndWhatChangesUnderIt) {
    using namespace std::chrono_literals;
    testsupport::ManualTime time;
    Tree kept;
    Look look;
    look.opacity = 1;
    kept.show(look);
    fadeInOverASecond(*kept.faded);
    for (int frame = 1; frame < 10; ++frame) {
        time.run(100ms);
        if (frame == 5) {
            look.color = UIColor::green().cgColor();
            kept.show(look);
        }
        const auto shown = kept.frame();
        Look now = look;
        now.opacity = kept.faded->presentation()->opacity();
        Tree fresh;
        fresh.show(now);
        EXPECT_TRUE(shown == fresh.frame()) << "frame " << frame;
    }
}

// A fade-in under a clip that cuts into the fading layer (a column taller than the card that
// reveals it): its whole body is painted once, on the fade's first frame, into a raster laid
// over with the fade's alpha, painted again only when its content changes, each frame as
// painting it afresh shows.
TEST(FadedLayerPicture, AFadeInTheClipCutsIntoIsPaintedOnceWhileItsContentStays) {
    using namespace std::chrono_literals;
    testsupport::ManualTime time;
    Tree kept;
    Look look;
    look.opacity = 1;
    look.rootWidth = 30;
    kept.show(look);
    fadeInOverASecond(*kept.faded);
    constexpr int contentChange = 5;
    for (int frame = 1; frame < 10; ++frame) {
        time.run(100ms);
        if (frame == contentChange) {
            look.color = UIColor::green().cgColor();
            kept.show(look);
        }
        const int before = kept.content->draws;
        const auto shown = kept.frame();
        // The fade's first frame paints it into the raster; once its content changes, the
        // raster waits for the second frame in a row that shows the new content.
        const bool painted = frame == 1 || frame == contentChange || frame == contentChange + 1;
        EXPECT_EQ(kept.content->draws > before, painted) << "frame " << frame;
        Look now = look;
        now.opacity = kept.faded->presentation()->opacity();
        Tree fresh;
        fresh.show(now);
        EXPECT_TRUE(shown == fresh.frame()) << "frame " << frame;
    }
}

TEST(FadedLayerPicture, LetsGoOfThePictureOnceNotFaded) {
    testsupport::ManualTime time;
    Tree tree;
    Look look;
    tree.show(look);
    for (int i = 0; i < 2; ++i) tree.frame();
    EXPECT_GT(CGKeptLayer::totalBytes(), 0u);
    look.opacity = 1;
    tree.show(look);
    tree.frame();
    EXPECT_EQ(CGKeptLayer::totalBytes(), 0u);
}

}  // namespace
}  // namespace ui
