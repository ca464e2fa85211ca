/*
 * Checks how UIColor builds, resolves and compares colours. A dynamic colour gives a concrete
 * value only once it is resolved, so those tests resolve one colour against the light and dark
 * collections below and compare the results. Reading cgColor() directly uses the current
 * collection, which performAsCurrent replaces for the length of a callback. The remaining tests
 * cover fixed colours: packed integers, hue and component conversion, and clamping.
 */
#include <gtest/gtest.h>

#include "ui/UIColor.hpp"
#include "ui/UITraitCollection.hpp"

using namespace ui;

namespace {

const UITraitCollection kLight{.userInterfaceStyle = UIUserInterfaceStyle::light};
const UITraitCollection kDark{.userInterfaceStyle = UIUserInterfaceStyle::dark};

}  // namespace

TEST(UIColor, PackedValuesGiveOneByteAComponent) {
    struct Case {
        std::uint32_t value;
        CGFloat alpha;
        CGColor expected;
    };
    // Each pair of hex digits is one component over 255: 0xFF8000 splits into FF, 80 and 00,
    // giving 1, 128/255 and 0. Alpha comes from the separate argument, never from the packed
    // value.
    const Case cases[] = {
        {0xFF8000, 1, {1, 128 / 255.0, 0, 1}},
        {0x000000, 128 / 255.0, {0, 0, 0, 128 / 255.0}},
        {0x172042, 1, {0x17 / 255.0, 0x20 / 255.0, 0x42 / 255.0, 1}},
        {0xAB010203, 1, {1 / 255.0, 2 / 255.0, 3 / 255.0, 1}},  // bits above the three bytes are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UIColor::rgb(c.value, c.alpha).cgColor(), c.expected);
    }
}

TEST(UIColor, DynamicColoursResolveAgainstTraits) {
    const UIColor color = UIColor::dynamic(UIColor::white(), UIColor::black());
    EXPECT_TRUE(color.isDynamic());
    EXPECT_EQ(color.resolvedColor(kLight).cgColor(), CGColor::white());
    EXPECT_EQ(color.resolvedColor(kDark).cgColor(), CGColor::black());
    // Resolving yields a fixed colour, which no longer depends on traits.
    EXPECT_FALSE(color.resolvedColor(kDark).isDynamic());
    // Unspecified counts as light; cgColor reads the current collection.
    EXPECT_EQ(color.cgColor(), CGColor::white());
    kDark.performAsCurrent([&] { EXPECT_EQ(color.cgColor(), CGColor::black()); });
    // The dark collection applied only inside the callback; afterwards the earlier one is current
    // again.
    EXPECT_EQ(color.cgColor(), CGColor::white());

    // A provider returning another dynamic colour resolves through it; alpha sticks.
    const UIColor nested = UIColor::dynamic([&](const UITraitCollection&) { return color; });
    // The provider hands back the outer dynamic colour, which resolves to black under dark; the
    // 0.5 then replaces black's own alpha of 1.
    EXPECT_EQ(nested.withAlphaComponent(0.5).resolvedColor(kDark).cgColor(), (CGColor{0, 0, 0, 0.5}));
    EXPECT_TRUE(nested.withAlphaComponent(0.5).isDynamic());

    // A provider that only ever returns itself cannot hang the resolver.
    std::shared_ptr<UIColor> self = std::make_shared<UIColor>();
    *self = UIColor::dynamic([self](const UITraitCollection&) { return *self; });
    // The lambda reads *self when it is called, after the assignment, so each resolution meets the
    // same dynamic colour again. The resolver must give up and return clear. The captured pointer
    // also makes the colour own itself, hence the reset below.
    EXPECT_EQ(self->resolvedColor(kLight).cgColor(), CGColor::clear());
    *self = UIColor();  // break the cycle
}

