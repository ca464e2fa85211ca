// Composites of what moves, painted ahead on other threads while the main thread goes on: the
// bytes are those of painting every composite in order, and whatever touches or reads the pixels
// waits for them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/RunLoop.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGDrawingInMotion.hpp"
#include "ui/CGGradient.hpp"
#include "ui/CGImage.hpp"
#include "ui/CGKeptLayer.hpp"
#include "ui/CGParallelCompositing.hpp"
#include "ui/CGPath.hpp"
#include "ui/UIImage.hpp"

namespace ui {
namespace {

// The bitmap's size in points and in pixels.
constexpr std::size_t width = 200, height = 150;
constexpr std::size_t scale = 3;
constexpr std::size_t pixelsWide = width * scale, pixelsHigh = height * scale;

using Bytes = std::vector<std::uint8_t>;

// Premultiplied pixels with every alpha and sharp colour edges.
CGImage noise(std::size_t w, std::size_t h, std::uint32_t seed) {
    std::vector<std::uint32_t> pixels(w * h);
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t v = std::uint32_t((x * 73856093u) ^ (y * 19349663u) ^ seed) * 2654435761u;
            const std::uint32_t a = (v >> 24) | ((x + y) % 4 == 0 ? 0xff : 0);
            pixels[y * w + x] = (a << 24) | (((v >> 16) & 0xff) * a / 255) << 16 |
                                (((v >> 8) & 0xff) * a / 255) << 8 | ((v & 0xff) * a / 255);
        }
    }
    return *CGImage::create(w, h, w * 4, reinterpret_cast<const std::uint8_t*>(pixels.data()));
}

CGImage solid(const CGColor& color) {
    auto bitmap = CGContext::bitmap(8, 8, 1);
    bitmap->setFillColor(color);
    bitmap->fill({0, 0, 8, 8});
    return *std::move(*bitmap).takeImage();
}

const CGImage& picture() {
    static const CGImage image = noise(37, 29, 1);
    return image;
}

void roundedClip(CGContext& c, const CGRect& box, CGFloat radius) {
    CGMutablePath path;
    path.addRoundedRect(box, radius, radius);
    c.addPath(path);
    c.clip();
}

void background(CGContext& c) {
    c.setFillColor(CGColor{0.1, 0.15, 0.4, 1});
    c.fill({0, 0, CGFloat(width), CGFloat(height)});
}

// Cards as a screen in a transition draws them: pictures through rounded and box clips, some
// faded, some in faded groups, overlapping their neighbours and apart.
void cards(CGContext& c) {
    background(c);
    for (int i = 0; i < 14; ++i) {
        const CGRect card{4.3 + (i % 5) * 36.7, 3.1 + (i / 5) * 41.9, 44.6, 38.2};
        c.saveGState();
        if (i % 2 == 0)
            roundedClip(c, card, 6.5 + i % 3);
        else
            c.clip(card.insetBy(1.5, 0.5));
        if (i % 3 == 1) c.setAlpha(0.6);
        if (i % 4 == 3) {
            c.setAlpha(0.7);
            c.beginTransparencyLayer();
            c.draw(picture(), card.insetBy(-2.1, 3.3));
            c.draw(noise(19, 23, 7), card.insetBy(9.2, 4.4));
            c.endTransparencyLayer();
        } else {
            c.draw(picture(), card.insetBy(-1.7, -2.3));
        }
        c.restoreGState();
    }
}

Bytes bytesOf(CGContext& c) {
    const std::uint8_t* data = c.data();
    return {data, data + c.bytesPerRow() * c.height()};
}

Bytes drawn(const std::function<void(CGContext&)>& draw, bool inMotion = true) {
    auto context = CGContext::bitmap(pixelsWide, pixelsHigh, scale);
    CGContextSetDrawingInMotion(*context, inMotion);
    draw(*context);
    return bytesOf(*context);
}

class AheadPainting : public ::testing::Test {
protected:
    void SetUp() override { foundation::RunLoop::bindMainThread(); }
    void TearDown() override {
        CGParallelCompositing::holdAheadWorkers(false);
        CGParallelCompositing::setAheadMinimumPixels(CGParallelCompositing::defaultAheadMinimumPixels);
        CGParallelCompositing::setMinimumPixels(CGParallelCompositing::defaultMinimumPixels);
    }

