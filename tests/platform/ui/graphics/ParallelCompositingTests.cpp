// Large composites painted in strips on several threads give the very bytes one composite
// gives: each scene is drawn once whole and once split (into strip counts whose edges fall on
// odd rows), and the two bitmaps are compared byte for byte. A scene whose clip or path could
// not be cut exactly is painted whole, and must say so.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ui/CGContext.hpp"
#include "ui/CGDrawingInMotion.hpp"
#include "ui/CGImage.hpp"
#include "ui/CGKeptLayer.hpp"
#include "ui/CGParallelCompositing.hpp"
#include "ui/CGPath.hpp"

namespace ui {
namespace {

constexpr std::size_t bitmapWidth = 97, bitmapHeight = 61;

// Premultiplied pixels with every alpha from opaque to clear, and colour edges between them.
CGImage patterned(std::size_t width, std::size_t height, bool opaque = false) {
    std::vector<std::uint32_t> pixels(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t h = std::uint32_t((x * 73856093u) ^ (y * 19349663u)) * 2654435761u;
            const std::uint32_t a = opaque ? 255 : (h >> 24) | ((x + y) % 5 == 0 ? 0xff : 0);
            const std::uint32_t r = ((h >> 16) & 0xff) * a / 255, g = ((h >> 8) & 0xff) * a / 255,
                                b = (h & 0xff) * a / 255;
            pixels[y * width + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return *CGImage::create(width, height, width * 4, reinterpret_cast<const std::uint8_t*>(pixels.data()));
}

void background(CGContext& context) {
    context.setFillColor(CGColor{0.2, 0.3, 0.7, 1});
    context.fill({0, 0, 200, 200});
    context.setFillColor(CGColor{0.9, 0.5, 0.1, 0.6});
    context.fill({3.3, 5.6, 40.2, 70});
}

struct Scene {
    std::string name;
    CGFloat scale;
    bool splits;  // whether at least one of its composites (past the background) is split
    std::function<void(CGContext&)> draw;
    bool onBackground = true;
};

const CGImage& translucent() {
    static const CGImage image = patterned(23, 17);
    return image;
}

const CGImage& opaqueImage() {
    static const CGImage image = patterned(41, 29, true);
    return image;
}

std::vector<Scene> imageScenes() {
    return {
        {"a translucent image scaled up to nearest pixels in motion (painted whole)", 1.5, false,
         [](CGContext& c) {
             CGContextSetDrawingInMotion(c, true);
             c.setInterpolationQuality(CGInterpolationQuality::none);
             c.draw(translucent(), {2.37, 1.81, 59.3, 37.77});
         }},
        {"an image shrunk with the default filter (painted whole)", 1, false,
         [](CGContext& c) {
             c.draw(patterned(211, 170), {0.5, 0.25, 90.6, 58.3});
         }},
        {"an image enlarged with the default filter (painted whole)", 1, false,
         [](CGContext& c) {
             c.draw(translucent(), {0.5, 0.25, 90.6, 58.3});
         }},
        {"an opaque image moved by whole pixels", 1, true,
         [](CGContext& c) {
             c.draw(opaqueImage(), {7, 3, 41, 29});
             c.draw(opaqueImage(), {50, 20, 82, 58});
         }},
        {"an image at its size into a fresh bitmap between pixels, nothing below", 3, true,
         [](CGContext& c) {
             CGContextSetDrawingInMotion(c, true);
             c.draw(translucent(), {-1.1, 0.4, 23.0 / 3, 17.0 / 3});
             c.draw(opaqueImage(), {3.37, 2.71, 41.0 / 3, 29.0 / 3});
         },
         false},
    };
}

std::vector<Scene> alphaAndGroupScenes() {
    return {
        {"an image through the context's alpha", 2, true,
         [](CGContext& c) {
             c.setAlpha(0.43);
             CGContextSetDrawingInMotion(c, true);
             c.draw(translucent(), {1.3, 2.9, 45.1, 27.2});
         }},
        {"a faded group", 3, true,
         [](CGContext& c) {
             c.setAlpha(0.61);
             c.beginTransparencyLayer();
             c.draw(opaqueImage(), {0.7, 0.2, 40, 28});
             c.setFillColor(CGColor{1, 1, 1, 0.5});
             c.fill({10.25, 4.5, 30, 20});
             c.endTransparencyLayer();
         }},
        {"a kept faded group laid over again, moved by whole pixels", 3, true,
         [](CGContext& c) {
             c.setAlpha(0.7);
             c.beginTransparencyLayer();
             c.draw(opaqueImage(), {0.7, 0.2, 40, 28});
             auto kept = CGContextEndTransparencyLayerKeepingPixels(c, 1 << 24);
             ASSERT_TRUE(kept.has_value());
             c.translateBy(2, 1);
             EXPECT_TRUE(CGContextDrawKeptLayer(c, *kept));
         }},
    };
}

std::vector<Scene> fillAndClipScenes() {
    return {
        {"solid fills with fractional edges and a blend mode", 3, true,
         [](CGContext& c) {
             c.setFillColor(CGColor{0.1, 0.8, 0.3, 0.7});
             c.fill({1.1, 2.05, 29.9, 18.4});
             c.setBlendMode(CGBlendMode::multiply);
             c.setFillColor(CGColor{0.5, 0.5, 0.9, 1});
             c.fill({4.4, 0.3, 20.1, 15.9});
         }},
        {"an image under clips at fractional places", 1, true,
         [](CGContext& c) {
             c.clip({5.5, 3.25, 80.4, 50.1});
             c.clip({10, 1, 60, 70});
             c.draw(opaqueImage(), {0.3, 0.6, 41, 29});
         }},
        {"an image under a rounded clip (painted whole)", 1, false,
         [](CGContext& c) {
             CGMutablePath rounded;
             rounded.addRoundedRect({4.3, 4.6, 80.1, 50.7}, 12.5, 12.5);
             c.addPath(rounded);
             c.clip();
             c.draw(translucent(), {0.3, 0.6, 96.2, 60.1});
         }},
        {"a rounded outline filled, cut where its sides run straight", 2, true,
         [](CGContext& c) {
             CGMutablePath rounded;
             rounded.addRoundedRect({1.3, 2.6, 44.1, 26.7}, 6.5, 6.5);
             c.setFillColor(CGColor{0.9, 0.9, 0.2, 0.8});
             c.addPath(rounded);
             c.fillPath();
         }},
        {"an ellipse filled (painted whole: no straight rows)", 2, false,
         [](CGContext& c) {
             c.setFillColor(CGColor{0.9, 0.9, 0.2, 0.8});
             c.fillEllipse({0.7, 0.4, 40.3, 29.9});
         }},
        {"an image under an aliased rounded clip (painted whole)", 1, false,
         [](CGContext& c) {
             c.setShouldAntialias(false);
             CGMutablePath rounded;
             rounded.addRoundedRect({4.3, 4.6, 80.1, 50.7}, 12.5, 12.5);
             c.addPath(rounded);
             c.clip();
             c.draw(translucent(), {0.3, 0.6, 96.2, 60.1});
         }},
        {"a turned image (painted whole)", 1, false,
         [](CGContext& c) {
             c.translateBy(40, 5);
             c.rotate(0.3);
             c.draw(translucent(), {0, 0, 50, 40});
         }},
    };
}

std::vector<Scene> scenes() {
    auto all = imageScenes();
    for (auto& scene : alphaAndGroupScenes()) all.push_back(std::move(scene));
    for (auto& scene : fillAndClipScenes()) all.push_back(std::move(scene));
    return all;
}

// The scene's bytes; `split` tells whether the scene itself (past its background) split.
std::vector<std::uint8_t> bytesOf(const Scene& scene, bool* split = nullptr) {
    auto context = CGContext::bitmap(bitmapWidth, bitmapHeight, scene.scale);
    EXPECT_TRUE(context.has_value());
    if (scene.onBackground) background(*context);
    const std::size_t before = CGParallelCompositing::splitComposites();
    scene.draw(*context);
    if (split) *split = CGParallelCompositing::splitComposites() > before;
    const std::uint8_t* data = context->data();
    return {data, data + context->bytesPerRow() * context->height()};
}

class ParallelCompositing : public ::testing::Test {
protected:
    void TearDown() override {
        CGParallelCompositing::setMinimumPixels(CGParallelCompositing::defaultMinimumPixels);
        CGParallelCompositing::setStripCount(0);
    }
};

TEST_F(ParallelCompositing, StripsPaintTheBytesOneCompositePaints) {
    for (const Scene& scene : scenes()) {
        CGParallelCompositing::setMinimumPixels(0);
        const std::size_t before = CGParallelCompositing::splitComposites();
        const auto whole = bytesOf(scene);
        EXPECT_EQ(CGParallelCompositing::splitComposites(), before) << scene.name;
        for (const std::size_t strips : {2u, 3u, 7u, 64u}) {
            CGParallelCompositing::setMinimumPixels(1);
            CGParallelCompositing::setStripCount(strips);
            bool didSplit = false;
            const auto split = bytesOf(scene, &didSplit);
            EXPECT_EQ(didSplit, scene.splits) << scene.name << ", " << strips << " strips";
            EXPECT_TRUE(split == whole) << scene.name << ", " << strips << " strips";
        }
    }
}

// Rounded outlines filled at many fractional places and radii: each strip begins where the
// outline's sides run straight down, so its rows are cut as the whole outline's are.
TEST_F(ParallelCompositing, RoundedOutlinesFilledAnywhereGiveTheSameBytes) {
    const std::size_t before = CGParallelCompositing::splitComposites();
    for (int i = 0; i < 40; ++i) {
        const CGFloat f = i * 0.37;
        const CGRect outline{1.1 + f, 0.45 + f / 3, 60.2 + f, 40.9 - f / 2};
        const CGFloat radius = 2.5 + i * 0.4;
        const Scene scene{"rounded outline " + std::to_string(i), 1 + (i % 3) * 0.5, true, [=](CGContext& c) {
                              if (i % 3 == 0) c.clip(outline.insetBy(f, 5.3));
                              CGMutablePath rounded;
                              rounded.addRoundedRect(outline, radius, radius);
                              c.addPath(rounded);
                              c.setFillColor(CGColor{0.3, 0.9, 0.6, i % 2 ? 1.0 : 0.7});
                              c.fillPath();
                          }};
        CGParallelCompositing::setMinimumPixels(0);
        const auto whole = bytesOf(scene);
        for (const std::size_t strips : {3u, 5u, 16u}) {
            CGParallelCompositing::setMinimumPixels(1);
            CGParallelCompositing::setStripCount(strips);
            EXPECT_TRUE(bytesOf(scene) == whole) << scene.name << ", " << strips << " strips";
        }
    }
    // Past the backgrounds (two a scene), the outlines themselves were split.
    EXPECT_GT(CGParallelCompositing::splitComposites() - before, 40u * 3u * 2u);
}

TEST_F(ParallelCompositing, SmallCompositesArePaintedWhole) {
    CGParallelCompositing::setMinimumPixels(bitmapWidth * bitmapHeight + 1);
    const std::size_t before = CGParallelCompositing::splitComposites();
    bytesOf(scenes().front());
    EXPECT_EQ(CGParallelCompositing::splitComposites(), before);
}

// How far a split composite's bytes are from one composite's.
struct Difference {
    int largestStep = 0;  // in any channel
    double share = 0;     // of the pixels that differ at all
};

Difference differenceOf(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Difference d;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        bool differs = false;
        for (std::size_t k = 0; k < 4; ++k) {
            const int step = std::abs(int(a[i + k]) - int(b[i + k]));
            d.largestStep = std::max(d.largestStep, step);
            differs = differs || step != 0;
        }
        differing += differs ? 1 : 0;
    }
    d.share = double(differing) / double(a.size() / 4);
    return d;
}

// Moving layers' scaled bilinear pictures, fills and faded groups, through box or rounded clips
// and the layer's alpha.
std::vector<Scene> motionScenes() {
    auto rounded = [](CGContext& c, const CGRect& box, CGFloat radius) {
        CGMutablePath path;
        path.addRoundedRect(box, radius, radius);
        c.addPath(path);
        c.clip();
    };
    return {
        {"a picture scaled up between pixels", 1.5, true,
         [](CGContext& c) {
             c.draw(translucent(), {2.37, 1.81, 59.3, 127.77});
         }},
        {"a picture shrunk under a box clip", 2, true,
         [](CGContext& c) {
             c.clip({3.5, 2.25, 40.4, 95.1});
             c.draw(patterned(211, 370), {0.5, 0.25, 45.6, 99.3});
         }},
        {"a picture scaled through a rounded clip", 1, true,
         [rounded](CGContext& c) {
             rounded(c, {4.3, 4.6, 80.1, 190.7}, 12.5);
             c.draw(translucent(), {0.3, 0.6, 96.2, 200.1});
         }},
        {"a faded picture scaled through a rounded clip", 3, true,
         [rounded](CGContext& c) {
             rounded(c, {1.3, 1.1, 29.9, 66.2}, 4.5);
             c.setAlpha(0.55);
             c.draw(opaqueImage(), {0.45, 0.3, 31.4, 67.9});
         }},
        {"a fill through a rounded clip", 2, true,
         [rounded](CGContext& c) {
             rounded(c, {2.3, 1.6, 90.1, 98.7}, 9.5);
             c.setFillColor(CGColor{0.9, 0.8, 0.1, 0.8});
             c.fill({0.5, 0.5, 96, 104});
         }},
        {"a faded group through a rounded clip", 2, true,
         [rounded](CGContext& c) {
             rounded(c, {2.3, 1.6, 90.1, 98.7}, 9.5);
             c.setAlpha(0.6);
             c.beginTransparencyLayer();
             c.draw(opaqueImage(), {0, 0, 41, 29});
             c.setFillColor(CGColor{1, 1, 1, 0.5});
             c.fill({10.25, 4.5, 80, 90});
             c.endTransparencyLayer();
         }},
    };
}

// The scene drawn in motion into a bitmap tall enough for strips of the fixed height.
std::vector<std::uint8_t> bytesInMotion(const Scene& scene, bool* split = nullptr) {
    constexpr std::size_t height = 211;
    auto context = CGContext::bitmap(bitmapWidth, height, scene.scale);
    EXPECT_TRUE(context.has_value());
    background(*context);
    CGContextSetDrawingInMotion(*context, true);
    const std::size_t before = CGParallelCompositing::splitComposites();
    scene.draw(*context);
    if (split) *split = CGParallelCompositing::splitComposites() > before;
    const std::uint8_t* data = context->data();
    return {data, data + context->bytesPerRow() * context->height()};
}

// Split, a scaled picture's samples may round one step of the bilinear weight (1/128) apart
// from one composite's: at most 2 levels in a channel between neighbours as far apart as this
// noise's (0 and 255), in under 5 % of the pixels. The split is the same every time, in strips
// of the fixed height and in a set number of strips alike.
TEST_F(ParallelCompositing, InMotionScaledPicturesSplitWithinOneWeightStep) {
    for (const Scene& scene : motionScenes()) {
        for (const std::size_t strips : {0u, 7u}) {
            CGParallelCompositing::setMinimumPixels(0);
            const auto whole = bytesInMotion(scene);
            CGParallelCompositing::setMinimumPixels(1);
            CGParallelCompositing::setStripCount(strips);
            bool didSplit = false;
            const auto split = bytesInMotion(scene, &didSplit);
            EXPECT_TRUE(didSplit) << scene.name << ", " << strips << " strips";
            const Difference d = differenceOf(split, whole);
            EXPECT_LE(d.largestStep, 2) << scene.name << ", " << strips << " strips";
            EXPECT_LT(d.share, 0.05) << scene.name << ", " << strips << " strips";
            EXPECT_TRUE(bytesInMotion(scene) == split) << scene.name << ", " << strips << " strips";
        }
    }
}

// The same scaled frame in motion, from the same strips, whether the workers paint them or the
// caller alone (another thread has the workers): the strips follow the geometry only.
TEST_F(ParallelCompositing, InMotionSplitsGiveTheSameBytesWhenTheWorkersAreBusy) {
    CGParallelCompositing::setMinimumPixels(1);
    const Scene scene{"a tall picture scaled through a rounded clip", 3, true, [](CGContext& c) {
                          CGMutablePath path;
                          path.addRoundedRect({1.3, 1.1, 29.9, 66.2}, 6.5, 6.5);
                          c.addPath(path);
                          c.clip();
                          c.draw(translucent(), {0.45, 0.3, 31.4, 67.9});
                      }};
    const auto expected = bytesInMotion(scene);
    std::atomic<bool> stop{false};
    std::jthread busy([&stop, &scene] {
        while (!stop) bytesInMotion(scene);
    });
    bool didSplit = false;
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(bytesInMotion(scene, &didSplit) == expected) << "run " << i;
    EXPECT_TRUE(didSplit);
    stop = true;
}

// Drawing on other threads at the same time (the image loader downsamples off the main
// thread) paints each bitmap as it would alone.
TEST_F(ParallelCompositing, CallersOnSeveralThreadsEachGetTheirOwnBytes) {
    CGParallelCompositing::setMinimumPixels(0);
    const Scene scene = scenes().front();
    const auto expected = bytesOf(scene);
    CGParallelCompositing::setMinimumPixels(1);
    CGParallelCompositing::setStripCount(3);
    std::vector<std::vector<std::uint8_t>> results(4);
    {
        std::vector<std::jthread> threads;
        for (auto& result : results)
            threads.emplace_back([&result, &scene] {
                for (int i = 0; i < 20; ++i) result = bytesOf(scene);
            });
    }
    for (const auto& result : results) EXPECT_TRUE(result == expected);
}

}  // namespace
}  // namespace ui
