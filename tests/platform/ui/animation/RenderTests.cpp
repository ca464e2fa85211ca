// Rendering of layer trees against small reference PNGs in reference/. To regenerate them
// after an intended change, run with ZOVA_UPDATE_REFERENCES=1; set ZOVA_RENDER_OUT to a
// folder to get each render written there as <name>.png.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CAGradientLayer.hpp"
#include "ui/CAShapeLayer.hpp"
#include "ui/CATextLayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CATransition.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIImage.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;

void writeFile(const std::filesystem::path& path, const foundation::Data& data) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

CGImage render(CALayer& root, CGSize size, CGFloat scale) {
    auto context =
        CGContext::bitmap(std::size_t(size.width * scale), std::size_t(size.height * scale), scale);
    root.render(*context);
    return *context->makeImage();
}

// At most 0.5 % of the pixels may differ by more than 8/255 in a channel.
void expectMatchesReference(const CGImage& image, const std::string& name) {
    const foundation::Data png = *UIImage(image).pngData();
    if (const char* out = std::getenv("ZOVA_RENDER_OUT"))
        writeFile(std::filesystem::path(out) / (name + ".png"), png);
    const auto path = std::filesystem::path(std::getenv("ZOVA_SOURCE_DIR")) /
                      "tests/platform/ui/animation/reference" / (name + ".png");
    if (std::getenv("ZOVA_UPDATE_REFERENCES")) {
        writeFile(path, png);
        return;
    }
    auto reference = UIImage::fromFile(path);
    ASSERT_TRUE(reference) << "missing reference " << path << "; run with ZOVA_UPDATE_REFERENCES=1";
    const CGImage expected = *reference->cgImage();
    ASSERT_EQ(image.width(), expected.width());
    ASSERT_EQ(image.height(), expected.height());
    std::size_t differing = 0;
    for (std::size_t y = 0; y < image.height(); ++y) {
        const std::uint8_t* a = image.data() + y * image.bytesPerRow();
        const std::uint8_t* b = expected.data() + y * expected.bytesPerRow();
        for (std::size_t x = 0; x < image.width(); ++x) {
            bool differs = false;
            for (int c = 0; c < 4; ++c) differs |= std::abs(int(a[x * 4 + c]) - int(b[x * 4 + c])) > 8;
            differing += differs;
        }
    }
    EXPECT_LT(double(differing) / double(image.width() * image.height()), 0.005) << name << ": " << differing;
}

CGColor hex(std::uint32_t value) { return UIColor::rgb(value).cgColor(); }

// A card scene: a background with a gradient, a rounded card with a shadow and a border, a
// progress ring drawn half way, a text layer, a masked circle, a flipped tile.
std::shared_ptr<CALayer> cardScene() {
    auto root = CALayer::make();
    root->setFrame({0, 0, 160, 120});
    auto gradient = CAGradientLayer::make();
    gradient->setFrame(root->bounds());
    gradient->setColors({hex(0x1B2A5A), hex(0x6A4C93)});
    root->addSublayer(gradient);

    auto card = CALayer::make();
    card->setFrame({12, 12, 90, 60});
    card->setBackgroundColor(hex(0xF4F1EA));
    card->setCornerRadius(12);
    card->setBorderWidth(2);
    card->setBorderColor(hex(0xE0A458));
    card->setShadowOpacity(0.5);
    card->setShadowRadius(4);
    card->setShadowOffset({0, 4});
    root->addSublayer(card);

    auto ring = CAShapeLayer::make();
    ring->setFrame({8, 8, 44, 44});
    ring->setPath(UIBezierPath::ovalIn({4, 4, 36, 36}).cgPath());
    ring->setFillColor(std::nullopt);
    ring->setStrokeColor(hex(0x3D7068));
    ring->setLineWidth(5);
    ring->lineCap = CGLineCap::round;
    ring->setStrokeEnd(0.5);
    card->addSublayer(ring);

    auto text = CATextLayer::make();
    text->setFrame({8, 120 - 36, 144, 30});
    text->setString("Zova");
    text->setFontSize(22);
    text->setForegroundColor(CGColor::white());
    text->alignmentMode = CATextLayerAlignmentMode::right;
    root->addSublayer(text);

    auto dot = CALayer::make();
    dot->setFrame({112, 16, 36, 36});
    dot->setBackgroundColor(hex(0xE0A458));
    auto mask = CAShapeLayer::make();
    mask->setFrame({0, 0, 36, 36});
    mask->setPath(UIBezierPath::ovalIn({0, 0, 36, 36}).cgPath());
    dot->setMask(mask);
    root->addSublayer(dot);

    auto tile = CALayer::make();
    tile->setFrame({112, 60, 36, 20});
    tile->setBackgroundColor(hex(0xF4F1EA));
    CATransform3D flip = CATransform3DIdentity;
    flip.m34 = -1.0 / 200;
    tile->setTransform(CATransform3DRotate(flip, kCGFloatPi / 3, 0, 1, 0));
    root->addSublayer(tile);
    return root;
}

