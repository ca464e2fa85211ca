// Layers in motion: an image on a layer that an animation moves is resampled with the cheaper
// filter while it moves and exactly as before once it rests; a layer scaled by a moving
// ancestor is painted once into a raster that is laid over on every frame, bounded in bytes and
// let go of when the motion ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "LayerTreePixels.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGDrawingInMotion.hpp"
#include "ui/MovingLayerRasters.hpp"
#include "ui/UIColor.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;

constexpr CGFloat scale = 2;
constexpr CGFloat side = 100;

// A smooth picture with fine detail, which the default filter and the cheaper one shrink
// differently.
CGImage stripes(int size = 96) {
    auto context = CGContext::bitmap(std::size_t(size), std::size_t(size), 1);
    for (int x = 0; x < size; ++x) {
        context->setFillColor(CGColor(x % 3 / 2.0, 0.2 + x / 200.0, 1 - x % 2 * 0.6, 1));
        context->fill({CGFloat(x), 0, 1, CGFloat(size)});
    }
    return *std::move(*context).takeImage();
}

Pixels render(CALayer& root, bool inMotion = false) { return paintedPixels(root, side, scale, inMotion); }

// A picture shrunk onto a layer inside a gray root.
struct PictureTree {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> picture = CALayer::make();

    explicit PictureTree(CGPoint position) {
        withoutActions([&] {
            root->setFrame({0, 0, side, side});
            root->setBackgroundColor(UIColor::gray().cgColor());
            picture->setBounds({0, 0, 30, 30});
            picture->setPosition(position);
            picture->setContents(stripes());
            root->addSublayer(picture);
        });
    }
};

TEST(LayerInMotion, ResamplesMovingImagesCheaplyAndExactlyOnceAtRest) {
    testsupport::ManualTime time;
    PictureTree moving({60, 60});
    moving.picture->add(linear("position", CGPoint{20, 20}, CGPoint{60, 60}), "move");
    time.run(500ms);

    // Half way there: drawn as a still picture at the same place would be in motion, which
    // differs from the same picture at rest (the default filter weighs every pixel it covers).
    const Pixels middle = render(*moving.root);
    PictureTree there({40, 40});
    EXPECT_TRUE(middle == render(*there.root, true));
    EXPECT_FALSE(middle == render(*there.root));

    time.run(600ms);
    ASSERT_FALSE(moving.picture->hasAnimations());
    PictureTree rest({60, 60});
    EXPECT_TRUE(render(*moving.root) == render(*rest.root));
}

TEST(LayerInMotion, WhatIsNotMovedOrOnlyFadedIsDrawnExactly) {
    testsupport::ManualTime time;
    PictureTree fading({40, 40});
    fading.picture->add(linear("opacity", 0.2, 1.0), "fade");
    PictureTree waiting({40, 40});
    auto later = linear("position", CGPoint{40, 40}, CGPoint{40, 40});
    later->beginTime = 5;  // not begun yet: at rest
    waiting.picture->add(later, "later");
    time.run(500ms);
    PictureTree still({40, 40});
    withoutActions([&] { still.picture->setOpacity(fading.picture->presentation()->opacity()); });
    EXPECT_TRUE(render(*fading.root) == render(*still.root));
    PictureTree rest({40, 40});
    EXPECT_TRUE(render(*waiting.root) == render(*rest.root));
}

// A card growing out of a small size: `card` scales about its centre, and holds a gradient and
// a layer that counts how often it is painted.
struct GrowingTree {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> card = CALayer::make();
    std::shared_ptr<CountingLayer> content = std::make_shared<CountingLayer>();

    explicit GrowingTree(CGSize cardSize = {80, 80}) {
        withoutActions([&] {
            root->setFrame({0, 0, side, side});
            root->setBackgroundColor(UIColor::gray().cgColor());
            card->setBounds({0, 0, cardSize.width, cardSize.height});
            card->setPosition({50, 50});
            card->setBackgroundColor(UIColor::blue().cgColor());
            card->setCornerRadius(10);
            card->setMasksToBounds(true);
            content->setFrame({cardSize.width / 2 - 30, cardSize.height / 2 - 20, 60, 40});
            content->setBackgroundColor(UIColor::red().cgColor());
            card->addSublayer(content);
            root->addSublayer(card);
        });
    }
    void grow() {
        card->add(linear("transform", CATransform3DMakeScale(0.4, 0.4, 1), CATransform3DIdentity), "grow");
    }
};

