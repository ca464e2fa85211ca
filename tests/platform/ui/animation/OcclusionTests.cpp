// What an opaque layer hides is left out of painting, and only that: a layer under a cover is
// skipped exactly when the cover surely paints every pixel it could touch fully opaque, and
// the frame is then byte for byte the frame without it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "testsupport/ManualTime.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIColor.hpp"

namespace ui {
namespace {

constexpr CGFloat scale = 2;
constexpr CGSize sceneSize{100, 100};

// A layer that counts how often it is drawn; it paints a shadowed green square.
class CountingLayer final : public CALayer {
public:
    mutable int draws = 0;
    void drawOwnContent(CGContext& context) const override {
        ++draws;
        context.setFillColor(UIColor::green().cgColor());
        context.fill(bounds());
    }
};

std::vector<std::uint8_t> pixelsOf(CALayer& root) {
    auto context =
        CGContext::bitmap(std::size_t(sceneSize.width * scale), std::size_t(sceneSize.height * scale), scale);
    root.render(*context);
    const std::uint8_t* data = context->data();
    return {data, data + context->bytesPerRow() * context->height()};
}

std::shared_ptr<CALayer> opaqueBlock(CGRect frame) {
    auto layer = CALayer::make();
    layer->setFrame(frame);
    layer->setBackgroundColor(UIColor::blue().cgColor());
    return layer;
}

std::optional<CGImage> opaqueImage(std::size_t width, std::size_t height) {
    std::vector<std::uint32_t> pixels(width * height, 0xff336699u);
    return CGImage::create(width, height, width * 4, reinterpret_cast<const std::uint8_t*>(pixels.data()));
}

// Moves `under` into a 50-point square container that clips, under an opaque block `coverHeight`
// points high across the container's top.
void coverInsideClippingContainer(CALayer& root, CALayer& under, CGFloat coverHeight) {
    auto container = CALayer::make();
    container->setFrame({10, 10, 50, 50});
    container->setMasksToBounds(true);
    under.removeFromSuperlayer();
    container->addSublayer(std::static_pointer_cast<CALayer>(under.shared_from_this()));
    container->addSublayer(opaqueBlock({0, 0, 50, coverHeight}));
    root.addSublayer(container);
}

struct Scene {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CountingLayer> under = std::make_shared<CountingLayer>();
};

// The root holds a grey background, the counted layer at (20, 20, 40, 40) with a shadow, and
// then whatever the case puts over it.
Scene makeScene(const std::function<void(CALayer& root, CALayer& under)>& cover) {
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    Scene scene;
    scene.root->setFrame({{0, 0}, sceneSize});
    scene.root->setBackgroundColor(UIColor::gray().cgColor());
    scene.under->setFrame({20, 20, 40, 40});
    scene.under->setShadowOpacity(0.5);
    scene.under->setShadowRadius(2);
    scene.root->addSublayer(scene.under);
    cover(*scene.root, *scene.under);
    CATransaction::commit();
    return scene;
}

TEST(LayerOcclusion,
     LeavesOutOnlyWhatAnOpaqueCoverSurelyHides) {  // NOLINT(readability-function-size): one table of cases
    testsupport::ManualTime time;
    const CGRect whole{{0, 0}, sceneSize};
    struct Case {
        const char* name;
        std::function<void(CALayer& root, CALayer& under)> cover;
        bool hidden;
    } cases[] = {
        {"an opaque layer over everything",
         [&](CALayer& root, CALayer&) { root.addSublayer(opaqueBlock(whole)); }, true},
        {"an opaque child of a plain container",
         [&](CALayer& root, CALayer&) {
             auto container = CALayer::make();
             container->setFrame(whole);
             container->addSublayer(opaqueBlock({5, 5, 90, 90}));
             root.addSublayer(container);
         },
         true},
        {"an opaque image at its own pixels",
         [&](CALayer& root, CALayer&) {
             auto picture = CALayer::make();
             picture->setFrame(whole);
             picture->setContents(opaqueImage(200, 200));
             root.addSublayer(picture);
         },
         true},
        {"the same image resampled",
         [&](CALayer& root, CALayer&) {
             auto picture = CALayer::make();
             picture->setFrame(whole);
             picture->setContents(opaqueImage(150, 150));
             root.addSublayer(picture);
         },
         false},
        {"a cover that is not quite opaque",
         [&](CALayer& root, CALayer&) {
             auto block = opaqueBlock(whole);
             block->setOpacity(0.99f);
             root.addSublayer(block);
         },
         false},
        {"a translucent background",
         [&](CALayer& root, CALayer&) {
             auto block = opaqueBlock(whole);
             block->setBackgroundColor(UIColor::blue().cgColor().copy(0.5));
             root.addSublayer(block);
         },
         false},
        {"rounded corners over the layer's corner",
         [&](CALayer& root, CALayer&) {
             auto block = opaqueBlock({10, 7, 62, 62});
             block->setCornerRadius(12);
             root.addSublayer(block);
         },
         false},
        {"a cover turned a little",
         [&](CALayer& root, CALayer&) {
             auto block = opaqueBlock(whole);
             block->setAffineTransform(CGAffineTransform::rotation(0.01));
             root.addSublayer(block);
         },
         false},
        // What the layer and its shadow may touch ends on whole pixels; the cover's edges lie
        // half a pixel inside that on one side, and half a pixel outside it on the other.
        {"edges off the pixel grid just inside what the layer touches",
         [&](CALayer& root, CALayer&) {
             root.addSublayer(opaqueBlock({11.75, 8.75, 57, 57}));
         },
         false},
        {"edges off the pixel grid just outside it",
         [&](CALayer& root, CALayer&) {
             root.addSublayer(opaqueBlock({11.25, 8.25, 58, 58}));
         },
         true},
        {"a hidden cover",
         [&](CALayer& root, CALayer&) {
             auto block = opaqueBlock(whole);
             block->setHidden(true);
             root.addSublayer(block);
         },
         false},
        {"a cover clipped by its container",
         [&](CALayer& root, CALayer&) {
             auto container = CALayer::make();
             container->setFrame({0, 0, 30, 100});
             container->setMasksToBounds(true);
             container->addSublayer(opaqueBlock(whole));
             root.addSublayer(container);
         },
         false},
        {"a cover painted first by z position",
         [&](CALayer& root, CALayer& under) {
             under.setZPosition(1);
             root.addSublayer(opaqueBlock(whole));
         },
         false},
        {"a masked cover",
         [&](CALayer& root, CALayer&) {
             auto block = opaqueBlock(whole);
             block->setMask(opaqueBlock({0, 0, 50, 50}));
             root.addSublayer(block);
         },
         false},
        // What lies beyond the bitmap or the clip is never painted: a cover need not reach it.
        {"a cover of the whole bitmap over a layer reaching past it",
         [&](CALayer& root, CALayer& under) {
             under.setFrame({-10, -10, 120, 120});
             root.addSublayer(opaqueBlock(whole));
         },
         true},
        {"a cover half a pixel short of the bitmap's edge",
         [&](CALayer& root, CALayer& under) {
             under.setFrame({-10, -10, 120, 120});
             root.addSublayer(opaqueBlock({0, 0, 100, 99.75}));
         },
         false},
        {"a cover of a clipping container's whole inside",
         [&](CALayer& root, CALayer& under) { coverInsideClippingContainer(root, under, 50); }, true},
        {"a cover of most of a clipping container's inside",
         [&](CALayer& root, CALayer& under) { coverInsideClippingContainer(root, under, 49); }, false},
    };
    for (const auto& c : cases) {
        Scene scene = makeScene(c.cover);
        const auto frame = pixelsOf(*scene.root);
        EXPECT_EQ(scene.under->draws == 0, c.hidden) << c.name;
        if (!c.hidden) continue;
        // Hidden means it would not have shown: the frame is the one without it.
        scene.under->removeFromSuperlayer();
        EXPECT_TRUE(frame == pixelsOf(*scene.root)) << c.name;
    }
}

// Nothing is left out where painting does not replace pixels: inside a masked layer every
// paint goes through the mask, so an opaque layer lets through what lies under it.
TEST(LayerOcclusion, PaintsEverythingThroughAMask) {
    testsupport::ManualTime time;
    Scene scene = makeScene([](CALayer& root, CALayer&) {
        root.addSublayer(opaqueBlock({{0, 0}, sceneSize}));
    });
    auto outer = CALayer::make();
    outer->setFrame({{0, 0}, sceneSize});
    auto mask = CALayer::make();
    mask->setFrame({{0, 0}, sceneSize});
    mask->setBackgroundColor(UIColor::black().cgColor().copy(0.5));
    outer->setMask(mask);
    outer->addSublayer(scene.root);
    pixelsOf(*outer);
    EXPECT_GT(scene.under->draws, 0);
}

}  // namespace
}  // namespace ui