TEST(LayerRendering, CardSceneMatchesItsReference) {
    auto scene = cardScene();
    expectMatchesReference(render(*scene, {160, 120}, 2), "card-scene");
}

TEST(LayerRendering, HiddenTransparentAndClippedLayersDrawWhatTheyShould) {
    auto root = CALayer::make();
    root->setFrame({0, 0, 10, 10});
    auto clip = CALayer::make();
    clip->setFrame({0, 0, 5, 10});
    clip->setMasksToBounds(true);
    auto wide = CALayer::make();
    wide->setFrame({0, 0, 10, 10});
    wide->setBackgroundColor(CGColor{1, 0, 0, 1});
    clip->addSublayer(wide);
    root->addSublayer(clip);
    auto half = CALayer::make();
    half->setFrame({0, 5, 10, 5});
    half->setBackgroundColor(CGColor{0, 0, 1, 1});
    half->setOpacity(0.5);
    root->addSublayer(half);

    CGImage image = render(*root, {10, 10}, 1);
    EXPECT_NEAR(image.pixel(2, 2).red, 1, 0.01);
    EXPECT_NEAR(image.pixel(7, 2).alpha, 0, 0.01);  // clipped away
    EXPECT_NEAR(image.pixel(7, 7).alpha, 0.5, 0.02);
    EXPECT_NEAR(image.pixel(2, 7).blue, 0.5, 0.02);  // blue at half over red

    half->setHidden(true);
    EXPECT_NEAR(render(*root, {10, 10}, 1).pixel(7, 7).alpha, 0, 0.01);
}

TEST(LayerRendering, ContinuousCornersEaseIntoTheEdges) {
    auto layer = CALayer::make();
    layer->setFrame({0, 0, 100, 100});
    layer->setBackgroundColor(CGColor{0, 0, 0, 1});
    layer->setCornerRadius(20);
    auto coverage = [&](CGFloat x, CGFloat y) {
        return render(*layer, {100, 100}, 1).pixel(std::size_t(x), std::size_t(y)).alpha;
    };
    const CGFloat circularNearEdge = coverage(22, 0);
    layer->setCornerCurve(CALayerCornerCurve::continuous);
    // The continuous curve starts further along the edge (about 1.5 r), so just past a
    // circular corner's end the edge is not yet fully filled…
    EXPECT_NEAR(circularNearEdge, 1, 0.05);
    EXPECT_LT(coverage(22, 0), 0.95);
    // …while the middle and the far parts of the edges are the same.
    EXPECT_NEAR(coverage(50, 0), 1, 0.01);
    EXPECT_NEAR(coverage(50, 50), 1, 0.01);
    EXPECT_NEAR(coverage(0, 0), 0, 0.01);
    // Symmetric at every corner.
    EXPECT_NEAR(coverage(77, 0), coverage(22, 0), 0.02);
    EXPECT_NEAR(coverage(0, 77), coverage(0, 22), 0.02);
    EXPECT_NEAR(coverage(99, 77), coverage(99, 22), 0.02);
}

