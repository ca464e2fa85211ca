// How a layer's contents image reaches the device pixels: an image at its device size lands on
// whole pixels, and an image drawn at another size, kept resampled between frames, always
// shows what a layer drawn for the first time would show.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "LayerTreePixels.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;

CGImage render(CALayer& root, CGSize size, CGFloat scale) {
    auto context =
        CGContext::bitmap(std::size_t(size.width * scale), std::size_t(size.height * scale), scale);
    root.render(*context);
    return *std::move(*context).takeImage();
}

// Equal up to the rounding of where a resampled pixel is sampled (a step of 3/255 at most).
bool samePixels(const CGImage& a, const CGImage& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (std::size_t y = 0; y < a.height(); ++y) {
        for (std::size_t x = 0; x < a.width(); ++x) {
            const CGColor p = a.pixel(x, y), q = b.pixel(x, y);
            for (const CGFloat d : {p.red - q.red, p.green - q.green, p.blue - q.blue, p.alpha - q.alpha})
                if (std::fabs(d) > 3.0 / 255) return false;
        }
    }
    return true;
}

// Premultiplied ARGB words, row by row.
CGImage image(std::size_t width, std::size_t height, const std::vector<std::uint32_t>& words) {
    return *CGImage::create(width, height, width * 4, reinterpret_cast<const std::uint8_t*>(words.data()));
}

TEST(ContentsDrawing, AnImageAtItsDeviceSizeLandsOnWholePixels) {
    // Black and white pixels at a layer 0.4 of a pixel from the pixel grid (at scale 1 and 2):
    // each pixel shows its own colour, not a blend of two neighbours.
    for (const CGFloat scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        auto root = CALayer::make();
        root->setFrame({0, 0, 4, 1});
        auto layer = CALayer::make();
        layer->setFrame({0.4 / scale, 0, 2, 1});
        const std::size_t w = std::size_t(2 * scale), h = std::size_t(scale);
        std::vector<std::uint32_t> words;
        for (std::size_t y = 0; y < h; ++y)
            for (std::size_t x = 0; x < w; ++x) words.push_back(x < w / 2 ? 0xFF000000u : 0xFFFFFFFFu);
        layer->setContents(image(w, h, words));
        layer->setContentsScale(scale);
        root->addSublayer(layer);
        const CGImage shown = render(*root, {4, 1}, scale);
        EXPECT_EQ(shown.pixel(std::size_t(scale), 0), (CGColor{1, 1, 1, 1}));
        EXPECT_EQ(shown.pixel(std::size_t(scale) - 1, 0).red, 0);
    }
}

// A 3×3 image with a translucent pixel, drawn into 12×12 points at scale 2 (magnified).
struct Scene {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> holder = CALayer::make();
    std::shared_ptr<CALayer> layer = CALayer::make();

    Scene() {
        withoutActions([&] {
            root->setFrame({0, 0, 40, 40});
            holder->setFrame({0, 0, 40, 40});
            layer->setFrame({2, 2, 12, 12});
            layer->setContents(image(3, 3,
                                     {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0x80400000u,
                                      0xFF000000u, 0xFF00FFFFu, 0xFFFF00FFu, 0xFFFFFF00u}));
            holder->addSublayer(layer);
            root->addSublayer(holder);
        });
    }
};

