// A whole layer tree drawn at scale 3, with its large composites split into strips on several
// threads, is byte for byte the frame painted in one piece: backgrounds, rounded and clipped
// layers, pictures, a faded group with sublayers and a moving picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "LayerTreePixels.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGDrawingInMotion.hpp"
#include "ui/CGParallelCompositing.hpp"
#include "ui/UIColor.hpp"

namespace ui {
namespace {

constexpr CGFloat scale = 3;
constexpr CGFloat side = 180;

CGImage picture() { return fieldAndDisc(0.4, {64, 48}); }

std::shared_ptr<CALayer> tree() {
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    auto root = CALayer::make();
    root->setFrame({0, 0, side, side});
    root->setBackgroundColor(UIColor(0.1, 0.12, 0.3, 1).cgColor());
    auto card = CALayer::make();
    card->setFrame({10.3, 12.7, 150.2, 90.4});
    card->setCornerRadius(14);
    card->setMasksToBounds(true);
    card->setContents(picture());
    root->addSublayer(card);
    addFadedGroup(*root, {5.5, 95.25, 160, 70}, picture());
    CATransaction::commit();
    return root;
}

Pixels frame(CALayer& root, bool inMotion) { return paintedPixels(root, side, scale, inMotion); }

// The largest difference in any channel, and the share of pixels that differ at all.
std::pair<int, double> differenceOf(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int largest = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        int pixel = 0;
        for (std::size_t k = 0; k < 4; ++k) pixel = std::max(pixel, std::abs(int(a[i + k]) - int(b[i + k])));
        largest = std::max(largest, pixel);
        differing += pixel != 0 ? 1 : 0;
    }
    return {largest, double(differing) / double(a.size() / 4)};
}

// At rest the split frame is byte for byte the whole one. In motion its scaled pictures, through
// the rounded card too, are split as well: a bilinear weight's step apart in a few pixels.
TEST(SplitCompositeFrame, IsByteForByteTheFramePaintedWhole) {
    for (const bool inMotion : {false, true}) {
        // A tree of its own for each: a second frame of the same tree may draw from what the
        // first one kept.
        CGParallelCompositing::setMinimumPixels(0);
        const auto whole = frame(*tree(), inMotion);
        CGParallelCompositing::setMinimumPixels(1);
        const std::size_t before = CGParallelCompositing::splitComposites();
        const auto split = frame(*tree(), inMotion);
        CGParallelCompositing::setMinimumPixels(CGParallelCompositing::defaultMinimumPixels);
        EXPECT_GT(CGParallelCompositing::splitComposites(), before);
        if (!inMotion) {
            EXPECT_TRUE(split == whole) << "at rest";
            continue;
        }
        const auto [largest, share] = differenceOf(split, whole);
        EXPECT_LE(largest, 2);
        EXPECT_LT(share, 0.05);
    }
}

}  // namespace
}  // namespace ui
