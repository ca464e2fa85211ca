/*
 * Compares palette roles with the colours they should show, written as hex text or as components.
 * Roles are called through function pointers, so one loop can ask each of them twice and check
 * that the answers are equal. A second test covers the conversion to a plain colour and the limit
 * on onboarding answer indexes.
 */
#include <gtest/gtest.h>

#include "Core/Drawing/HexColor.hpp"
#include "Core/Theme/Palette.hpp"
#include "Core/Theme/ThemeManager.hpp"

using namespace zova;
using ui::CGColor;

namespace {

CGColor hex(const char* text) { return colorWithHex(text).cgColor(); }

}  // namespace

// Roles that share a value are distinct names for one palette entry, so views comparing them
// see one colour; a role given the wrong entry shows here by its value.
TEST(Palette, RolesAreThePalettesSharedEntries) {
    // Holds the role as a function, not as a finished colour, because the loop has to call it
    // again to compare two separate answers.
    struct Case {
        const char* name;
        ui::UIColor (*role)();
        CGColor expected;
    };
    const Case cases[] = {
        {"text", &Palette::text, hex("F1F1F1")},
        {"screenBackground", &Palette::screenBackground, hex("172042")},
        {"screenBackgroundClear", &Palette::screenBackgroundClear, hex("172042").copy(0)},
        {"accentTrack", &Palette::accentTrack, hex("5957E4").copy(0.3)},
        {"pageIndicatorCurrent", &Palette::pageIndicatorCurrent, hex("8381F6")},
        {"pageIndicator", &Palette::pageIndicator, hex("34336D")},
        {"progressCard", &Palette::progressCard, hex("2C3170")},
        {"hairline", &Palette::hairline, hex("C4C4C4").copy(0.1)},
        {"faintBorder", &Palette::faintBorder, {0, 0, 0, 0.07}},
        {"rowHighlight", &Palette::rowHighlight, {0.85, 0.85, 0.85, 1}},
        {"placeholderText", &Palette::placeholderText, {0.7, 0.7, 0.7, 1}},
        {"sleepGradientTop", &Palette::sleepGradientTop, {0.122, 0.275, 0.533, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::UIColor color = c.role();
        EXPECT_TRUE(color.isDynamic());
        EXPECT_EQ(color, c.role()) << "asked twice, one shared colour";
        EXPECT_EQ(color.cgColor(), c.expected);
    }
    // Two role names with one entry behind them must compare equal as dynamic colours, not just
    // show the same value.
    EXPECT_EQ(Palette::tint(), Palette::pageIndicatorCurrent());
}

TEST(Palette, FixedGivesThePlainValueAndAnswersPastTheLastShareTheDarkest) {
    const ui::UIColor plain = Palette::fixed(Palette::rowBackground());
    EXPECT_FALSE(plain.isDynamic());
    EXPECT_EQ(plain, colorWithHex("292B5C"));

    EXPECT_EQ(Palette::onboardingAnswer(0).cgColor(), hex("6664C7"));
    EXPECT_EQ(Palette::onboardingAnswer(9).cgColor(), hex("2E2D60"));
    EXPECT_EQ(Palette::onboardingAnswer(10), Palette::onboardingAnswer(9));
    // -1 wraps to the largest std::size_t, so the index must be limited by comparison; adding to
    // it first could overflow back to a small number.
    EXPECT_EQ(Palette::onboardingAnswer(std::size_t(-1)), Palette::onboardingAnswer(9));
}