TEST(ContentsDrawing, KeptResampledContentsFollowEveryChange) {
    const CGImage other = image(2, 1, {0xFF102030u, 0xFFF0E0D0u});
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        CGFloat scale = 2;                      // the frames after the change are drawn at this scale
        std::function<void(Scene&)> then = {};  // a second change, after a frame drawn with the first
    };
    const std::vector<Case> cases = {
        {"another image", [&](Scene& s) { s.layer->setContents(other); }},
        {"resized",
         [](Scene& s) {
             s.layer->setBounds({0, 0, 16, 10});
         }},
        {"another part of the image",
         [](Scene& s) {
             s.layer->setContentsRect({0, 0, 2.0 / 3, 1});
         }},
        {"fitted instead of stretched",
         [](Scene& s) {
             s.layer->setBounds({0, 0, 16, 12});
             s.layer->setContentsGravity(CALayerContentsGravity::resizeAspect);
         }},
        {"sampled to the nearest pixel",
         [](Scene& s) { s.layer->magnificationFilter = CALayer::ContentsFilter::nearest; }},
        {"moved",
         [](Scene& s) {
             s.layer->setPosition({21.5, 17});
         }},
        {"drawn at another scale", [](Scene&) {}, 3},
        {"its superlayer scaled",
         [](Scene& s) { s.holder->setTransform(CATransform3DMakeScale(1.5, 1.5, 1)); }},
        {"another image while hidden, then shown",
         [&](Scene& s) {
             s.layer->setHidden(true);
             s.layer->setContents(other);
         },
         2, [](Scene& s) { s.layer->setHidden(false); }},
        {"its superlayer hidden, then shown",
         [](Scene& s) {
             s.holder->setHidden(true);
             s.layer->setBounds({0, 0, 8, 8});
         },
         2, [](Scene& s) { s.holder->setHidden(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene kept;
        for (int frame = 0; frame < 3; ++frame) render(*kept.root, {40, 40}, 2);
        withoutActions([&] { c.change(kept); });
        if (c.then) {
            render(*kept.root, {40, 40}, c.scale);
            withoutActions([&] { c.then(kept); });
        }
        Scene fresh;
        withoutActions([&] {
            c.change(fresh);
            if (c.then) c.then(fresh);
        });
        const CGImage expected = render(*fresh.root, {40, 40}, c.scale);
        // The first frame after the change and the ones after it (drawn from what is kept).
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_TRUE(samePixels(render(*kept.root, {40, 40}, c.scale), expected)) << "frame " << frame;
    }
}

// A cover as a view draws it: its backing store is ceil(points × scale) pixels, shown on a
// size that is no whole number of device pixels, in a card (with round corners or without) at a
// place between pixels; beside it, a layer that moves and paints nothing, as a card growing over
// a screen does. A clip from above may cut through the card, between pixels.
struct StillCover {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> holder = CALayer::make();
    std::shared_ptr<CALayer> card = CALayer::make();
    std::shared_ptr<CALayer> cover = CALayer::make();
    std::shared_ptr<CALayer> moving = CALayer::make();

    StillCover(CGPoint origin, CGFloat side, CGFloat scale, CGFloat cornerRadius, bool cut) {
        withoutActions([&] {
            root->setFrame({0, 0, 40, 40});
            root->setBackgroundColor(CGColor{0.1, 0.1, 0.2, 1});
            holder->setFrame(cut ? CGRect{0, 0, origin.x + side / 2 + 0.4, 40} : CGRect{0, 0, 40, 40});
            holder->setMasksToBounds(true);
            card->setFrame({origin, {side, side}});
            card->setCornerRadius(cornerRadius);
            card->setMasksToBounds(true);
            cover->setFrame({0, 0, side, side});
            const auto pixels = std::size_t(std::ceil(side * scale));
            std::vector<std::uint32_t> words;
            for (std::size_t y = 0; y < pixels; ++y)
                for (std::size_t x = 0; x < pixels; ++x)
                    words.push_back(0xFF000000u | std::uint32_t(x * 37 % 256) << 16 |
                                    std::uint32_t(y * 53 % 256) << 8 | std::uint32_t((x * y) % 256));
            cover->setContents(image(pixels, pixels, words));
            cover->setContentsScale(scale);
            moving->setFrame({0, 0, 4, 4});
            card->addSublayer(cover);
            holder->addSublayer(card);
            root->addSublayer(holder);
            root->addSublayer(moving);
        });
    }

    void startMoving() {
        auto slide = CABasicAnimation::make("position");
        slide->fromValue = CGPoint{0, 0};
        slide->toValue = CGPoint{10, 0};
        slide->duration = 10;
        moving->add(slide, "slide");
    }
};

TEST(ContentsDrawing, StillLayersKeptWhileSomethingMovesAndDrawnAfreshAtRest) {
    struct Case {
        const char* name;
        CGPoint origin;
        CGFloat side;
        CGFloat scale;
        CGFloat cornerRadius;
        bool cut = false;
    };
    const std::vector<Case> cases = {
        {"a cover between pixels at scale 3", {3.1, 2.45}, 12.2, 3, 0},
        {"a cover on a pixel at scale 3", {3, 2}, 12.2, 3, 0},
        {"a cover at scale 2", {1.3, 4.9}, 9.7, 2, 0},
        {"a card with round corners between pixels", {3.1, 2.45}, 12.2, 3, 3},
        {"a card with round corners at scale 2", {1.3, 4.9}, 9.7, 2, 2.5},
        {"a card with round corners cut by a clip", {3.1, 2.45}, 12.2, 3, 3, true},
        {"a cover cut by a clip", {3.1, 2.45}, 12.2, 3, 0, true},
    };
    const CGImage other = image(2, 1, {0xFF102030u, 0xFFF0E0D0u});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ManualTime time;
        StillCover kept(c.origin, c.side, c.scale, c.cornerRadius, c.cut);
        kept.startMoving();
        StillCover fresh(c.origin, c.side, c.scale, c.cornerRadius, c.cut);
        const CGImage first = render(*fresh.root, {40, 40}, c.scale);
        for (int frame = 0; frame < 4; ++frame)
            EXPECT_TRUE(samePixels(render(*kept.root, {40, 40}, c.scale), first)) << "frame " << frame;
        // Moved by whole device pixels, or given another picture, it shows what is drawn afresh.
        const std::vector<std::pair<const char*, std::function<void(StillCover&)>>> changes = {
            {"moved",
             [&](StillCover& s) {
                 s.card->setPosition(s.card->position() + CGPoint{2 / c.scale, 1 / c.scale});
             }},
            {"another picture", [&](StillCover& s) { s.cover->setContents(other); }},
        };
        for (const auto& [what, change] : changes) {
            withoutActions([&] {
                change(kept);
                change(fresh);
            });
            const CGImage expected = render(*fresh.root, {40, 40}, c.scale);
            for (int frame = 0; frame < 3; ++frame)
                EXPECT_TRUE(samePixels(render(*kept.root, {40, 40}, c.scale), expected))
                    << what << ", frame " << frame;
        }
        // At rest again, every byte is what drawing it afresh makes.
        kept.moving->removeAllAnimations();
        time.run(100ms);
        render(*kept.root, {40, 40}, c.scale);
        EXPECT_EQ(paintedPixels(*kept.root, 40, c.scale), paintedPixels(*fresh.root, 40, c.scale));
    }
}

TEST(ContentsDrawing, ContentsFollowAnAnimatedSizeFrameByFrame) {
    testsupport::ManualTime time;
    Scene kept, fresh;
    for (int frame = 0; frame < 3; ++frame) render(*kept.root, {40, 40}, 2);
    for (Scene* scene : {&kept, &fresh}) {
        auto grow = CABasicAnimation::make("bounds");
        grow->fromValue = CGRect{0, 0, 12, 12};
        grow->toValue = CGRect{0, 0, 24, 24};
        grow->duration = 1;
        scene->layer->add(grow, "grow");
    }
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        time.run(250ms);
        const CGImage expected = render(*fresh.root, {40, 40}, 2);
        EXPECT_TRUE(samePixels(render(*kept.root, {40, 40}, 2), expected));
    }
    time.run(1s);
    Scene after;
    EXPECT_TRUE(samePixels(render(*kept.root, {40, 40}, 2), render(*after.root, {40, 40}, 2)))
        << "back at its own size once the animation is over";
}

TEST(ContentsDrawing, TakingAContextsImageKeepsItsPixels) {
    auto context = CGContext::bitmap(4, 2, 1);
    ASSERT_TRUE(context);
    context->setFillColor(CGColor{0, 0, 1, 1});
    context->fill({0, 0, 2, 2});
    const auto copied = context->makeImage();
    const auto taken = std::move(*context).takeImage();
    ASSERT_TRUE(copied && taken);
    EXPECT_TRUE(samePixels(*copied, *taken));
    EXPECT_EQ(taken->pixel(1, 1), (CGColor{0, 0, 1, 1}));
    EXPECT_EQ(taken->pixel(3, 1).alpha, 0);

    // A context drawing into the caller's memory gives a copy: the memory stays the caller's.
    std::vector<std::uint8_t> memory(4 * 4 * 2, 0);
    auto borrowed = CGContext::bitmap(memory.data(), 4, 2, 16, 1);
    ASSERT_TRUE(borrowed);
    borrowed->fill({0, 0, 4, 2});
    const auto copy = std::move(*borrowed).takeImage();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->data(), memory.data());
    EXPECT_EQ(copy->pixel(3, 1), (CGColor{0, 0, 0, 1}));
}

}  // namespace
}  // namespace ui
