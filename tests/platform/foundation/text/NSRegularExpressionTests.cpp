/*
 * Compiles patterns with NSRegularExpression::make and runs them over UTF-8 text, checking
 * matches, capture groups, options, search ranges and replacement templates. Most tests go through
 * regex(), which unwraps the compiled expression, and matchedTexts(), which turns matches into
 * strings. Patterns work on whole characters, while every range they report counts bytes, so
 * expected offsets have to be worked out from the UTF-8 length of the text before them. The last
 * tests cover malformed UTF-8 and one expression shared by several threads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "foundation/NSRegularExpression.hpp"

namespace {

using foundation::NSRange;
using foundation::NSRegularExpression;
using Options = NSRegularExpression::Options;
using MatchingOptions = NSRegularExpression::MatchingOptions;

// Puts the pattern and the compile error into the failure message, so a one-line test whose
// pattern does not compile names the culprit.
NSRegularExpression regex(std::string_view pattern, foundation::OptionSet<Options> options = {}) {
    auto made = NSRegularExpression::make(pattern, options);
    EXPECT_TRUE(made) << pattern << ": " << (made ? "" : made.error().localizedDescription);
    return std::move(made).value();
}

// A match is resolved against the text it was found in, so the same text must be passed to
// substring(). The results are owned strings and may outlive both arguments.
std::vector<std::string> matchedTexts(const NSRegularExpression& expression, std::string_view text) {
    std::vector<std::string> out;
    for (const auto& match : expression.matches(text)) out.emplace_back(match.substring(text));
    return out;
}

TEST(NSRegularExpression, BadPatternsAreErrorsNotCrashes) {
    // In order: an unclosed group, an unclosed class, a quantifier whose minimum exceeds its
    // maximum, a group name used twice, and a backslash with nothing to escape.
    for (const char* pattern : {"(", "[a-", "a{2,1}", "(?<n>a)(?<n>b)", "\\"}) {
        const auto made = NSRegularExpression::make(pattern);
        // Must be an ASSERT: the lines below call error(), which only makes sense when no
        // expression was made.
        ASSERT_FALSE(made) << pattern;
        EXPECT_EQ(made.error().domain, foundation::kCocoaErrorDomain);
        EXPECT_EQ(made.error().code, 2048);
        EXPECT_NE(made.error().localizedDescription.find("offset"), std::string::npos);
    }
}

TEST(NSRegularExpression, MatchesUnicodeByCharacterAndReportsByteRanges) {
    const std::string text = "Zoë schläft 😴 und träumt";
    EXPECT_EQ(matchedTexts(regex("\\w+"), text),
              (std::vector<std::string>{"Zoë", "schläft", "und", "träumt"}));
    const auto sleepy = regex("\\p{So}").firstMatch(text);
    ASSERT_TRUE(sleepy);
    // "Zoë" is 4 bytes, the space 1, "schläft" 8 and the next space 1, which puts the emoji at
    // byte 14.
    EXPECT_EQ(sleepy->range(), (NSRange{14, 4}));  // bytes: the emoji is four
    EXPECT_EQ(regex("ZOË", Options::caseInsensitive).rangeOfFirstMatch(text), (NSRange{0, 4}));
    EXPECT_EQ(regex("^.{3}$").numberOfMatches("añ😴"), 1u);  // three characters, seven bytes
    EXPECT_TRUE(regex("ПРИВЕТ", Options::caseInsensitive).hasMatch("привет"));
}

TEST(NSRegularExpression, ReportsCaptureGroupsIncludingAbsentOnes) {
    const std::string text = "key=value; flag";
    const auto matches = regex("(\\w+)(?:=(\\w+))?").matches(text);
    // The count is asserted first because the lines below index matches[0] and matches[1].
    ASSERT_EQ(matches.size(), 2u);
    // Range 0 is the whole match, so two groups give three ranges, whether or not each group took
    // part.
    EXPECT_EQ(matches[0].numberOfRanges(), 3u);
    EXPECT_EQ(matches[0].substring(text, 1), "key");
    EXPECT_EQ(matches[0].substring(text, 2), "value");
    EXPECT_EQ(matches[1].substring(text, 1), "flag");
    // A group that took no part still has a slot. Its substring is "" just like that of a group
    // that matched nothing, so only found() tells the two apart.
    EXPECT_FALSE(matches[1].range(2).found());
    EXPECT_EQ(matches[1].substring(text, 2), "");
}

TEST(NSRegularExpression, OptionsChangeLinesDotsAndLiterals) {
    const std::string lines = "one\ntwo\r\nthree";
    // Here ^ and $ hold only at the ends of the text, and \w+ cannot cross the line breaks. With
    // anchorsMatchLines, $ must also hold before "\r\n", or "two" would be missing.
    EXPECT_EQ(regex("^\\w+$").numberOfMatches(lines), 0u);
    EXPECT_EQ(matchedTexts(regex("^\\w+$", Options::anchorsMatchLines), lines),
              (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(regex("one.two").hasMatch(lines));
    EXPECT_TRUE(regex("one.two", Options::dotMatchesLineSeparators).hasMatch(lines));
    // Read as a pattern, this would match both "a.b" and "axbbb" and count 2; as literal text it
    // occurs once.
    EXPECT_EQ(regex("a.b*", Options::ignoreMetacharacters).numberOfMatches("a.b* axbbb"), 1u);
    EXPECT_TRUE(regex("a b # comment", Options::allowCommentsAndWhitespace).hasMatch("ab"));
    // The two options combine: Ä still finds ä, but the dot stays a dot, so "äx" does not count.
    EXPECT_EQ(regex("Ä.", {Options::ignoreMetacharacters, Options::caseInsensitive}).numberOfMatches("ä. äx"),
              1u);
}

TEST(NSRegularExpression, EmptyMatchesMoveOnByOneCharacter) {
    // Empty at 0 before "b", "aa" at 1 to 3, empty at 3 before "é", then a step of two bytes to
    // the empty match at the end, 5.
    EXPECT_EQ(matchedTexts(regex("a*"), "baaé"), (std::vector<std::string>{"", "aa", "", ""}));
    EXPECT_EQ(regex("").numberOfMatches("😴é"), 3u);  // before, between and after: never inside a character
    EXPECT_EQ(regex("x*").stringByReplacingMatches("😴é", "-"), "-😴-é-");
}

TEST(NSRegularExpression, SearchesOnlyTheGivenRangeAsIfItWereTheWholeText) {
    const std::string text = "abc abc abc";
    EXPECT_EQ(regex("abc").numberOfMatches(text, {}, NSRange{4, 7}), 2u);
    // ^ holds at the start of the range, yet the reported location still counts from the start of
    // the whole text.
    EXPECT_EQ(regex("^abc").rangeOfFirstMatch(text, {}, NSRange{4, 3}), (NSRange{4, 3}));
    EXPECT_EQ(regex("abc").numberOfMatches(text, {}, NSRange{5, 100}), 1u);  // clipped to the text
    EXPECT_EQ(regex("abc").numberOfMatches(text, {}, NSRange{50, 3}), 0u);   // past the end: nothing
    EXPECT_FALSE(regex("abc").firstMatch(text, MatchingOptions::anchored, NSRange{1, 10}));
    // Each match must begin where the previous one ended: "a" and "b" do, then the space ends the
    // search before "cd".
    EXPECT_EQ(regex("\\w").numberOfMatches("ab cd", MatchingOptions::anchored), 2u);  // contiguous only
}

TEST(NSRegularExpression, ReplacesWithTemplates) {
    struct Case {
        const char* pattern;
        const char* text;
        const char* replacement;
        const char* expected;
    };
    // $0 is the whole match and $n a group. A group that took no part inserts nothing, a backslash
    // makes the next "$" or backslash literal, and a "$" without a number stands for itself.
    const Case cases[] = {
        {"(\\w+)@(\\w+)", "mail anna@home now", "$2 at $1", "mail home at anna now"},
        {"(\\d)", "a1b2", "<$0$1>", "a<11>b<22>"},
        {"(\\d)", "a1", "$12", "a12"},  // group 12 does not exist: group 1, then "2"
        {"(\\d)", "a1", "\\$1 costs \\\\", "a$1 costs \\"},
        {"(?<word>\\w+)", "hi", "[${word}]", "[hi]"},
        {"(a)|(b)", "ab", "[$2]", "[][b]"},
        {"ü", "Müsli über", "ue", "Muesli ueber"},
        {"cost", "cost $", "$", "$ $"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(regex(c.pattern).stringByReplacingMatches(c.text, c.replacement), c.expected) << c.pattern;
    }
}

TEST(NSRegularExpression, EscapesMakeTextLiteral) {
    // The space and "#" matter here: allowCommentsAndWhitespace would drop them from the pattern
    // unless escapedPattern() escapes them too.
    const std::string awkward = "1+1=2? (yes) [a-z] $5 \\ # x";
    const auto literal =
        regex(NSRegularExpression::escapedPattern(awkward), Options::allowCommentsAndWhitespace);
    EXPECT_EQ(literal.rangeOfFirstMatch("say " + awkward), (NSRange{4, awkward.size()}));
    EXPECT_EQ(regex("x").stringByReplacingMatches("x", NSRegularExpression::escapedTemplate("$1 \\n")),
              "$1 \\n");
}

TEST(NSRegularExpression, InvalidUtf8InTheTextDoesNoHarm) {
    const std::string broken = "ok\xFF\xFEok\xC3";
    EXPECT_EQ(regex("ok").numberOfMatches(broken), 2u);
    // The dot matches the four letters only; the three invalid bytes are neither matched nor a
    // reason to stop early.
    EXPECT_EQ(regex(".").numberOfMatches(broken), 4u);
}

TEST(NSRegularExpression, OneExpressionServesManyThreads) {
    const auto digits = regex("\\d+");
    std::vector<std::thread> threads;
    // Sized before any thread starts, and each thread writes only its own element, so the counts
    // need no lock. The index is captured by value because the loop goes on changing it.
    std::vector<std::size_t> counts(8);
    for (std::size_t t = 0; t < counts.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) counts[t] += digits.numberOfMatches("1 22 333 4444");
        });
    }
    for (auto& thread : threads) thread.join();
    // 200 rounds with 4 numbers each make 800. Reading the counts is sound only after the joins
    // above.
    for (std::size_t count : counts) EXPECT_EQ(count, 800u);
}

}  // namespace