    // The bytes of `draw` painted in order on this thread alone.
    static Bytes inOrder(const std::function<void(CGContext&)>& draw, bool inMotion = true) {
        CGParallelCompositing::setAheadMinimumPixels(0);
        Bytes bytes = drawn(draw, inMotion);
        CGParallelCompositing::setAheadMinimumPixels(1);
        return bytes;
    }
};

// In motion, with the workers free and held (every composite then painted by the main thread
// when something needs it, in an order of its own): the bytes of painting in order. At rest
// everything is painted at once.
TEST_F(AheadPainting, CardsGiveTheBytesOfPaintingInOrder) {
    for (const bool inMotion : {false, true}) {
        const Bytes expected = inOrder(cards, inMotion);
        for (const bool held : {false, true}) {
            CGParallelCompositing::holdAheadWorkers(held);
            const std::size_t before = CGParallelCompositing::aheadComposites();
            EXPECT_TRUE(drawn(cards, inMotion) == expected)
                << (inMotion ? "in motion" : "at rest") << ", held " << held;
            const std::size_t ahead = CGParallelCompositing::aheadComposites() - before;
            if (inMotion)
                EXPECT_GE(ahead, 14u);
            else
                EXPECT_EQ(ahead, 0u);
        }
    }
}

// Composites on one place, each hiding or tinting the one before: they keep their order.
TEST_F(AheadPainting, OverlappingCompositesKeepTheirOrder) {
    const CGImage red = solid({0.9, 0.1, 0.1, 1}), green = solid({0.1, 0.8, 0.2, 1}),
                  veil = solid({0.2, 0.2, 0.9, 0.5});
    auto draw = [&](CGContext& c) {
        background(c);
        for (int i = 0; i < 60; ++i) {
            c.draw(i % 3 == 0 ? red : i % 3 == 1 ? green : veil, {10.5 + (i % 2), 10.25, 150.3, 120.6});
            // One apart from the pile, so the pile's composites are not simply painted in order.
            c.draw(picture(), {3.0 + (i % 7) * 27, 135, 20, 12});
        }
    };
    const Bytes expected = inOrder(draw);
    for (int run = 0; run < 5; ++run) EXPECT_TRUE(drawn(draw) == expected) << "run " << run;
}

// A picture handed over and held pending, then each kind of drawing or reading: each waits for
// it first, so the bytes are those of painting in order.
TEST_F(AheadPainting, WhatTouchesOrReadsThePixelsWaitsForThePendingComposites) {
    const CGImage mask = noise(16, 16, 3);
    auto ellipse = [](CGContext& c) { c.addEllipse({30.2, 20.7, 90.3, 70.1}); };
    struct Case {
        std::string name;
        std::function<void(CGContext&)> then;
    };
    const std::vector<Case> cases{
        {"nothing: the pixels read", [](CGContext&) {}},
        {"a translucent fill",
         [](CGContext& c) {
             c.setFillColor(CGColor{0.9, 0.9, 0.1, 0.5});
             c.fill({20.3, 10.1, 120.4, 90.8});
         }},
        {"a fill beside it, then one over it and one across the first",
         [](CGContext& c) {
             c.setFillColor(CGColor{0.9, 0.3, 0.1, 0.7});
             c.fill({140.2, 20.5, 30.4, 25.3});
             c.setFillColor(CGColor{0.1, 0.9, 0.3, 0.6});
             c.fill({50.6, 40.2, 30.1, 20.7});
             c.fill({120.3, 30.1, 40.2, 10.6});
         }},
        {"a stroke",
         [&](CGContext& c) {
             ellipse(c);
             c.setLineWidth(5);
             c.strokePath();
         }},
        {"a clear",
         [](CGContext& c) {
             c.clear({40.5, 30.5, 50, 40});
         }},
        {"a gradient",
         [](CGContext& c) {
             c.clip({25, 25, 80, 60});
             c.drawLinearGradient({{CGColor{1, 0, 0, 0.4}, CGColor{0, 0, 1, 0.8}}, {}}, {25, 25}, {105, 85});
         }},
        {"a picture with a shadow",
         [](CGContext& c) {
             c.setShadow({3, 4}, 6, CGColor{0, 0, 0, 0.6});
             c.draw(picture(), {30.4, 25.2, 60.1, 50.3});
         }},
        {"a picture through a mask",
         [&](CGContext& c) {
             c.clip({20, 20, 100, 80}, mask);
             c.draw(picture(), {25.4, 22.2, 70.1, 60.3});
         }},
        {"a picture split into strips",
         [](CGContext& c) {
             CGParallelCompositing::setMinimumPixels(1);
             c.draw(picture(), {10, 10, 37.0 / scale, 29.0 / scale});
         }},
        {"a picture drawn through its own image",
         [](CGContext& c) {
             UIImage(picture()).draw(c, {35.3, 15.6, 80.2, 70.9});
         }},
        {"a faded group laid over it",
         [](CGContext& c) {
             c.setAlpha(0.5);
             c.beginTransparencyLayer();
             c.setFillColor(CGColor{0.2, 0.9, 0.9, 1});
             c.fill({30, 30, 60, 40});
             c.endTransparencyLayer();
         }},
        {"a kept layer laid over it",
         [](CGContext& c) {
             c.setAlpha(0.45);
             c.beginTransparencyLayer();
             c.draw(picture(), {40.2, 20.1, 70, 50});
             const auto kept = CGContextEndTransparencyLayerKeepingPixels(c, 1 << 24);
             ASSERT_TRUE(kept.has_value());
             EXPECT_TRUE(CGContextDrawKeptLayer(c, *kept));
         }},
    };
    for (const Case& test : cases) {
        auto draw = [&test](CGContext& c) {
            background(c);
            c.draw(picture(), {12.3, 8.6, 110.2, 95.4});
            test.then(c);
        };
        const Bytes expected = inOrder(draw);
        CGParallelCompositing::setMinimumPixels(CGParallelCompositing::defaultMinimumPixels);
        CGParallelCompositing::holdAheadWorkers(true);
        const std::size_t before = CGParallelCompositing::aheadComposites();
        EXPECT_TRUE(drawn(draw) == expected) << test.name;
        EXPECT_GT(CGParallelCompositing::aheadComposites(), before) << test.name;
        CGParallelCompositing::holdAheadWorkers(false);
        CGParallelCompositing::setMinimumPixels(CGParallelCompositing::defaultMinimumPixels);
    }
}

