// A layer tree drawn at scale 3 in motion with its composites painted ahead on other threads is
// byte for byte the frame painted in order: rounded and clipped cards with pictures overlapping
// each other, faded cards and a faded group with sublayers. At rest nothing is painted ahead.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "LayerTreePixels.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGDrawingInMotion.hpp"
#include "ui/CGParallelCompositing.hpp"
#include "ui/UIColor.hpp"

namespace ui {
namespace {

constexpr CGFloat scale = 3;
constexpr CGFloat side = 200;

CGImage picture(CGFloat hue) { return fieldAndDisc(hue); }

std::shared_ptr<CALayer> tree() {
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    auto root = CALayer::make();
    root->setFrame({0, 0, side, side});
    root->setBackgroundColor(UIColor(0.1, 0.12, 0.3, 1).cgColor());
    for (int i = 0; i < 16; ++i) {
        auto card = CALayer::make();
        // Four to a row, each reaching over the next.
        card->setFrame({4.3 + (i % 4) * 45.1, 6.7 + (i / 4) * 47.9, 52.2, 44.4});
        card->setCornerRadius(i % 2 == 0 ? 9 : 0);
        card->setMasksToBounds(true);
        card->setContents(picture(0.1 + 0.05 * i));
        if (i % 3 == 2) card->setOpacity(0.6f);
        root->addSublayer(card);
    }
    addFadedGroup(*root, {15.5, 120.25, 160, 60}, picture(0.7), 6);
    CATransaction::commit();
    return root;
}

Pixels frame(CALayer& root, bool inMotion) { return paintedPixels(root, side, scale, inMotion); }

TEST(AheadPaintedFrame, IsByteForByteTheFramePaintedInOrder) {
    foundation::RunLoop::bindMainThread();
    for (const bool inMotion : {false, true}) {
        // A tree of its own for each frame: a second frame of a tree may draw from what the
        // first kept.
        CGParallelCompositing::setAheadMinimumPixels(0);
        const auto inOrder = frame(*tree(), inMotion);
        for (const bool held : {false, true}) {
            CGParallelCompositing::setAheadMinimumPixels(1);
            CGParallelCompositing::holdAheadWorkers(held);
            const std::size_t before = CGParallelCompositing::aheadComposites();
            const auto ahead = frame(*tree(), inMotion);
            CGParallelCompositing::holdAheadWorkers(false);
            // At rest everything is painted at once.
            const std::size_t handedOver = CGParallelCompositing::aheadComposites() - before;
            if (inMotion)
                EXPECT_GT(handedOver, 16u);
            else
                EXPECT_EQ(handedOver, 0u);
            EXPECT_TRUE(ahead == inOrder) << (inMotion ? "in motion" : "at rest") << (held ? ", held" : "");
        }
    }
    CGParallelCompositing::setAheadMinimumPixels(CGParallelCompositing::defaultAheadMinimumPixels);
}

}  // namespace
}  // namespace ui
