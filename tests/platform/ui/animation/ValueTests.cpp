/*
 * Checks the pure functions that blend two animation values and that read or replace one component
 * by key path. Values travel in a variant, so each std::get also checks the kind that came back:
 * it throws on another one. Transforms get most of the attention, since they must be blended by
 * their parts rather than by their matrix entries.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/CAAnimationValue.hpp"

namespace ui {
namespace {

TEST(AnimationValue, InterpolatesEachKind) {
    EXPECT_EQ(std::get<CGPoint>(interpolate(CGPoint{0, 10}, CGPoint{10, 30}, 0.5)), (CGPoint{5, 20}));
    EXPECT_EQ(std::get<CGRect>(interpolate(CGRect{0, 0, 10, 10}, CGRect{10, 10, 30, 50}, 0.5)),
              (CGRect{5, 5, 20, 30}));
    const CGColor mid = std::get<CGColor>(interpolate(CGColor{1, 0, 0, 1}, CGColor{0, 0, 1, 0}, 0.25));
    // Channels blend without premultiplying by alpha; premultiplied, red would come back as 0.75 /
    // 0.75 = 1.
    EXPECT_NEAR(mid.red, 0.75, 1e-9);
    EXPECT_NEAR(mid.alpha, 0.75, 1e-9);
    // A nil colour fades from the other colour's transparent form.
    const CGColor fade = std::get<CGColor>(interpolate(CAAnimationValue{}, CGColor{0, 1, 0, 1}, 0.5));
    EXPECT_EQ(fade, (CGColor{0, 1, 0, 0.5}));
    // Springs overshoot: fractions beyond 1 extrapolate.
    EXPECT_NEAR(std::get<CGFloat>(interpolate(CGFloat(0), CGFloat(100), 1.2)), 120, 1e-9);
    // Different kinds snap at half way.
    EXPECT_TRUE(std::holds_alternative<CGFloat>(interpolate(CGFloat(1), CGPoint{}, 0.4)));
}

TEST(AnimationValue, TransformsInterpolateTheirRotation) {
    const CATransform3D from = CATransform3DIdentity;
    const CATransform3D to = CATransform3DMakeRotation(kCGFloatPi / 2, 0, 0, 1);
    const CATransform3D half = std::get<CATransform3D>(interpolate(from, to, 0.5));
    // A matrix lerp would shrink the square; the decomposed one turns it by 45°.
    const CGPoint p = half.project({1, 0});
    // Averaging the matrices would put the point at (0.5, 0.5), only 0.71 from the origin.
    EXPECT_NEAR(p.x, std::cos(kCGFloatPi / 4), 1e-9);
    EXPECT_NEAR(p.y, std::sin(kCGFloatPi / 4), 1e-9);

    const CATransform3D scaled = std::get<CATransform3D>(
        interpolate(CATransform3DMakeScale(1, 1, 1), CATransform3DMakeScale(3, 5, 1), 0.5));
    EXPECT_NEAR(scaled.m11, 2, 1e-9);
    EXPECT_NEAR(scaled.m22, 3, 1e-9);

    // A card flip with perspective keeps its perspective while it turns.
    CATransform3D perspective = CATransform3DIdentity;
    perspective.m34 = -1.0 / 500;
    const CATransform3D flipped = CATransform3DRotate(perspective, kCGFloatPi, 0, 1, 0);
    const CATransform3D quarter = std::get<CATransform3D>(interpolate(perspective, flipped, 0.5));
    const CATransform3D expected = CATransform3DRotate(perspective, kCGFloatPi / 2, 0, 1, 0);
    for (CGPoint q : {CGPoint{50, 20}, CGPoint{-30, 40}}) {
        const CGPoint a = quarter.project(q), b = expected.project(q);
        // Edge on, x is nearly zero, so its sign carries nothing. y is the telling check: for x =
        // 50 the perspective divides it by 1 ± 50/500, depending on the direction of the turn, and
        // without perspective it would stay 20.
        EXPECT_NEAR(std::fabs(a.x), std::fabs(b.x), 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
    }
}

TEST(AnimationValue, ComponentsByKeyPath) {
    const CGRect rect{1, 2, 30, 40};
    EXPECT_EQ(std::get<CGFloat>(*componentValue(rect, "size.width")), 30);
    EXPECT_EQ(std::get<CGRect>(*replacingComponent(rect, "origin.y", CGFloat(9))), (CGRect{1, 9, 30, 40}));
    // An unknown component, or a replacement of the wrong kind, gives an empty optional rather
    // than a default value.
    EXPECT_FALSE(componentValue(rect, "size.depth").has_value());
    EXPECT_FALSE(replacingComponent(CGPoint{}, "x", CGSize{}).has_value());

    const CATransform3D spun = std::get<CATransform3D>(
        *replacingComponent(CATransform3DMakeScale(2, 2, 1), "rotation.z", CGFloat(kCGFloatPi / 2)));
    const CGPoint p = spun.project({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, 2, 1e-9);  // scale kept, rotation replaced
    EXPECT_NEAR(std::get<CGFloat>(*componentValue(spun, "rotation.z")), kCGFloatPi / 2, 1e-9);
    // One number stands for three factors, here equal to their mean: (2 + 4 + 3) / 3 = 3.
    EXPECT_NEAR(std::get<CGFloat>(*componentValue(CATransform3DMakeScale(2, 4, 3), "scale")), 3, 1e-9);
    const CATransform3D moved =
        std::get<CATransform3D>(*replacingComponent(CATransform3DIdentity, "translation", CGSize{5, -7}));
    // The size's width and height land in the matrix's x and y translation entries.
    EXPECT_EQ(moved.m41, 5);
    EXPECT_EQ(moved.m42, -7);
}

}  // namespace
}  // namespace ui