TEST(LayerInMotion, AScaledSubtreeIsPaintedOnceAndLetGoWhenTheMotionEnds) {
    testsupport::ManualTime time;
    GrowingTree tree;
    tree.grow();
    // Painted as usual on the first frame in motion, into its raster on the second.
    for (int frame = 0; frame < 2; ++frame) {
        time.run(100ms);
        render(*tree.root);
    }
    const int painted = tree.content->draws;
    const std::size_t held = MovingLayerRasters::totalBytes();
    EXPECT_GT(held, 0u);
    EXPECT_LE(held, MovingLayerRasters::budgetBytes);
    for (int frame = 0; frame < 4; ++frame) {
        time.run(100ms);
        render(*tree.root);
    }
    EXPECT_EQ(tree.content->draws, painted) << "laid over from its raster, not painted again";

    // What is below changes while it moves: painted again, and the frame shows the change.
    withoutActions([&] { tree.content->setBackgroundColor(UIColor::green().cgColor()); });
    const Pixels changed = render(*tree.root);
    EXPECT_GT(tree.content->draws, painted);
    GrowingTree still;
    withoutActions([&] {
        still.content->setBackgroundColor(UIColor::green().cgColor());
        still.card->setTransform(tree.card->presentation()->transform());
    });
    const Pixels exact = render(*still.root);
    std::size_t far = 0;
    for (std::size_t i = 0; i < exact.size(); ++i) far += std::abs(int(exact[i]) - int(changed[i])) > 48;
    EXPECT_LT(far, exact.size() / 100) << "the raster shows the card as painting it would";

    time.run(600ms);
    EXPECT_FALSE(tree.card->hasAnimations());
    EXPECT_EQ(MovingLayerRasters::totalBytes(), 0u);
    GrowingTree rest;
    withoutActions([&] { rest.content->setBackgroundColor(UIColor::green().cgColor()); });
    EXPECT_TRUE(render(*tree.root) == render(*rest.root)) << "at rest, byte for byte as before";
}

TEST(LayerInMotion, ALayerTooLargeForARasterLeavesItToWhatFitsBelowIt) {
    testsupport::ManualTime time;
    // The card alone would take 144 MB at this scale: it is painted as usual, and only its
    // content, small enough, is laid over from a raster of its own.
    GrowingTree huge({3000, 3000});
    huge.grow();
    for (int frame = 0; frame < 3; ++frame) {
        time.run(100ms);
        render(*huge.root);
    }
    EXPECT_EQ(huge.content->draws, 2);
    const std::size_t contentRaster = std::size_t(60 * scale) * std::size_t(40 * scale) * 4;
    EXPECT_EQ(MovingLayerRasters::totalBytes(), contentRaster);

    // A moving layer taken out of the tree lets go of its raster with it.
    GrowingTree tree;
    tree.grow();
    for (int frame = 0; frame < 2; ++frame) {
        time.run(100ms);
        render(*tree.root);
    }
    EXPECT_GT(MovingLayerRasters::totalBytes(), contentRaster);
    tree.card->removeFromSuperlayer();
    tree.card.reset();
    tree.content.reset();
    EXPECT_EQ(MovingLayerRasters::totalBytes(), contentRaster);
}

