#include <gtest/gtest.h>

#include <cmath>

#include "ui/CGPath.hpp"
#include "ui/UIBezierPath.hpp"

using namespace ui;

namespace {

void expectRectNear(const CGRect& actual, const CGRect& expected, double eps = 1e-6) {
    EXPECT_NEAR(actual.minX(), expected.minX(), eps);
    EXPECT_NEAR(actual.minY(), expected.minY(), eps);
    EXPECT_NEAR(actual.width(), expected.width(), eps);
    EXPECT_NEAR(actual.height(), expected.height(), eps);
}

}  // namespace

TEST(CGPath, BoundsOfShapes) {
    struct Case {
        const char* name;
        UIBezierPath path;
        CGRect tight;
    };
    const Case cases[] = {
        {"rect", UIBezierPath::rect({10, 20, 30, 40}), {10, 20, 30, 40}},
        {"oval", UIBezierPath::ovalIn({0, 0, 100, 50}), {0, 0, 100, 50}},
        {"rounded", UIBezierPath::roundedRect({5, 5, 50, 20}, 8), {5, 5, 50, 20}},
        {"capsule", UIBezierPath::roundedRect({0, 0, 40, 10}, 100), {0, 0, 40, 10}},
        {"half circle", UIBezierPath::arc({50, 50}, 10, 0, kCGFloatPi, true), {40, 50, 20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRectNear(c.path.cgPath().boundingBoxOfPath(), c.tight, 1e-3);
        // The control-point box always holds the tight box.
        EXPECT_TRUE(c.path.bounds().insetBy(-1e-9, -1e-9).contains(c.path.cgPath().boundingBoxOfPath()));
    }
    EXPECT_TRUE(CGPath().boundingBox().isNull());
}

TEST(CGPath, CurveBoundsFollowTheCurveNotItsControlPoints) {
    CGMutablePath path;
    path.move({0, 0});
    path.addCurve({100, 0}, {0, 100}, {100, 100});
    expectRectNear(path.boundingBox(), {0, 0, 100, 100});
    expectRectNear(path.boundingBoxOfPath(), {0, 0, 100, 75});  // a cubic peaks at 3/4 of its controls
    CGMutablePath quad;
    quad.move({0, 0});
    quad.addQuadCurve({100, 0}, {50, 100});
    expectRectNear(quad.boundingBoxOfPath(), {0, 0, 100, 50});
}

TEST(CGPath, ArcDirectionFollowsEachApisConvention) {
    // View terms: clockwise from 0 to π/2 is the short quarter through +y (down on screen).
    const auto viewArc = UIBezierPath::arc({0, 0}, 10, 0, kCGFloatPi / 2, true);
    expectRectNear(viewArc.cgPath().boundingBoxOfPath(), {0, 0, 10, 10}, 1e-3);
    // The path API's flag is flipped: clockwise there goes the long way round.
    CGMutablePath path;
    path.addArc({0, 0}, 10, 0, kCGFloatPi / 2, true);
    expectRectNear(path.boundingBoxOfPath(), {-10, -10, 20, 20}, 1e-3);
    // A sweep of a full turn or more is one full circle, starting at the start angle.
    CGMutablePath ring;
    ring.addArc({0, 0}, 5, -kCGFloatPi / 2, 3 * kCGFloatPi / 2, false);
    expectRectNear(ring.boundingBoxOfPath(), {-5, -5, 10, 10}, 1e-3);
    EXPECT_NEAR(ring.currentPoint().x, 0, 1e-9);
    EXPECT_NEAR(ring.currentPoint().y, -5, 1e-9);
}

TEST(CGPath, ContainsHonoursTheFillRule) {
    CGMutablePath donut;
    donut.addEllipse({0, 0, 100, 100});
    donut.addEllipse({25, 25, 50, 50});  // same direction: the hole is filled under winding
    EXPECT_TRUE(donut.contains({50, 50}, CGPathFillRule::winding));
    EXPECT_FALSE(donut.contains({50, 50}, CGPathFillRule::evenOdd));
    EXPECT_TRUE(donut.contains({10, 50}, CGPathFillRule::evenOdd));
    EXPECT_FALSE(donut.contains({2, 2}, CGPathFillRule::winding));  // outside the circle, inside its box

    // An open triangle counts as closed.
    CGMutablePath triangle;
    triangle.addLines({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_TRUE(triangle.contains({2, 2}));
    EXPECT_FALSE(triangle.contains({8, 8}));

    auto rounded = UIBezierPath::roundedRect({0, 0, 100, 100}, 30);
    EXPECT_FALSE(rounded.contains({2, 2}));  // the cut corner
    EXPECT_TRUE(rounded.contains({50, 2}));
}

TEST(CGPath, PerCornerRadiiAndTransform) {
    auto path = UIBezierPath::roundedRect({0, 0, 100, 100}, UIRectCorner::topLeft | UIRectCorner::bottomRight,
                                          {20, 20});
    EXPECT_FALSE(path.contains({1, 1}));    // rounded
    EXPECT_TRUE(path.contains({99, 1}));    // square
    EXPECT_FALSE(path.contains({99, 99}));  // rounded
    EXPECT_TRUE(path.contains({1, 99}));    // square

    // Radii that overlap along a side shrink together instead of crossing.
    CGMutablePath shrunk;
    shrunk.addRoundedRect({0, 0, 10, 100}, CGCornerRadii::all(50));
    expectRectNear(shrunk.boundingBoxOfPath(), {0, 0, 10, 100}, 1e-3);

    path.apply(CGAffineTransform::translation(10, 5).scaledBy(2, 2));
    expectRectNear(path.cgPath().boundingBoxOfPath(), {10, 5, 200, 200}, 1e-3);
}

TEST(UIBezierPath, StrokeAttributesDefaultAndCopy) {
    UIBezierPath path = UIBezierPath::rect({0, 0, 1, 1});
    EXPECT_EQ(path.lineWidth, 1);
    EXPECT_EQ(path.lineCapStyle, CGLineCap::butt);
    path.lineWidth = 4;
    path.setLineDash({2, 3}, 1);
    UIBezierPath copy = path;
    EXPECT_EQ(copy, path);
    EXPECT_EQ(copy.lineDashPattern(), (std::vector<CGFloat>{2, 3}));
    copy.addLine({5, 5});
    EXPECT_NE(copy, path);
}
