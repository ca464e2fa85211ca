// A faded layer is laid over as one group at its alpha: what it and everything below it paint
// are first summed, so that one drawing does not show through another. Each frame must show
// that, whether the layer holds one drawing (laid over at the alpha straight away) or several.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "LayerTreePixels.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CAGradientLayer.hpp"
#include "ui/CALayer.hpp"
#include "ui/CGContext.hpp"

namespace ui {
namespace {

constexpr CGFloat scale = 2;
constexpr CGFloat side = 60;
constexpr CGRect fadedFrame{10, 10, 40, 40};
const CGColor backdrop = CGColor{0.5, 0.5, 0.5, 1};
const CGColor red = CGColor{0.9, 0.1, 0.1, 1};
// The alpha of 0.8 matters: whatever lies under a blue square still shows through it, so the
// square cases give different bytes when drawings are faded one by one instead of as a group.
const CGColor blue = CGColor{0.1, 0.2, 0.9, 0.8};

// A grey root holding `faded` at `fadedFrame`.
std::shared_ptr<CALayer> rootHolding(const std::shared_ptr<CALayer>& faded, float opacity) {
    // The caller fills `faded` first; its frame and opacity are set here and replace whatever it
    // had. A caller that needs another frame sets it afterwards, as the growing gradient's test
    // does.
    auto root = CALayer::make();
    withoutActions([&] {
        root->setFrame({0, 0, side, side});
        root->setBackgroundColor(backdrop);
        faded->setFrame(fadedFrame);
        faded->setOpacity(opacity);
        root->addSublayer(faded);
    });
    return root;
}

std::shared_ptr<CALayer> filled(const CGRect& frame, const CGColor& color, float opacity = 1) {
    auto layer = CALayer::make();
    withoutActions([&] {
        layer->setFrame(frame);
        layer->setBackgroundColor(color);
        layer->setOpacity(opacity);
    });
    return layer;
}

std::shared_ptr<CAGradientLayer> redToBlue(const CGRect& frame) {
    auto gradient = CAGradientLayer::make();
    withoutActions([&] {
        gradient->setFrame(frame);
        gradient->setColors({red, blue});
        gradient->setLocations({0.2, 0.8});
    });
    return gradient;
}

// What the faded layer should show: `draw` (in the faded layer's space) summed in a group and
// laid over the grey root at `opacity`.
Pixels grouped(float opacity, const std::function<void(CGContext&)>& draw) {
    // At side 60 and scale 2 this is a bitmap of 120 by 120 pixels. The casts cut off fractions,
    // so side times scale should stay a whole number.
    auto context = CGContext::bitmap(std::size_t(side * scale), std::size_t(side * scale), scale);
    context->setFillColor(backdrop);
    context->fill({0, 0, side, side});
    // The backdrop is filled before this point, in root coordinates and at full alpha. From here
    // on the origin is the faded layer's corner, so `draw` can use the same rectangles as the
    // layers.
    context->translateBy(fadedFrame.minX(), fadedFrame.minY());
    // The alpha has to be set before the group begins, since it applies to the group as a whole
    // when the group ends. Set inside, it would fade each drawing on its own.
    context->setAlpha(opacity);
    context->beginTransparencyLayer();
    draw(*context);
    context->endTransparencyLayer();
    // The bytes belong to the context, so they are copied out before it goes at the end of the
    // function.
    const std::uint8_t* data = context->data();
    return {data, data + context->bytesPerRow() * context->height()};
}

// Gives the largest difference between two bytes at the same place. Buffers of different sizes
// give 255, the most a byte can differ by, so a wrong size fails at every tolerance used here. Two
// empty buffers count as equal.
int largestDifference(const Pixels& a, const Pixels& b) {
    int largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return a.size() == b.size() ? largest : 255;
}

void fill(CGContext& context, const CGRect& rect, const CGColor& color) {
    context.setFillColor(color);
    context.fill(rect);
}

// Draws by hand what a `redToBlue` layer shows in `rect`. The clip is undone when `saved` goes out
// of scope, so that later drawings are not cut by it.
void redToBlueIn(CGContext& context, const CGRect& rect) {
    auto saved = context.savedGState();
    context.clip(rect);
    // The two options fill the rectangle outside the colour stops. For a height of 40 the blend
    // runs from y = 8 to y = 32, with plain red above it and plain blue below.
    context.drawLinearGradient(
        CGGradient{{red, blue}, {0.2, 0.8}}, {rect.midX(), rect.minY()}, {rect.midX(), rect.maxY()},
        CGGradientDrawingOptions::drawsBeforeStartLocation | CGGradientDrawingOptions::drawsAfterEndLocation);
}

TEST(FadedLayerDrawing, ShowsItsContentSummedAndLaidOverAtItsAlpha) {
    testsupport::ManualTime time;
    const CGRect whole{0, 0, 40, 40};
    // In the faded layer's space; in the root it starts at 15, which is pixel 30. All edges fall
    // on whole pixels, so no blended edge can blur the comparison.
    const CGRect square{5, 5, 20, 20};
    // Each case says the same thing twice: `build` as layers, `expected` as direct drawing in the
    // same order. A change to one needs the matching change to the other.
    const struct {
        const char* name;
        std::function<void(CALayer&)> build;
        std::function<void(CGContext&)> expected;
    } cases[] = {
        {"its own background", [](CALayer& faded) { faded.setBackgroundColor(red); },
         [&](CGContext& c) { fill(c, whole, red); }},
        {"a gradient below plain layers",
         [&](CALayer& faded) {
             // `plain` paints nothing itself, so the gradient two levels down is the group's one
             // drawing.
             auto plain = CALayer::make();
             plain->setFrame(whole);
             plain->addSublayer(redToBlue(whole));
             faded.addSublayer(plain);
         },
         [&](CGContext& c) { redToBlueIn(c, whole); }},
        {"a background and a hidden square",
         [&](CALayer& faded) {
             faded.setBackgroundColor(red);
             // A hidden layer adds nothing, so the picture must equal that of the background
             // alone.
             auto hidden = filled(square, blue);
             hidden->setHidden(true);
             faded.addSublayer(hidden);
         },
         [&](CGContext& c) { fill(c, whole, red); }},
        {"a background under a translucent square",
         [&](CALayer& faded) {
             // Here grouping shows in the numbers. Summed first, the square's red channel is 0.8 *
             // 0.1 + 0.2 * 0.9 = 0.26, and at 0.45 over the grey about 0.39. Faded one after the
             // other, the two drawings would give about 0.47.
             faded.setBackgroundColor(red);
             faded.addSublayer(filled(square, blue));
         },
         [&](CGContext& c) {
             fill(c, whole, red);
             fill(c, square, blue);
         }},
        {"a gradient under a translucent square",
         [&](CALayer& faded) {
             faded.addSublayer(redToBlue(whole));
             faded.addSublayer(filled(square, blue));
         },
         [&](CGContext& c) {
             redToBlueIn(c, whole);
             fill(c, square, blue);
         }},
        {"a square faded inside the fade",
         [&](CALayer& faded) { faded.addSublayer(filled(square, blue, 0.5)); },
         [&](CGContext& c) {
             // The inner group is laid into the outer one, so the alphas multiply: the blue
             // reaches the grey at 0.8 * 0.5 * 0.45 = 0.18.
             c.setAlpha(0.5);
             c.beginTransparencyLayer();
             fill(c, square, blue);
             c.endTransparencyLayer();
         }},
    };
    constexpr float opacity = 0.45f;
    for (const auto& c : cases) {
        auto faded = CALayer::make();
        withoutActions([&] { c.build(*faded); });
        auto root = rootHolding(faded, opacity);
        const auto expected = grouped(opacity, c.expected);
        // Twice: the second frame may lay over what the first kept.
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_EQ(largestDifference(paintedPixels(*root, side, scale), expected), 0)
                << c.name << ", frame " << frame;
    }
}

// A gradient fading in while its layer grows, as a screen's cover shading does: every frame
// shows the gradient at the size and alpha the animations have reached.
TEST(FadedLayerDrawing, AGradientFadingInAsItGrowsFollowsBothAnimations) {
    using namespace std::chrono_literals;
    testsupport::ManualTime time;
    auto faded = CALayer::make();
    auto gradient = redToBlue({0, 0, 40, 20});
    faded->addSublayer(gradient);
    auto root = rootHolding(faded, 1);
    // The faded layer is made only 20 high while its gradient grows to 40, so the group has to
    // hold what reaches past the layer's own bounds.
    withoutActions([&] { faded->setFrame({10, 10, 40, 20}); });
    auto fadeIn = CABasicAnimation::make("opacity");
    fadeIn->fromValue = 0.0;
    fadeIn->toValue = 1.0;
    fadeIn->duration = 1;
    faded->add(fadeIn, "fadeIn");
    // Only the bounds are animated. The position jumps to the middle of the final frame, (20, 20),
    // so the gradient grows both ways from there: half way it is 30 high, from y = 5 to y = 35.
    auto grow = CABasicAnimation::make("bounds");
    grow->fromValue = CGRect{0, 0, 40, 20};
    grow->toValue = CGRect{0, 0, 40, 40};
    grow->duration = 1;
    withoutActions([&] { gradient->setFrame({0, 0, 40, 40}); });
    gradient->add(grow, "grow");
    // Stops at 900 ms, while both animations still run, so every frame is one in between.
    for (int frame = 1; frame < 10; ++frame) {
        time.run(100ms);
        const auto shown = paintedPixels(*root, side, scale);
        // Read after painting but without moving the clock, so these are the values of the frame
        // just painted.
        const float alpha = faded->presentation()->opacity();
        const CGRect bounds = gradient->presentation()->bounds();
        const CGPoint position = gradient->presentation()->position();
        const CGRect drawn{position.x - bounds.width() / 2, position.y - bounds.height() / 2, bounds.width(),
                           bounds.height()};
        // Each byte may be off by one here, where the still cases above must match exactly.
        EXPECT_LE(largestDifference(shown, grouped(alpha, [&](CGContext& c) { redToBlueIn(c, drawn); })), 1)
            << "frame " << frame;
    }
}

}  // namespace
}  // namespace ui
