/*
 * Checks the parsing of hex text into a colour and the mixing of two colours by comparing CGColor
 * components. The parser runs over a table of texts, and the mixer takes one pair of colours at
 * fractions 0, 1 and 0.5.
 */
#include <gtest/gtest.h>

#include "Core/Drawing/ColorBlend.hpp"
#include "Core/Drawing/HexColor.hpp"

using namespace zova;
using ui::CGColor;

TEST(HexColor, ParsesSixDigitsAndFallsBackToGrey) {
    const CGColor grey = ui::UIColor::systemGray().cgColor();
    struct Case {
        const char* text;
        CGColor expected;
    };
    // A pair of digits divided by 255 gives a component. The length counts after outer blanks and
    // one "#" are gone, so five or seven digits give grey. "12WXYZ" has six characters but scans
    // as 0x12, which lands in blue.
    const Case cases[] = {
        {"FFC403", {1, 0xC4 / 255.0, 0x03 / 255.0, 1}},
        {"#ffc403\n", {1, 0xC4 / 255.0, 0x03 / 255.0, 1}},
        {"  172042 ", {0x17 / 255.0, 0x20 / 255.0, 0x42 / 255.0, 1}},
        {"1f1e47", {0x1F / 255.0, 0x1E / 255.0, 0x47 / 255.0, 1}},
        {"FFC40", grey},
        {"#FFC4033", grey},
        {"", grey},
        {"12WXYZ", {0, 0, 0x12 / 255.0, 1}},  // the scan stops at the first non-digit
        {"GHIJKL", {0, 0, 0, 1}},             // no digit: black
        {"0X12AB", {0, 0x12 / 255.0, 0xAB / 255.0, 1}},
        {"##12345", {0, 0, 0, 1}},  // only the first "#" goes; the second stops the scan
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ui::UIColor color = colorWithHex(c.text);
        EXPECT_EQ(color.cgColor(), c.expected);
    }
}

TEST(ColorBlend, MixesEveryComponentLinearly) {
    const ui::UIColor first{1, 0, 0, 1}, second{0, 0, 1, 0.5};
    EXPECT_EQ(blended(first, second, 0).cgColor(), first.cgColor());
    EXPECT_EQ(blended(first, second, 1).cgColor(), second.cgColor());
    // Alpha mixes like the rest: halfway between 1 and 0.5 is 0.75.
    EXPECT_EQ(blended(first, second, 0.5).cgColor(), (CGColor{0.5, 0, 0.5, 0.75}));
    // Dynamic colours blend their values under the current traits.
    const ui::UIColor dynamic = ui::UIColor::dynamic(ui::UIColor::white(), ui::UIColor::black());
    // The expected 0.5 needs the traits to pick white; black mixed with black would give 0.
    EXPECT_EQ(blended(dynamic, ui::UIColor::black(), 0.5).cgColor(), (CGColor{0.5, 0.5, 0.5, 1}));
}