TEST(LayerRendering, ContentsFollowGravityRectAndFilter) {
    // Two pixels, black and white, shown 20 points wide.
    const std::uint32_t pixels[2] = {0xFF000000u, 0xFFFFFFFFu};
    auto image = CGImage::create(2, 1, 8, reinterpret_cast<const std::uint8_t*>(pixels));
    ASSERT_TRUE(image);
    auto layer = CALayer::make();
    layer->setFrame({0, 0, 20, 1});
    layer->setContents(*image);
    layer->magnificationFilter = CALayer::ContentsFilter::nearest;
    CGImage sharp = render(*layer, {20, 1}, 1);
    EXPECT_NEAR(sharp.pixel(9, 0).red, 0, 0.01);
    EXPECT_NEAR(sharp.pixel(10, 0).red, 1, 0.01);
    layer->magnificationFilter = CALayer::ContentsFilter::linear;
    CGImage smooth = render(*layer, {20, 1}, 1);
    EXPECT_GT(smooth.pixel(9, 0).red, 0.2);
    EXPECT_LT(smooth.pixel(9, 0).red, 0.8);

    // Only the right half of the image, centred at its own size.
    layer->setContentsRect({0.5, 0, 0.5, 1});
    layer->setContentsGravity(CALayerContentsGravity::center);
    CGImage centred = render(*layer, {20, 1}, 1);
    EXPECT_NEAR(centred.pixel(10, 0).red, 1, 0.01);
    EXPECT_NEAR(centred.pixel(2, 0).alpha, 0, 0.01);
}

// A 40-point root with one clear 40-point layer that casts a hard shadow 10 points down: what
// the holder contains is the only thing the shadow can take its shape from.
struct ShadowScene {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> holder = CALayer::make();
    ShadowScene() {
        root->setFrame({0, 0, 40, 40});
        holder->setFrame({0, 0, 40, 40});
        holder->setShadowOpacity(1);
        holder->setShadowRadius(0);
        holder->setShadowOffset({0, 10});
        root->addSublayer(holder);
    }
};

TEST(LayerRendering, ShadowsCastByContentFollowItsChanges) {
    // A clear layer whose only content is a sublayer: the shadow takes the sublayer's shape,
    // and a change below shows in the next frame's shadow.
    ShadowScene scene;
    auto& root = scene.root;
    auto square = CALayer::make();
    square->setFrame({10, 0, 10, 10});
    square->setBackgroundColor(CGColor{1, 1, 1, 1});
    scene.holder->addSublayer(square);

    CGImage first = render(*root, {40, 40}, 1);
    EXPECT_NEAR(first.pixel(15, 15).alpha, 1, 0.01);  // the shadow, under the square
    EXPECT_NEAR(first.pixel(15, 15).red, 0, 0.01);
    EXPECT_NEAR(first.pixel(30, 15).alpha, 0, 0.01);
    CGImage again = render(*root, {40, 40}, 1);
    EXPECT_EQ(again.pixel(15, 15), first.pixel(15, 15));

    CATransaction::begin();
    CATransaction::setDisableActions(true);
    square->setPosition({35, 5});  // now at 30…40
    CATransaction::commit();
    CGImage moved = render(*root, {40, 40}, 1);
    EXPECT_NEAR(moved.pixel(15, 15).alpha, 0, 0.01);
    EXPECT_NEAR(moved.pixel(35, 15).alpha, 1, 0.01);
}