// Multiplying a colour's alpha: what each style resolves to, over an alpha replaced before or
// after, and equal to the same colour multiplied the same way (a dynamic one keeps its provider).
TEST(UIColor, AlphaMultipliedResolvesPerStyleAndStaysEqualForTheSameFactor) {
    // The two alphas differ so that a factor applied to the wrong style shows up: halving gives
    // 0.4 in light and 0.25 in dark.
    const UIColor base = UIColor::dynamic(UIColor(1, 1, 1, 0.8), UIColor(0, 0, 0, 0.5));
    struct Case {
        const char* name;
        UIColor color;
        CGFloat lightAlpha, darkAlpha;
    };
    // Multiplying scales whatever alpha came before, while replacing discards it. Twice by 0.5
    // gives 0.8 * 0.25 = 0.2 in light; replaced by 0.6 and then halved gives 0.3 in both styles;
    // halved and then replaced gives 0.6. A factor of 3 counts as 1 and leaves 0.8 and 0.5.
    const Case cases[] = {
        {"dynamic", base.withAlphaMultiplied(0.5), 0.4, 0.25},
        {"twice", base.withAlphaMultiplied(0.5).withAlphaMultiplied(0.5), 0.2, 0.125},
        {"after a replaced alpha", base.withAlphaComponent(0.6).withAlphaMultiplied(0.5), 0.3, 0.3},
        {"replaced after", base.withAlphaMultiplied(0.5).withAlphaComponent(0.6), 0.6, 0.6},
        {"nested provider",
         UIColor::dynamic([base](const UITraitCollection&) { return base; }).withAlphaMultiplied(0.5), 0.4,
         0.25},
        {"factor clamped", base.withAlphaMultiplied(3), 0.8, 0.5},
        {"fixed", UIColor(1, 0, 0, 0.8).withAlphaMultiplied(0.5), 0.4, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.color.resolvedColor(kLight).cgColor().alpha, c.lightAlpha);
        EXPECT_DOUBLE_EQ(c.color.resolvedColor(kDark).cgColor().alpha, c.darkAlpha);
    }
    EXPECT_EQ(base.withAlphaMultiplied(0.5).resolvedColor(kDark).cgColor(), (CGColor{0, 0, 0, 0.25}));
    EXPECT_TRUE(base.withAlphaMultiplied(0.5).isDynamic());
    EXPECT_EQ(base.withAlphaMultiplied(0.5), base.withAlphaMultiplied(0.5));
    // Equal colours must hash alike, or hashed containers would treat them as different keys.
    EXPECT_EQ(base.withAlphaMultiplied(0.5).hashValue(), base.withAlphaMultiplied(0.5).hashValue());
    // The factor takes part in equality, even though both colours share one provider.
    EXPECT_NE(base.withAlphaMultiplied(0.5), base.withAlphaMultiplied(0.25));
    EXPECT_NE(base.withAlphaMultiplied(0.5), base);
}

TEST(UIColor, SemanticColoursAreStableAndStyleDependent) {
    // Two separate calls must compare equal, although the colour is dynamic.
    EXPECT_EQ(UIColor::label(), UIColor::label());
    EXPECT_EQ(UIColor::label().resolvedColor(kDark).cgColor(), CGColor::white());
    EXPECT_EQ(UIColor::systemBackground().resolvedColor(kDark).cgColor(), CGColor::black());
    EXPECT_NE(UIColor::systemBlue().resolvedColor(kLight), UIColor::systemBlue().resolvedColor(kDark));
    EXPECT_EQ(UIColor::clear().cgColor().alpha, 0);
}

TEST(UIColor, ComponentsHueAndClamping) {
    // Hue is a fraction of a full turn, so 30 degrees is 30/360. At full saturation and brightness
    // that lies halfway from red to yellow at 60 degrees, which gives green 0.5.
    const UIColor orange = UIColor::hsb(30.0 / 360, 1, 1, 1);
    CGFloat r, g, b, a;
    // The components are uninitialised until this call fills them, so a failure must stop the test
    // before they are read.
    ASSERT_TRUE(orange.getRed(&r, &g, &b, &a));
    EXPECT_NEAR(r, 1, 1e-9);
    EXPECT_NEAR(g, 0.5, 1e-9);
    EXPECT_NEAR(b, 0, 1e-9);
    CGFloat h, s, v;
    ASSERT_TRUE(orange.getHue(&h, &s, &v, &a));
    EXPECT_NEAR(h, 30.0 / 360, 1e-9);
    EXPECT_NEAR(s, 1, 1e-9);
    // Each component is clamped to 0 through 1 by itself: 2 becomes 1, -1 becomes 0, 0.5 stays and
    // alpha 7 becomes 1.
    EXPECT_EQ((UIColor{2, -1, 0.5, 7}).cgColor(), (CGColor{1, 0, 0.5, 1}));
    EXPECT_EQ(UIColor::white(0.25, 0.5).cgColor(), (CGColor{0.25, 0.25, 0.25, 0.5}));
    EXPECT_EQ(UIColor::red().withAlphaComponent(0.2).cgColor(), (CGColor{1, 0, 0, 0.2}));
}
