/*
 * Checks how character sets classify single code points, how trimming and splitting use those sets
 * on UTF-8 text, and how case mapping follows Unicode and locale rules. Sets are combined by value
 * and then either queried directly or handed to the text functions. The case functions take no set
 * and are tested on their own.
 */
#include <gtest/gtest.h>

#include "foundation/CharacterSet.hpp"
#include "foundation/TextCase.hpp"

namespace {

using namespace foundation;

TEST(CharacterSet, PredefinedSetsFollowUnicodeCategories) {
    const CharacterSet letters = CharacterSet::letters();
    EXPECT_TRUE(letters.contains(U'ж'));
    EXPECT_TRUE(letters.contains(U'\u0301'));  // combining marks count as letters
    EXPECT_FALSE(letters.contains(U'1'));
    EXPECT_TRUE(CharacterSet::decimalDigits().contains(U'٣'));  // Arabic-Indic three
    // The no-break space counts as white space, but a line feed belongs to the newline sets.
    EXPECT_TRUE(CharacterSet::whitespaces().contains(U'\u00A0'));
    EXPECT_FALSE(CharacterSet::whitespaces().contains(U'\n'));
    EXPECT_TRUE(CharacterSet::whitespacesAndNewlines().contains(U'\n'));
    EXPECT_TRUE(CharacterSet::newlines().contains(U'\u2028'));
    EXPECT_FALSE(CharacterSet::letters().inverted().contains(U'a'));
    const CharacterSet vowels = CharacterSet::charactersIn("aeiouё");
    EXPECT_TRUE(vowels.contains(U'ё'));
    EXPECT_TRUE(vowels.united(CharacterSet::charactersIn("y")).contains(U'y'));
    EXPECT_FALSE(vowels.subtracting(CharacterSet::charactersIn("a")).contains(U'a'));
    // Sets compare by content, so the order in which "ea" lists its characters has no effect.
    EXPECT_EQ(vowels.intersection(CharacterSet::range(U'a', U'f')), CharacterSet::charactersIn("ea"));
}

TEST(CharacterSet, TrimsOnlyTheEnds) {
    struct Case {
        std::string text;
        bool withNewlines;
        std::string expected;
    };
    // The last row holds a byte that is not valid UTF-8: the spaces around it still go and the
    // byte itself is kept.
    const Case cases[] = {
        {"  Good night \t", false, "Good night"},
        {"\n Ready?  \n", false, "\n Ready?  \n"},  // newlines stop plain white space trimming
        {"\n Ready?  \n", true, "Ready?"},
        {"\u00A0\u3000text\u2029", true, "text"},
        {"   ", true, ""},
        {"", true, ""},
        {" a\xFF ", true, "a\xFF"},
    };
    for (const Case& c : cases) {
        const CharacterSet set =
            c.withNewlines ? CharacterSet::whitespacesAndNewlines() : CharacterSet::whitespaces();
        EXPECT_EQ(trimmingCharacters(c.text, set), c.expected) << c.text;
    }
}

TEST(CharacterSet, SplitsIntoComponents) {
    // Two separators in a row leave an empty piece between them.
    EXPECT_EQ(componentsSeparatedBy("a_b__c", "_"), (std::vector<std::string>{"a", "b", "", "c"}));
    // An empty separator splits nothing, and an empty text still gives one empty piece, so neither
    // call returns an empty list.
    EXPECT_EQ(componentsSeparatedBy("abc", ""), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(componentsSeparatedBy("", "_"), (std::vector<std::string>{""}));
    EXPECT_EQ(componentsSeparatedBy("one two\nthree", CharacterSet::whitespacesAndNewlines()),
              (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(componentsSeparatedBy("x,y", CharacterSet::charactersIn(",")),
              (std::vector<std::string>{"x", "y"}));
}

TEST(TextCase, MapsCaseWithFullUnicodeRulesAndLocales) {
    // The result can be longer than the input, since ß turns into two letters.
    EXPECT_EQ(uppercased("straße"), "STRASSE");
    EXPECT_EQ(lowercased("ÀÉÎ ЖЁ"), "àéî жё");
    EXPECT_EQ(uppercased("istanbul", Locale("tr")), "İSTANBUL");
    EXPECT_EQ(uppercased("istanbul"), "ISTANBUL");
    EXPECT_EQ(lowercased("ΟΔΟΣ"), "οδος");  // final sigma
}

TEST(TextCase, CapitalisesEveryWordBetweenWhiteSpace) {
    EXPECT_EQ(capitalized("hello wORLD"), "Hello World");
    // Words start after white space, not after an apostrophe or hyphen, and the white space itself
    // is copied unchanged.
    EXPECT_EQ(capitalized("o'neil-smith  goes\nhome"), "O'neil-smith  Goes\nHome");
    EXPECT_EQ(capitalized("élan vital"), "Élan Vital");
    // The letter and its combining accent stay two code points, and just the base letter changes.
    EXPECT_EQ(capitalized("e\u0301lan"), "E\u0301lan");
    EXPECT_EQ(capitalized("ǆungla"), "ǅungla");  // title case, not upper case
    EXPECT_EQ(capitalized(""), "");
}

}  // namespace