// A growing card with nothing to show yet (no background, its content transparent, hidden or
// an empty container) takes no raster: laying a transparent one over would change no pixel.
// Once its content shows, the card is painted, then laid over from a raster again.
TEST(LayerInMotion, AMovingLayerThatPaintsNothingTakesNoRaster) {
    struct Case {
        const char* name;
        void (*empty)(GrowingTree&);
    };
    const Case cases[] = {
        {"transparent content", [](GrowingTree& tree) { tree.content->setOpacity(0); }},
        {"hidden content", [](GrowingTree& tree) { tree.content->setHidden(true); }},
        {"an empty container of transparent content",
         [](GrowingTree& tree) {
             auto container = CALayer::make();
             container->setFrame(tree.content->frame());
             tree.content->removeFromSuperlayer();
             tree.content->setPosition({30, 20});
             tree.content->setOpacity(0);
             container->addSublayer(tree.content);
             tree.card->addSublayer(container);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ManualTime time;
        GrowingTree tree;
        withoutActions([&] {
            tree.card->setBackgroundColor(std::nullopt);
            c.empty(tree);
        });
        tree.grow();
        GrowingTree bare;
        withoutActions([&] { bare.card->removeFromSuperlayer(); });
        for (int frame = 0; frame < 3; ++frame) {
            time.run(100ms);
            EXPECT_TRUE(render(*tree.root) == render(*bare.root)) << "nothing shows";
            EXPECT_EQ(MovingLayerRasters::totalBytes(), 0u) << frame;
        }
        withoutActions([&] {
            tree.content->setOpacity(1);
            tree.content->setHidden(false);
        });
        const int before = tree.content->draws;
        for (int frame = 0; frame < 2; ++frame) {
            time.run(100ms);
            render(*tree.root);
        }
        EXPECT_GT(tree.content->draws, before) << "the content shows";
        EXPECT_GT(MovingLayerRasters::totalBytes(), 0u);
    }
}

// A growing card that could not be laid over (its content waited to draw) and then can: it
// makes its raster on the next frame, holding everything below it, so the picture inside it
// makes none meanwhile. A card whose content moves every frame, whose raster never comes,
// leaves what lies below it to make their own on the frame after.
TEST(LayerInMotion, ARasterBelowWaitsForTheOneAboveItThatComesNext) {
    for (const bool contentMoves : {false, true}) {
        SCOPED_TRACE(contentMoves ? "the card's content moves every frame" : "the card settles");
        testsupport::ManualTime time;
        GrowingTree tree;
        auto picture = CALayer::make();
        withoutActions([&] {
            picture->setFrame({5, 5, 30, 30});
            picture->setContents(stripes());
            tree.card->addSublayer(picture);
            tree.content->setNeedsDisplay();
        });
        tree.grow();
        const auto frame = [&](int index) {
            if (contentMoves) withoutActions([&] { tree.content->setPosition({40, 40 + CGFloat(index)}); });
            time.run(100ms);
            render(*tree.root);
        };
        frame(0);  // the card waits for its content to draw; the picture is seen
        frame(1);  // the card is seen
        EXPECT_EQ(MovingLayerRasters::totalBytes(), 0u) << "the picture waits for the card";
        frame(2);
        const std::size_t cardRaster = std::size_t(80 * scale) * std::size_t(80 * scale) * 4;
        // Or the picture's and the content's own, when the card's never comes.
        const std::size_t belowRasters = std::size_t(30 * scale) * std::size_t(30 * scale) * 4 +
                                         std::size_t(60 * scale) * std::size_t(40 * scale) * 4;
        EXPECT_EQ(MovingLayerRasters::totalBytes(), contentMoves ? belowRasters : cardRaster);
    }
}

// A card whose own look changed while it moved, so that what it holds took rasters of their
// own, is laid over from one raster of its own once it holds still: theirs make room for it in
// the budget, which has none for it beside them.
TEST(LayerInMotion, ALayersRasterTakesThePlaceOfTheRastersBelowIt) {
    testsupport::ManualTime time;
    GrowingTree tree({1000, 1000});
    auto second = CALayer::make();
    withoutActions([&] {
        tree.content->setFrame({0, 0, 900, 900});
        second->setFrame({100, 100, 900, 900});
        second->setBackgroundColor(UIColor::green().cgColor().copy(0.5));
        tree.card->addSublayer(second);
    });
    const std::size_t contentRaster = std::size_t(900 * scale) * std::size_t(900 * scale) * 4;
    const std::size_t cardRaster = std::size_t(1000 * scale) * std::size_t(1000 * scale) * 4;
    ASSERT_GT(2 * contentRaster + cardRaster, MovingLayerRasters::budgetBytes);
    tree.grow();
    for (const auto& look : {UIColor::blue(), UIColor::yellow(), UIColor::orange()}) {
        withoutActions([&] { tree.card->setBackgroundColor(look.cgColor()); });
        time.run(50ms);
        render(*tree.root);
    }
    ASSERT_EQ(MovingLayerRasters::totalBytes(), 2 * contentRaster) << "what the card holds, in rasters";
    for (int frame = 0; frame < 2; ++frame) {
        time.run(50ms);
        render(*tree.root);
    }
    EXPECT_EQ(MovingLayerRasters::totalBytes(), cardRaster) << "the card whole, in one raster";
    const int painted = tree.content->draws;
    time.run(50ms);
    render(*tree.root);
    EXPECT_EQ(tree.content->draws, painted) << "laid over from the card's raster";
}

// A half-faded layer inside a gray root: a fill, an image drawn at its own pixels, or a fill
// with an opaque sublayer over half of it and reaching past it (faded as one with it, whole).
enum class FadedBody { fill, image, fillUnderSublayer };

struct FadedTree {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> card = CALayer::make();

    FadedTree(FadedBody body, CGPoint position) {
        withoutActions([&] {
            root->setFrame({0, 0, side, side});
            root->setBackgroundColor(UIColor::gray().cgColor());
            card->setBounds({0, 0, 30, 30});
            card->setPosition(position);
            card->setOpacity(0.5);
            if (body == FadedBody::image) {
                card->setContents(stripes(int(30 * scale)));  // at its own pixels
                card->setContentsScale(scale);
            } else {
                card->setBackgroundColor(UIColor::blue().cgColor());
            }
            if (body == FadedBody::fillUnderSublayer) {
                auto cover = CALayer::make();
                cover->setFrame({15, 0, 30, 30});
                cover->setBackgroundColor(UIColor::red().cgColor());
                card->addSublayer(cover);
            }
            root->addSublayer(card);
        });
    }
};

TEST(LayerInMotion, AMovingFadedLayerIsDrawnWholeAsTheStillOneThereAndAsBeforeAtRest) {
    for (const FadedBody body : {FadedBody::fill, FadedBody::image, FadedBody::fillUnderSublayer}) {
        SCOPED_TRACE(int(body));
        testsupport::ManualTime time;
        FadedTree moving(body, {70, 70});
        moving.card->add(linear("position", CGPoint{30, 30}, CGPoint{70, 70}), "move");
        time.run(500ms);
        // Half way, at whole pixels: as the still layer there, what reaches past it included.
        FadedTree there(body, {50, 50});
        EXPECT_TRUE(render(*moving.root) == render(*there.root));

        time.run(600ms);
        ASSERT_FALSE(moving.card->hasAnimations());
        FadedTree rest(body, {70, 70});
        EXPECT_TRUE(render(*moving.root) == render(*rest.root)) << "at rest, byte for byte as before";
    }
}

// A screen fading out while something in it moves: painted as a group, which is large.
struct FadingScreen {
    static constexpr CGFloat size = 300;  // a group of 600 x 600 pixels, a megabyte and more
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> screen = CALayer::make();
    std::shared_ptr<CALayer> card = CALayer::make();

    FadingScreen(float opacity, CGPoint cardPosition) {
        withoutActions([&] {
            root->setFrame({0, 0, size, size});
            root->setBackgroundColor(UIColor::gray().cgColor());
            screen->setFrame({0, 0, size, size});
            screen->setBackgroundColor(UIColor::blue().cgColor());
            screen->setOpacity(opacity);
            card->setBounds({0, 0, 60, 40});
            card->setPosition(cardPosition);
            card->setBackgroundColor(UIColor::red().cgColor());
            screen->addSublayer(card);
            root->addSublayer(screen);
        });
    }
};

TEST(LayerInMotion, AFadingGroupTakesRecycledMemoryAndShowsWhatTheStillOneShows) {
    testsupport::ManualTime time;
    FadingScreen fading(1, {200, 200});
    fading.screen->add(linear("opacity", 0.2, 1.0), "fade");
    fading.card->add(linear("position", CGPoint{100, 100}, CGPoint{200, 200}), "move");
    time.run(500ms);
    CGContext::releaseRecycledMemory();
    const Pixels moving = paintedPixels(*fading.root, FadingScreen::size, scale);
    EXPECT_GE(CGContext::recycledBytesKept(),
              std::size_t(FadingScreen::size * scale) * std::size_t(FadingScreen::size * scale) * 4)
        << "the group's memory is kept for the next frame, not mapped anew";

    FadingScreen still(fading.screen->presentation()->opacity(), {150, 150});
    const Pixels there = paintedPixels(*still.root, FadingScreen::size, scale);
    ASSERT_EQ(moving.size(), there.size());
    int largest = 0;
    for (std::size_t i = 0; i < moving.size(); ++i)
        largest = std::max(largest, std::abs(moving[i] - there[i]));
    EXPECT_LE(largest, 2) << "the same picture, within rounding";
}

}  // namespace
}  // namespace ui
