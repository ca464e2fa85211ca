/*
 * Counts, cuts, converts and repairs UTF-8 text at three levels: bytes, Unicode scalars and
 * graphemes, the units a reader sees as one character. The shared constants are chosen so that
 * these counts differ, which exposes a function working at the wrong level. Invalid input is
 * covered as well: some functions substitute U+FFFD, while the strict decoder at the end returns
 * nothing.
 */
#include <gtest/gtest.h>

#include "foundation/UnicodeText.hpp"

namespace {

using namespace foundation;

// "é" as e + combining acute, a flag (two scalars), a family emoji (five scalars), and
// a four-byte emoji: what a person counts differs from scalars and from bytes.
const std::string kCombined = "e\u0301";
const std::string kFlag = "\U0001F1E9\U0001F1EA";
// Three people joined by two zero-width joiners: five scalars. In UTF-16 each person takes two
// units and each joiner one, hence the 8 below.
const std::string kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
const std::string kSleep = "\U0001F634";

TEST(UnicodeText, CountsScalarsGraphemesAndUtf16Units) {
    struct Case {
        std::string text;
        std::size_t scalars;
        std::size_t graphemes;
        std::size_t utf16;
    };
    // UTF-16 needs two units for a scalar above U+FFFF, so the flag has 2 scalars but 4 units.
    // "\r\n" is two scalars yet a single grapheme.
    const Case cases[] = {
        {"", 0, 0, 0},
        {"abc", 3, 3, 3},
        {"Zoë", 3, 3, 3},
        {kCombined, 2, 1, 2},
        {kFlag, 2, 1, 4},
        {kFamily, 5, 1, 8},
        {"a" + kSleep + "b", 3, 3, 4},
        {"\r\n", 2, 1, 2},
        {"ok\xFF", 3, 3, 3},  // an invalid byte counts as one replacement character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unicodeScalarCount(c.text), c.scalars) << c.text;
        EXPECT_EQ(graphemeCount(c.text), c.graphemes) << c.text;
        EXPECT_EQ(utf16Count(c.text), c.utf16) << c.text;
    }
}

TEST(UnicodeText, CutsByGraphemesWithoutSplittingWhatIsSeenAsOne) {
    // Four graphemes: the accented letter, the flag, the family and "x".
    const std::string text = kCombined + kFlag + kFamily + "x";
    EXPECT_EQ(prefixGraphemes(text, 1), kCombined);
    EXPECT_EQ(prefixGraphemes(text, 2), kCombined + kFlag);
    EXPECT_EQ(suffixGraphemes(text, 2), kFamily + "x");
    EXPECT_EQ(dropFirstGraphemes(text, 3), "x");
    EXPECT_EQ(dropLastGraphemes(text, 1), kCombined + kFlag + kFamily);
    // A count beyond the end gives the whole text; it is not an error.
    EXPECT_EQ(prefixGraphemes(text, 99), text);
    EXPECT_EQ(suffixGraphemes(text, 99), text);
    EXPECT_EQ(prefixGraphemes(text, 0), "");
    // The offset is in bytes: 3 for the accented letter and 8 for the flag make 11.
    EXPECT_EQ(graphemeOffset(text, 2), kCombined.size() + kFlag.size());
}

TEST(UnicodeText, CutsByScalarsWithoutBreakingUtf8) {
    const std::string text = "a" + kSleep + "ü" + kCombined;
    EXPECT_EQ(prefixScalars(text, 2), "a" + kSleep);
    EXPECT_EQ(suffixScalars(text, 2), kCombined);  // scalars may part an accent from its letter
    EXPECT_EQ(dropFirstScalars(text, 3), kCombined);
    EXPECT_EQ(prefixScalars(text, 99), text);
    EXPECT_EQ(suffixScalars(text, 99), text);
    // The text has five scalars, so this tries every possible cut, including the empty prefix and
    // the whole text.
    for (std::size_t n = 0; n <= 5; ++n) EXPECT_TRUE(isValidUTF8(prefixScalars(text, n))) << n;
}

TEST(UnicodeText, ConvertsScalarsBothWays) {
    const std::vector<char32_t> scalars = unicodeScalars("D" + kFlag);
    EXPECT_EQ(scalars, (std::vector<char32_t>{U'D', 0x1F1E9, 0x1F1EA}));
    EXPECT_EQ(stringFromScalars(scalars), "D" + kFlag);
    // A region code to its flag: each letter moved to its regional indicator.
    EXPECT_EQ(stringFromScalars(std::vector<char32_t>{U'D' + 127397, U'E' + 127397}), kFlag);
    // A surrogate and a value above 0x10FFFF are not scalars; each is replaced by one U+FFFD, so
    // the number of elements is kept.
    EXPECT_EQ(stringFromScalars(std::vector<char32_t>{0xD800, 0x110000}), "\uFFFD\uFFFD");
    EXPECT_EQ(unicodeScalars("\xC3"), (std::vector<char32_t>{0xFFFD}));
}

TEST(UnicodeText, RepairsInvalidUtf8) {
    EXPECT_TRUE(isValidUTF8("Zoë " + kFamily));
    // A byte that can never occur, sequences cut short, an encoded surrogate, overlong forms of
    // "/" and NUL, and values above U+10FFFF. A decoder that checks only lead and continuation
    // bytes would accept several of these.
    for (const char* bad : {"\xFF", "\xC3", "\xE2\x82", "\xED\xA0\x80", "\xC0\xAF", "\xC0\x80",
                            "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xF7\xBF\xBF\xBF"})
        EXPECT_FALSE(isValidUTF8(bad));
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(repairingUTF8("a\xFF"
                            "b"),
              "a\uFFFD"
              "b");
    EXPECT_EQ(repairingUTF8("fine"), "fine");
    EXPECT_TRUE(isValidUTF8(repairingUTF8("\xE2\x82\xC3\xFF\xED\xA0\x80")));
}

TEST(UnicodeText, DecodesNonLossyAscii) {
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\\u00e9", "café"},
        {"\\ud83d\\ude34 zzz", kSleep + " zzz"},
        {"back\\\\slash", "back\\slash"},
        {"\\351t\\351", "été"},
        {"\\ud83d alone", std::nullopt},
        {"\\ude34", std::nullopt},
        {"\\x41", std::nullopt},
        {"trailing\\", std::nullopt},
        {"caf\xC3\xA9", std::nullopt},  // not ASCII
    };
    for (const Case& c : cases) EXPECT_EQ(decodingNonLossyASCII(c.text), c.expected) << c.text;
}

}  // namespace
