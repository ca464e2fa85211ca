// The comment's length limit as a user types and pastes: counted in characters as seen (an
// emoji family, a flag, a letter with its accent is one), never splitting one, never dropping
// text that was already there.
#include <gtest/gtest.h>

#include "Presentation/UserStories/18.Comment/Controller/CommentLengthLimit.hpp"
#include "foundation/UnicodeText.hpp"

namespace zova {
namespace {

// Three emoji of four bytes each, held together by two joiners of three bytes, make 18 bytes that
// count as one character. Cutting at a joiner would show a different picture.
const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // one person-family glyph
// Two regional letters of four bytes each that form a single character, so half of it must never
// remain.
const std::string flag = "\U0001F1EF\U0001F1F5";

TEST(CommentLengthLimit, EditsWithinOrOverTheLimit) {
    struct Case {
        const char* name;
        std::string current;
        // The range and the caret count bytes of UTF-8, not characters: three Hebrew letters of
        // two bytes each end at 6, and the caret after a fourth is at 8.
        ui::NSRange range;
        std::string replacement;
        std::optional<std::size_t> limit;
        bool allowed;
        std::string shown;  // when refused
        std::size_t caret;
    };
    // For the paste over a selection, removing "bc" from "abcdef" leaves four characters, so two
    // of the limit of six are free. "XY" goes in, "def" is kept and the caret stands after the Y
    // at 3. The deletion leaves five characters where three are the limit and is still allowed,
    // because it only shortens the text.
    const Case cases[] = {
        {"no limit takes anything", "abc", {3, 0}, std::string(5000, 'x'), std::nullopt, true, "", 0},
        {"a fitting edit", "abc", {3, 0}, "de", 5, true, "", 0},
        {"an emoji family counts once", "ab", {2, 0}, family, 3, true, "", 0},
        {"a flag at the limit is refused", "abc", {3, 0}, flag, 3, false, "abc", 3},
        {"an accent joins the letter before it", "abe", {3, 0}, "\u0301", 3, true, "", 0},
        {"a paste keeps what fits", "ab", {2, 0}, "cdefg", 4, false, "abcd", 4},
        {"a paste of emoji is cut between them",
         "a",
         {1, 0},
         family + family + family,
         3,
         false,
         "a" + family + family,
         1 + 2 * family.size()},
        {"typing in the middle at the limit keeps the end", "abcd", {2, 0}, "x", 4, false, "abcd", 2},
        {"a paste over a selection replaces it within the limit",
         "abcdef",
         {1, 2},
         "XYZW",
         6,
         false,
         "aXYdef",
         3},
        {"deleting from a text already too long", "abcdef", {5, 1}, "", 3, true, "", 0},
        {"a range inside a character is widened to it", "a" + flag, {2, 0}, "b", 2, false, "a" + flag, 1},
        {"right-to-left text counts its letters",
         "\u05E9\u05DC\u05D5",
         {6, 0},
         "\u05DD\u05D0",
         4,
         false,
         "\u05E9\u05DC\u05D5\u05DD",
         8},
        {"control characters count like any other", "", {0, 0}, "\x01\x02\x03", 2, false, "\x01\x02", 2},
        {"a range past the end is the end", "ab", {99, 5}, "cd", 3, false, "abc", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = CommentLengthLimit::apply(c.current, c.range, c.replacement, c.limit);
        EXPECT_EQ(outcome.allowed, c.allowed);
        // An allowed edit is left to the text field to carry out, so the text and caret columns of
        // those rows are not compared.
        if (c.allowed) continue;
        EXPECT_EQ(outcome.text, c.shown);
        EXPECT_EQ(outcome.caret, c.caret);
        // A cut in the middle of a character's bytes would leave invalid text, which this catches
        // apart from the expected string.
        EXPECT_TRUE(foundation::isValidUTF8(outcome.text));
    }
}

TEST(CommentLengthLimit, AMegabytePasteEndsAtTheLimit) {
    // Each round adds nine bytes but only two characters, the toned thumb and the space. A limit
    // of 2000 therefore ends after 1000 rounds, at 9000 bytes of more than a million.
    std::string paste;
    while (paste.size() < (1u << 20)) paste += "\U0001F44D\U0001F3FD ";  // thumbs up with a skin tone
    const auto outcome = CommentLengthLimit::apply("", {0, 0}, paste, 2000);
    ASSERT_FALSE(outcome.allowed);
    EXPECT_EQ(foundation::graphemeCount(outcome.text), 2000u);
    EXPECT_EQ(outcome.caret, outcome.text.size());
    // The kept text must be an unchanged beginning of the paste, not merely have the right length.
    EXPECT_EQ(paste.compare(0, outcome.text.size(), outcome.text), 0);
}

}  // namespace
}  // namespace zova
