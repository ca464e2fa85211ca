/*
 * Checks layer geometry and the layer tree through their public calls, with expected values worked
 * out by hand. Frames are derived from position, bounds, anchor point and transform, and the
 * conversion tests carry points through those same values up and down a tree. Tests that convert
 * points build their trees inside a transaction with actions disabled, and commit before they
 * measure. The remaining tests cover sublayer order and ownership, and reading or writing
 * properties by key path.
 */
#include <gtest/gtest.h>

#include "foundation/FatalError.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"

namespace ui {
namespace {

void expectNear(CGPoint a, CGPoint b) {
    // Rotations go through sine and cosine, so converted points can miss by a rounding error;
    // exact equality would fail.
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(LayerGeometry, FrameFollowsPositionAnchorAndTransform) {
    auto layer = CALayer::make();
    layer->setFrame({10, 20, 100, 50});
    // The anchor starts at the centre: 10 + 0.5 * 100 = 60 and 20 + 0.5 * 50 = 45.
    EXPECT_EQ(layer->position(), (CGPoint{60, 45}));
    EXPECT_EQ(layer->bounds(), (CGRect{0, 0, 100, 50}));
    // Changing the anchor keeps the position, so the frame moves until its top left corner sits at
    // (60, 45).
    layer->setAnchorPoint({0, 0});
    EXPECT_EQ(layer->frame(), (CGRect{60, 45, 100, 50}));
    layer->setAnchorPoint({0.5, 0.5});
    layer->setAffineTransform(CGAffineTransform::scale(2, 2));
    // Scaling doubles the size about the position: 60 - 100 = -40 and 45 - 50 = -5.
    EXPECT_EQ(layer->frame(), (CGRect{-40, -5, 200, 100}));
}

TEST(LayerGeometry, ConvertsPointsThroughTheTreeAndHitTests) {
    auto root = CALayer::make();
    root->setFrame({0, 0, 400, 400});
    auto card = CALayer::make();
    card->setFrame({100, 100, 200, 100});
    card->setBounds({0, 50, 200, 100});  // scrolled by 50
    auto badge = CALayer::make();
    badge->setFrame({10, 60, 20, 20});
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    root->addSublayer(card);
    card->addSublayer(badge);
    CATransaction::commit();

    // Badge origin (10, 60), less the bounds origin (0, 50), plus the card's (100, 100), gives
    // (110, 110).
    expectNear(badge->convertTo(CGPoint{0, 0}, root.get()), {110, 110});
    expectNear(root->convertTo(CGPoint{110, 110}, badge.get()), {0, 0});
    expectNear(badge->convert(CGPoint{110, 110}, root.get()), {0, 0});
    EXPECT_EQ(root->hitTest({115, 115}), badge);
    EXPECT_EQ(root->hitTest({250, 150}), card);
    EXPECT_EQ(root->hitTest({50, 50}), root);
    EXPECT_EQ(root->hitTest({500, 50}), nullptr);

    card->setAffineTransform(CGAffineTransform::rotation(kCGFloatPi));  // about its centre (200, 150)
    // Half a turn about (200, 150) maps (110, 110) to (400 - 110, 300 - 110), and the badge now
    // spans 270 to 290 by 170 to 190.
    expectNear(badge->convertTo(CGPoint{0, 0}, root.get()), {290, 190});
    EXPECT_EQ(root->hitTest({285, 185}), badge);
    badge->setHidden(true);
    EXPECT_EQ(root->hitTest({285, 185}), card);
}

// Layers inside a tilted, perspective-projected layer convert between each other in its plane:
// the tilt above them is neither applied nor undone, since projecting it flattens depth and
// could not be undone exactly.
TEST(LayerGeometry, ConvertsBetweenLayersInsideAPerspectiveTilt) {
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    auto root = CALayer::make();
    root->setFrame({0, 0, 400, 400});
    auto tilted = CALayer::make();
    tilted->setFrame({50, 50, 300, 300});
    CATransform3D tilt = CATransform3DMakeRotation(0.6, 0, 1, 0);
    tilt.m34 = -1.0 / 500;
    tilted->setTransform(tilt);
    auto a = CALayer::make(), b = CALayer::make(), inner = CALayer::make();
    a->setFrame({10, 10, 20, 20});
    b->setFrame({50, 30, 40, 40});
    inner->setFrame({5, 5, 10, 10});
    root->addSublayer(tilted);
    tilted->addSublayer(a);
    tilted->addSublayer(b);
    b->addSublayer(inner);
    CATransaction::commit();

    // Frame origins simply add and subtract: from a to b is (10, 10) - (50, 30) = (-40, -20), and
    // inner takes off another (5, 5).
    const struct {
        const CALayer* from;
        const CALayer* to;
        CGPoint point, expected;
    } cases[] = {
        {a.get(), b.get(), {0, 0}, {-40, -20}},        {b.get(), a.get(), {-40, -20}, {0, 0}},
        {a.get(), inner.get(), {5, 5}, {-40, -20}},    {inner.get(), tilted.get(), {0, 0}, {55, 35}},
        {tilted.get(), inner.get(), {55, 35}, {0, 0}},
    };
    for (const auto& c : cases) {
        expectNear(c.from->convertTo(c.point, c.to), c.expected);
        // The same conversion asked from the receiving layer must agree.
        expectNear(c.to->convert(c.point, c.from), c.expected);
    }
    EXPECT_EQ(b->convert(CGRect{0, 0, 20, 20}, a.get()), (CGRect{-40, -20, 20, 20}));
}

TEST(LayerGeometry, TreeEditsKeepOneSuperlayerAndRefuseCycles) {
    auto a = CALayer::make(), b = CALayer::make(), c = CALayer::make();
    a->addSublayer(b);
    a->addSublayer(c);
    a->addSublayer(b);  // re-adding moves it to the front
    EXPECT_EQ(a->sublayers(), (std::vector<std::shared_ptr<CALayer>>{c, b}));
    // A layer has one superlayer, so adding b to c also takes it out of a.
    c->addSublayer(b);
    EXPECT_EQ(a->sublayers(), (std::vector<std::shared_ptr<CALayer>>{c}));
    EXPECT_EQ(b->superlayer(), c);
    a->insertSublayer(b, 0);
    EXPECT_EQ(a->sublayers(), (std::vector<std::shared_ptr<CALayer>>{b, c}));
    EXPECT_TRUE(c->sublayers().empty());

    foundation::ScopedFatalErrorCapture capture;
    // b already sits under a, so this would close a loop.
    EXPECT_THROW(b->addSublayer(a), foundation::FatalErrorRaised);
    EXPECT_THROW(a->addSublayer(nullptr), foundation::FatalErrorRaised);
}

TEST(LayerGeometry, KeyPathsReadAndWriteProperties) {
    auto layer = CALayer::make();
    layer->setValue(CGFloat(0.25), "opacity");
    layer->setValue(CGFloat(30), "bounds.size.width");
    layer->setValue(CGFloat(7), "position.y");
    layer->setValue(CGFloat(0.42), "progress");  // a custom property
    EXPECT_FLOAT_EQ(layer->opacity(), 0.25f);
    EXPECT_EQ(layer->bounds().size.width, 30);
    EXPECT_EQ(std::get<CGFloat>(*layer->value("position.y")), 7);
    EXPECT_EQ(std::get<CGFloat>(*layer->value("progress")), 0.42);
    // A key never set gives an empty optional, not a zero.
    EXPECT_FALSE(layer->value("nothing").has_value());
    // A value of the wrong kind is ignored rather than stored.
    layer->setValue(CGPoint{1, 1}, "opacity");
    EXPECT_FLOAT_EQ(layer->opacity(), 0.25f);
}

}  // namespace
}  // namespace ui
