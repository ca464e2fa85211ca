/*
 * Checks two ways of working through text: free functions that find and replace literal
 * substrings, and a Scanner that reads values one after another. Searches report byte ranges. The
 * Scanner keeps a position that moves past what was read and stays put when a read fails, so the
 * order of its calls matters.
 */
#include <gtest/gtest.h>

#include "foundation/Scanner.hpp"
#include "foundation/StringSearch.hpp"

namespace {

using namespace foundation;
using Compare = StringCompareOptions;

TEST(StringSearch, FindsFirstLastAnchoredAndCaselessOccurrences) {
    // "Ü" and "ü" take two bytes each, so the first "the" starts at 7 and not 6; the second word
    // "ünder" starts at 16 and is 6 bytes long.
    const std::string text = "Ünder the sea, ünder the SEA";
    EXPECT_EQ(rangeOfString(text, "the"), (NSRange{7, 3}));
    EXPECT_EQ(rangeOfString(text, "the", Compare::backwards), (NSRange{23, 3}));
    EXPECT_EQ(rangeOfString(text, "sea", Compare::caseInsensitive), (NSRange{11, 3}));
    EXPECT_EQ(rangeOfString(text, "ÜNDER", {Compare::caseInsensitive, Compare::backwards}), (NSRange{16, 6}));
    EXPECT_EQ(rangeOfString(text, "Ünder", Compare::anchored), (NSRange{0, 6}));
    EXPECT_FALSE(rangeOfString(text, "the", Compare::anchored).found());
    // Backwards together with anchored ties the match to the end of the text: "SEA" covers bytes
    // 27 to 30, the last three.
    EXPECT_EQ(rangeOfString(text, "sea", {Compare::caseInsensitive, Compare::backwards, Compare::anchored}),
              (NSRange{27, 3}));
    // An empty needle is never found, and as a replacement target it leaves the text unchanged.
    EXPECT_FALSE(rangeOfString(text, "").found());
    EXPECT_FALSE(rangeOfString(text, "whale").found());
    // The range begins after the first "the" and is clipped at the end of the text; the result
    // still counts from the start of the whole text.
    EXPECT_EQ(rangeOfString(text, "the", {}, NSRange{10, 100}), (NSRange{23, 3}));
    EXPECT_FALSE(containsString("axb", "a.b", Compare::caseInsensitive));  // never a pattern
    EXPECT_TRUE(containsString("1+1", "1+1", Compare::caseInsensitive));
}

TEST(StringSearch, ReplacesEveryOccurrence) {
    EXPECT_EQ(replacingOccurrences("**big** and **bold**", "**", ""), "big and bold");
    EXPECT_EQ(replacingOccurrences("Why?. Oh!.", "?.", "?"), "Why? Oh!.");
    // Matches are taken from the left without overlap: the first two letters become "b" and the
    // single "a" left over stays.
    EXPECT_EQ(replacingOccurrences("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replacingOccurrences("Mood MOOD mood", "mood", "🙂", Compare::caseInsensitive),
              "🙂 🙂 🙂");
    EXPECT_EQ(replacingOccurrences("same", "", "x"), "same");
}

TEST(Scanner, ReadsHexadecimalAsThePlatformDoes) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> value;
        std::size_t index;
    };
    // Leading spaces and a 0x prefix count towards the index. A value too large for 64 bits is
    // held at UINT64_MAX, but all 18 digits are still consumed. Without any digit the index stays
    // at 0.
    const Case cases[] = {
        {"FF383C", 0xFF383C, 6}, {"0x5957e4", 0x5957E4, 8},
        {"  0XAb", 0xAB, 6},     {"12zz", 0x12, 2},
        {"zz", std::nullopt, 0}, {"0x", 0x0, 1},  // the zero is a digit; "x" is not
        {"", std::nullopt, 0},   {"FFFFFFFFFFFFFFFFFF", UINT64_MAX, 18},
    };
    for (const Case& c : cases) {
        Scanner scanner(c.text);
        EXPECT_EQ(scanner.scanHexInt64(), c.value) << c.text;
        EXPECT_EQ(scanner.currentIndex(), c.index) << c.text;
    }
}

TEST(Scanner, ReadsValuesInTurn) {
    Scanner scanner("  width = -12, ratio 0.5 rest of it");
    // Spaces before a token are skipped, so neither this read nor those below have to consume them
    // first.
    EXPECT_EQ(scanner.scanCharacters(CharacterSet::letters()), "width");
    EXPECT_TRUE(scanner.scanString("="));
    EXPECT_EQ(scanner.scanInt64(), -12);
    EXPECT_FALSE(scanner.scanInt64());  // a comma: nothing read, nothing moved
    EXPECT_TRUE(scanner.scanString(","));
    // The space after the comma is skipped, but the one before the digit belongs to the result.
    EXPECT_EQ(scanner.scanUpToCharacters(CharacterSet::decimalDigits()), "ratio ");
    EXPECT_EQ(scanner.scanDouble(), 0.5);
    EXPECT_EQ(scanner.scanUpToString("of"), "rest ");
    // When the stop text does not occur, the rest is returned and the scanner is at its end; a
    // further call then has nothing to return.
    EXPECT_EQ(scanner.scanUpToString("nothing"), "of it");
    EXPECT_TRUE(scanner.isAtEnd());
    EXPECT_FALSE(scanner.scanUpToString("x"));
    // Words such as "inf", which strtod would accept, are not numbers here.
    EXPECT_FALSE(Scanner("inf").scanDouble());
    EXPECT_EQ(Scanner("99999999999999999999").scanInt64(), INT64_MAX);
}

}  // namespace