// The image made or taken from a context, and a caller's pixels once its context is gone, hold
// what was still pending.
TEST_F(AheadPainting, ImagesAndACallersPixelsHoldWhatWasPending) {
    const Bytes expected = inOrder(cards);
    CGParallelCompositing::holdAheadWorkers(true);
    auto imageBytes = [](const CGImage& image) {
        auto context = CGContext::bitmap(image.width(), image.height(), 1);
        context->setBlendMode(CGBlendMode::copy);
        context->draw(image, {0, 0, CGFloat(image.width()), CGFloat(image.height())});
        return bytesOf(*context);
    };
    {
        auto context = CGContext::bitmap(pixelsWide, pixelsHigh, scale);
        CGContextSetDrawingInMotion(*context, true);
        cards(*context);
        const auto made = context->makeImage();
        ASSERT_TRUE(made.has_value());
        EXPECT_TRUE(imageBytes(*made) == expected) << "made";
    }
    {
        auto context = CGContext::bitmap(pixelsWide, pixelsHigh, scale);
        CGContextSetDrawingInMotion(*context, true);
        cards(*context);
        const auto taken = std::move(*context).takeImage();
        ASSERT_TRUE(taken.has_value());
        EXPECT_TRUE(imageBytes(*taken) == expected) << "taken";
    }
    Bytes pixels(pixelsWide * 4 * pixelsHigh);
    {
        auto context = CGContext::bitmap(pixels.data(), pixelsWide, pixelsHigh, pixelsWide * 4, scale);
        CGContextSetDrawingInMotion(*context, true);
        cards(*context);
    }
    EXPECT_TRUE(pixels == expected) << "a caller's pixels";
}

// Another thread (the image loader's) paints alone, each composite at once, while the main
// thread paints ahead: each gets its own bytes.
TEST_F(AheadPainting, AnotherThreadPaintsAloneWhileTheMainThreadPaintsAhead) {
    const Bytes expected = inOrder(cards);
    const std::size_t before = CGParallelCompositing::aheadComposites();
    std::jthread([&expected] {
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(drawn(cards) == expected) << "alone, run " << i;
    }).join();
    EXPECT_EQ(CGParallelCompositing::aheadComposites(), before);
    {
        std::jthread other([&expected](const std::stop_token& stop) {
            while (!stop.stop_requested()) EXPECT_TRUE(drawn(cards) == expected) << "the other thread";
        });
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(drawn(cards) == expected) << "the main thread, run " << i;
    }
    EXPECT_GT(CGParallelCompositing::aheadComposites(), before);
}

}  // namespace
}  // namespace ui
