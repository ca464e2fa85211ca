/*
 * Checks rectangles, affine and 3-D transforms, corner sets and edge insets by running small
 * literal inputs through them and comparing with results that can be worked out by hand. Results
 * that stay on simple numbers are compared exactly, while those that pass through sine and cosine
 * go to the expectNear helpers. The affine transforms are tested against plain points first and
 * then serve as the reference for the planar 3-D ones. The tests share no mutable state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "ui/CGGeometry.hpp"

using namespace ui;

namespace {

// Absolute tolerance for results with rounding in them: the cosine of a quarter turn comes out
// near 6e-17 rather than 0, so exact equality would fail.
constexpr double kEps = 1e-9;

void expectNear(CGPoint actual, CGPoint expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

void expectNear(const CGRect& actual, const CGRect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, kEps);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, kEps);
    EXPECT_NEAR(actual.size.width, expected.size.width, kEps);
    EXPECT_NEAR(actual.size.height, expected.size.height, kEps);
}

}  // namespace

TEST(CGRect, EdgesAndSizeWorkOnTheStandardisedRectangle) {
    // Negative sizes extend back from the origin: x runs from 10 - 4 = 6 to 10 and y from 20 - 6 =
    // 14 to 20, which puts midY at 17.
    const CGRect negative{10, 20, -4, -6};
    EXPECT_EQ(negative.minX(), 6);
    EXPECT_EQ(negative.maxX(), 10);
    EXPECT_EQ(negative.midY(), 17);
    EXPECT_EQ(negative.width(), 4);
    EXPECT_EQ(negative.height(), 6);
    EXPECT_EQ(negative.standardized(), (CGRect{6, 14, 4, 6}));
}

TEST(CGRect, IntersectionUnionAndContainment) {
    struct Case {
        CGRect a, b;
        bool intersects;
        CGRect intersection;
        CGRect unionRect;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true, {5, 5, 5, 5}, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, false, CGRect::null(), {0, 0, 15, 10}},  // touching edges
        {{0, 0, 10, 10}, {20, 20, 1, 1}, false, CGRect::null(), {0, 0, 21, 21}},
        {{0, 0, 10, 10}, {2, 2, 3, 3}, true, {2, 2, 3, 3}, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, CGRect::null(), false, CGRect::null(), {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.origin.x << "," << c.b.origin.y);
        EXPECT_EQ(c.a.intersects(c.b), c.intersects);
        // Both argument orders are checked, since overlap must not depend on which rectangle asks.
        EXPECT_EQ(c.b.intersects(c.a), c.intersects);
        const CGRect i = c.a.intersection(c.b);
        EXPECT_EQ(i.isNull(), c.intersection.isNull());
        // A null result is recognised by isNull alone, and coordinates are compared only when
        // there is a real overlap.
        if (!i.isNull()) {
            EXPECT_EQ(i, c.intersection);
        }
        // Union spans both rectangles even across a gap, so the third row reaches 21. A null
        // operand adds nothing, so the last row gives back a.
        EXPECT_EQ(c.a.unionWith(c.b), c.unionRect);
    }

    // For points the minimum edges belong to the rectangle and the maximum edges do not. For
    // rectangles shared maximum edges are allowed, so r contains itself, while {5, 5, 6, 1}
    // reaches x = 11 and is refused.
    const CGRect r{0, 0, 10, 10};
    EXPECT_TRUE(r.contains(CGPoint{0, 0}));
    EXPECT_TRUE(r.contains(CGPoint{9.999, 5}));
    EXPECT_FALSE(r.contains(CGPoint{10, 5}));  // max edge is outside
    EXPECT_TRUE(r.contains(CGRect{0, 0, 10, 10}));
    EXPECT_FALSE(r.contains(CGRect{5, 5, 6, 1}));
    EXPECT_FALSE(CGRect::null().contains(CGPoint{0, 0}));
}

TEST(CGRect, InsetOffsetIntegralAndDivide) {
    const CGRect r{0, 0, 10, 20};
    // The inset is taken from both sides, so the size loses twice the amount: 10 - 4 = 6 and 20 -
    // 6 = 14.
    EXPECT_EQ(r.insetBy(2, 3), (CGRect{2, 3, 6, 14}));
    EXPECT_EQ(r.insetBy(-1, -1), (CGRect{-1, -1, 12, 22}));
    EXPECT_TRUE(r.insetBy(6, 0).isNull());  // more than half the width
    // The insets are in the order top, left, bottom, right: the origin moves to (2, 1), the width
    // is 10 - 2 - 4 = 4 and the height 20 - 1 - 3 = 16.
    EXPECT_EQ(r.inset(UIEdgeInsets{1, 2, 3, 4}), (CGRect{2, 1, 4, 16}));
    EXPECT_EQ(r.offsetBy(5, -5), (CGRect{5, -5, 10, 20}));
    // Edges are rounded outwards, not the size: y runs from 1.6 to 2.6, which widens to 1 to 3, so
    // a height of 1 becomes 2.
    EXPECT_EQ((CGRect{0.4, 1.6, 2.2, 1.0}).integral(), (CGRect{0, 1, 3, 2}));
    EXPECT_TRUE(CGRect::null().isEmpty());
    EXPECT_TRUE((CGRect{0, 0, 0, 5}).isEmpty());
    EXPECT_FALSE(r.isEmpty());

    const auto minX = r.divided(4, CGRectEdge::minXEdge);
    EXPECT_EQ(minX.slice, (CGRect{0, 0, 4, 20}));
    EXPECT_EQ(minX.remainder, (CGRect{4, 0, 6, 20}));
    const auto maxY = r.divided(25, CGRectEdge::maxYEdge);  // clamped to the height
    EXPECT_EQ(maxY.slice, (CGRect{0, 0, 10, 20}));
    EXPECT_EQ(maxY.remainder, (CGRect{0, 0, 10, 0}));
}

TEST(CGRect, ValuesHashConsistentlyWithEquality) {
    // Two of the three values are equal and must collapse into one, which needs equal rectangles
    // to have equal hashes.
    std::unordered_set<CGRect> set{{0, 0, 1, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(CGAffineTransform, AppliesToPointsSizesAndRects) {
    const auto half = kCGFloatPi / 2;
    struct Case {
        CGAffineTransform t;
        CGPoint in, out;
    };
    const Case cases[] = {
        {CGAffineTransform::identity(), {3, 4}, {3, 4}},
        {CGAffineTransform::translation(10, -2), {3, 4}, {13, 2}},
        {CGAffineTransform::scale(2, 3), {3, 4}, {6, 12}},
        {CGAffineTransform::rotation(half), {1, 0}, {0, 1}},
        // translatedBy prepends: scale first in the transform's own space, so the move is scaled
        {CGAffineTransform::scale(2, 2).translatedBy(5, 0), {0, 0}, {10, 0}},
        // concatenating appends: scale, then move
        {CGAffineTransform::scale(2, 2).concatenating(CGAffineTransform::translation(5, 0)), {1, 1}, {7, 2}},
    };
    // For the two combined rows: the origin moves to (5, 0) and is then doubled to (10, 0),
    // whereas (1, 1) is doubled to (2, 2) and then moved to (7, 2).
    for (const Case& c : cases) expectNear(c.in.applying(c.t), c.out);

    // A size is turned like a vector and may come out negative, here (-20, 10). A rectangle
    // instead becomes the box around its four turned corners, so its size stays positive and the
    // origin moves to x = -20.
    const CGSize s = CGSize{10, 20}.applying(CGAffineTransform::rotation(half));
    EXPECT_NEAR(s.width, -20, kEps);
    EXPECT_NEAR(s.height, 10, kEps);
    expectNear(CGRect(0, 0, 10, 20).applying(CGAffineTransform::rotation(half)), CGRect(-20, 0, 20, 10));
}

TEST(CGAffineTransform, InvertRoundTripsAndSingularStaysUnchanged) {
    const auto t = CGAffineTransform::rotation(0.7).scaledBy(2, 3).translatedBy(4, 5);
    expectNear(CGPoint{1.5, -2}.applying(t).applying(t.inverted()), CGPoint{1.5, -2});
    // Scaling x by 0 loses it for good, so no inverse exists. The caller gets the same transform
    // back rather than an error.
    const auto singular = CGAffineTransform::scale(0, 1);
    EXPECT_EQ(singular.inverted(), singular);
    EXPECT_TRUE(CGAffineTransform::identity().isIdentity());
}

TEST(CATransform3D, MatchesTheAffineFormForPlanarTransforms) {
    const auto affine = CGAffineTransform::rotation(0.3).scaledBy(2, 1).translatedBy(4, 6);
    const auto t3 = CATransform3DMakeAffineTransform(affine);
    EXPECT_TRUE(CATransform3DIsAffine(t3));
    // Going to 3-D and back must lose nothing, hence exact equality instead of a tolerance.
    EXPECT_EQ(CATransform3DGetAffineTransform(t3), affine);
    expectNear(t3.project({2, 3}), CGPoint{2, 3}.applying(affine));

    // Rotation about z agrees with the 2-D rotation, and Translate/Scale prepend like the affine forms.
    const auto rz = CATransform3DMakeRotation(0.5, 0, 0, 1);
    expectNear(rz.project({1, 2}), CGPoint{1, 2}.applying(CGAffineTransform::rotation(0.5)));
    const auto chained = CATransform3DTranslate(CATransform3DMakeScale(2, 2, 1), 5, 0, 0);
    expectNear(chained.project({0, 0}), CGPoint{10, 0});
    // An axis of length zero gives no direction to turn about, so the result is the identity
    // whatever the angle.
    EXPECT_EQ(CATransform3DMakeRotation(1, 0, 0, 0), CATransform3DIdentity);
}

TEST(CATransform3D, ConcatInvertAndPerspective) {
    const auto a = CATransform3DMakeRotation(0.4, 1, 1, 0);
    const auto b = CATransform3DMakeTranslation(3, -2, 7);
    const auto ab = CATransform3DConcat(a, b);
    const CGVector3 p{1, 2, 3};
    // Concat(a, b) means a first and then b. A rotation and a translation do not commute, so
    // swapped operands would show here.
    const CGVector3 viaBoth = CATransform3DApply(b, CATransform3DApply(a, p));
    const CGVector3 viaConcat = CATransform3DApply(ab, p);
    EXPECT_NEAR(viaConcat.x, viaBoth.x, kEps);
    EXPECT_NEAR(viaConcat.y, viaBoth.y, kEps);
    EXPECT_NEAR(viaConcat.z, viaBoth.z, kEps);

    const CGVector3 back = CATransform3DApply(CATransform3DInvert(ab), viaConcat);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 2, 1e-9);
    EXPECT_NEAR(back.z, 3, 1e-9);
    const auto singular = CATransform3DMakeScale(0, 1, 1);
    EXPECT_EQ(CATransform3DInvert(singular), singular);

    // A half turn about y mirrors x; with perspective, a point turned towards the eye grows.
    expectNear(CATransform3DMakeRotation(kCGFloatPi, 0, 1, 0).project({5, 3}), CGPoint{-5, 3});
    CATransform3D perspective = CATransform3DIdentity;
    // With this entry the divisor is w = 1 - z / 500, so points with positive z are enlarged.
    perspective.m34 = -1.0 / 500;
    const auto tilted = CATransform3DConcat(CATransform3DMakeRotation(0.5, 0, 1, 0), perspective);
    // The turn takes x = -100 to z of about 48, so w is about 0.904 and x ends near -97. The point
    // at 100 goes to z of about -48 and ends near 80.
    const CGPoint near = tilted.project({-100, 0});
    const CGPoint far = tilted.project({100, 0});
    EXPECT_GT(std::abs(near.x), std::abs(far.x));
    EXPECT_FALSE(CATransform3DIsAffine(tilted));
}

TEST(Geometry, CornerSetsAndDirectionalInsets) {
    const auto top = UIRectCorner::topLeft | UIRectCorner::topRight;
    // The first argument is the set searched and the second the corners that must be in it.
    EXPECT_TRUE(contains(UIRectCorner::allCorners, top));
    EXPECT_FALSE(contains(top, UIRectCorner::bottomLeft));
    EXPECT_EQ(toCornerMask(top), CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner);

    const NSDirectionalEdgeInsets insets{1, 2, 3, 4};
    EXPECT_EQ(insets.resolved(UIUserInterfaceLayoutDirection::leftToRight), (UIEdgeInsets{1, 2, 3, 4}));
    // Leading and trailing follow the reading direction: right to left, the leading 2 becomes the
    // right inset and the trailing 4 the left one, while top and bottom stay.
    EXPECT_EQ(insets.resolved(UIUserInterfaceLayoutDirection::rightToLeft), (UIEdgeInsets{1, 4, 3, 2}));
}