TEST(LayerRendering, ShadowsCastByContentFollowEveryKindOfChangeBelow) {
    // The shadow of a clear layer whose content is a square drawn by the square's own child,
    // through a mask: each change takes the square out of the picture, and with it the shadow
    // kept from the frame before.
    struct Case {
        const char* name;
        std::function<void(CALayer& square, CALayer& paint, CALayer& mask)> change;
    };
    const std::vector<Case> cases = {
        {"the square hidden", [](CALayer& square, CALayer&, CALayer&) { square.setHidden(true); }},
        {"the square faded out", [](CALayer& square, CALayer&, CALayer&) { square.setOpacity(0); }},
        {"its child made clear",
         [](CALayer&, CALayer& paint, CALayer&) { paint.setBackgroundColor(CGColor::clear()); }},
        {"its mask emptied",
         [](CALayer&, CALayer&, CALayer& mask) {
             mask.setFrame({0, 0, 0, 0});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowScene scene;
        auto& root = scene.root;
        auto square = CALayer::make();
        square->setFrame({10, 0, 10, 10});
        auto paint = CALayer::make();
        paint->setFrame({0, 0, 10, 10});
        paint->setBackgroundColor(CGColor{1, 1, 1, 1});
        auto mask = CALayer::make();
        mask->setFrame({0, 0, 10, 10});
        mask->setBackgroundColor(CGColor{0, 0, 0, 1});
        square->addSublayer(paint);
        square->setMask(mask);
        scene.holder->addSublayer(square);

        CGImage first = render(*root, {40, 40}, 1);
        ASSERT_NEAR(first.pixel(15, 15).alpha, 1, 0.01) << "the shadow, under the square";
        CATransaction::begin();
        CATransaction::setDisableActions(true);
        c.change(*square, *paint, *mask);
        CATransaction::commit();
        CGImage changed = render(*root, {40, 40}, 1);
        EXPECT_NEAR(changed.pixel(15, 15).alpha, 0, 0.01) << "no square, no shadow";
        EXPECT_NEAR(changed.pixel(15, 5).alpha, 0, 0.01) << "nor the square itself";
    }
}

TEST(LayerRendering, AnimationsAndTransitionsRenderAsTheyAreNow) {
    testsupport::ManualTime time;
    auto root = CALayer::make();
    root->setFrame({0, 0, 10, 10});
    auto layer = CALayer::make();
    layer->setFrame({0, 0, 10, 10});
    layer->setBackgroundColor(CGColor{1, 0, 0, 1});
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    root->addSublayer(layer);
    CATransaction::commit();

    auto slide = CABasicAnimation::make("position.x");
    slide->fromValue = CGFloat(-5);
    slide->toValue = CGFloat(5);
    slide->duration = 1;
    layer->add(slide, "slide");
    time.run(500ms);
    // Half way the layer is left by 5: only the right half is red.
    CGImage moved = render(*root, {10, 10}, 1);
    EXPECT_NEAR(moved.pixel(2, 5).red, 1, 0.01);
    EXPECT_NEAR(moved.pixel(7, 5).alpha, 0, 0.01);
    time.run(1s);

    auto fade = CATransition::make();
    fade->duration = 1;
    layer->add(fade, "transition");
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    layer->setBackgroundColor(CGColor{0, 0, 1, 1});
    CATransaction::commit();
    time.run(500ms);
    const CGColor mid = render(*root, {10, 10}, 1).pixel(5, 5);
    EXPECT_NEAR(mid.red, 0.5, 0.05);
    EXPECT_NEAR(mid.blue, 0.5, 0.05);
    time.run(1s);
    EXPECT_NEAR(render(*root, {10, 10}, 1).pixel(5, 5).blue, 1, 0.01);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// A layer that counts how often it is drawn.
class CountingLayer final : public CALayer {
public:
    mutable int draws = 0;
    void drawOwnContent(CGContext&) const override { ++draws; }
};

// What lies wholly outside the clip is left out; what may still reach into it is drawn: a
// layer whose animation may bring it in, and a sublayer that lies inside though its layer
// does not.
TEST(LayerRender, LeavesOutOnlyWhatCannotReachTheClip) {
    testsupport::ManualTime time;
    struct Case {
        const char* name;
        CGRect frame;
        bool animating;
        bool overflowingChild;
        std::optional<int> draws;  // none: drawn as its presentation copy
        bool redAtCentre;
    } cases[] = {
        {"inside", {10, 10, 20, 20}, false, false, 1, true},
        {"partly inside", {90, 90, 40, 40}, false, false, 1, false},
        {"below the clip", {10, 500, 20, 20}, false, false, 0, false},
        {"animating into view", {10, 500, 20, 20}, true, false, std::nullopt, true},
        {"a sublayer reaching back in", {10, 500, 20, 20}, false, true, 1, true},
    };
    for (const auto& c : cases) {
        // Set up as it stands: no implicit animations of the settings below.
        CATransaction::begin();
        CATransaction::setDisableActions(true);
        auto root = CALayer::make();
        root->setFrame({0, 0, 100, 100});
        root->setMasksToBounds(true);
        auto row = std::make_shared<CountingLayer>();
        row->setFrame(c.frame);
        root->addSublayer(row);
        if (!c.overflowingChild) row->setBackgroundColor(UIColor::red().cgColor());
        if (c.animating) {
            auto move = CABasicAnimation::make("position");
            move->fromValue = CGPoint{20, 20};
            move->toValue = CGPoint{20, 20};
            move->duration = 10;
            row->add(move, "move");
        }
        if (c.overflowingChild) {
            auto child = CALayer::make();
            child->setFrame({0, -490, 20, 20});
            child->setBackgroundColor(UIColor::red().cgColor());
            row->addSublayer(child);
        }
        CATransaction::commit();
        const auto image = render(*root, {100, 100}, 1);
        if (c.draws) {
            EXPECT_EQ(row->draws, *c.draws) << c.name;
        }
        EXPECT_NEAR(image.pixel(20, 20).alpha, c.redAtCentre ? 1 : 0, 0.01) << c.name;
    }
}

}  // namespace
}  // namespace ui
