#include <gtest/gtest.h>

#include "foundation/FatalError.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"

namespace ui {
namespace {

void expectNear(CGPoint a, CGPoint b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(LayerGeometry, FrameFollowsPositionAnchorAndTransform) {
    auto layer = CALayer::make();
    layer->setFrame({10, 20, 100, 50});
    EXPECT_EQ(layer->position(), (CGPoint{60, 45}));
    EXPECT_EQ(layer->bounds(), (CGRect{0, 0, 100, 50}));
    layer->setAnchorPoint({0, 0});
    EXPECT_EQ(layer->frame(), (CGRect{60, 45, 100, 50}));
    layer->setAnchorPoint({0.5, 0.5});
    layer->setAffineTransform(CGAffineTransform::scale(2, 2));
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

    expectNear(badge->convertTo(CGPoint{0, 0}, root.get()), {110, 110});
    expectNear(root->convertTo(CGPoint{110, 110}, badge.get()), {0, 0});
    expectNear(badge->convert(CGPoint{110, 110}, root.get()), {0, 0});
    EXPECT_EQ(root->hitTest({115, 115}), badge);
    EXPECT_EQ(root->hitTest({250, 150}), card);
    EXPECT_EQ(root->hitTest({50, 50}), root);
    EXPECT_EQ(root->hitTest({500, 50}), nullptr);

    card->setAffineTransform(CGAffineTransform::rotation(kCGFloatPi));  // about its centre (200, 150)
    expectNear(badge->convertTo(CGPoint{0, 0}, root.get()), {290, 190});
    EXPECT_EQ(root->hitTest({285, 185}), badge);
    badge->setHidden(true);
    EXPECT_EQ(root->hitTest({285, 185}), card);
}

TEST(LayerGeometry, TreeEditsKeepOneSuperlayerAndRefuseCycles) {
    auto a = CALayer::make(), b = CALayer::make(), c = CALayer::make();
    a->addSublayer(b);
    a->addSublayer(c);
    a->addSublayer(b);  // re-adding moves it to the front
    EXPECT_EQ(a->sublayers(), (std::vector<std::shared_ptr<CALayer>>{c, b}));
    c->addSublayer(b);
    EXPECT_EQ(a->sublayers(), (std::vector<std::shared_ptr<CALayer>>{c}));
    EXPECT_EQ(b->superlayer(), c);
    a->insertSublayer(b, 0);
    EXPECT_EQ(a->sublayers(), (std::vector<std::shared_ptr<CALayer>>{b, c}));
    EXPECT_TRUE(c->sublayers().empty());

    foundation::ScopedFatalErrorCapture capture;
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
    EXPECT_FALSE(layer->value("nothing").has_value());
    // A value of the wrong kind is ignored rather than stored.
    layer->setValue(CGPoint{1, 1}, "opacity");
    EXPECT_FLOAT_EQ(layer->opacity(), 0.25f);
}

}  // namespace
}  // namespace ui
