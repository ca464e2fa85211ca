/*
 * Pins two text helpers with tables of input and expected output: one closes a text with the
 * current language's full stop, the other drops a stop that follows a question or exclamation
 * mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/Constants/SentenceEnding.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(SentenceEnding, AddsAFullStopUnlessTheTextAlreadyEndsASentence) {
    foundation::UserDefaults::standard()->set(UserSettingsKey::customLanguage, "en");
    // White space at the end is looked past but kept: "Ready?  " already ends a sentence, while
    // "Breathe \n" gets its stop after the line break. Empty and blank texts stay as they are.
    const Cases cases{
        {"Good night", "Good night."},
        {"Ready?  ", "Ready?  "},
        {"Done.", "Done."},
        {"Wow!", "Wow!"},
        {"終わり。", "終わり。"},
        {"", ""},
        {" \n ", " \n "},
        {"Breathe \n", "Breathe \n."},
        {"Calm 😌", "Calm 😌."},
        {"Café", "Café."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(withSentenceEnding(text), expected) << text;
}

TEST(SentenceEnding, JapaneseEndsWithTheIdeographicFullStop) {
    foundation::UserDefaults::standard()->set(UserSettingsKey::customLanguage, "ja");
    EXPECT_EQ(withSentenceEnding("Good night"), "Good night。");
    EXPECT_EQ(withSentenceEnding("おやすみ"), "おやすみ。");
    EXPECT_EQ(withSentenceEnding("Ready?"), "Ready?");
}

TEST(SentenceEnding, WithoutStopAfterMark) {
    // One stop goes for each mark, inside the text too: "?.." keeps its second stop.
    const Cases cases{
        {"Why?.", "Why?"},  {"Yes!.", "Yes!"},        {"Why?。", "Why?"},
        {"Yes!。", "Yes!"}, {"なぜ？。", "なぜ？"},   {"はい！。", "はい！"},
        {"Fine.", "Fine."}, {"A?. B!. C", "A? B! C"}, {"?..", "?."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(withoutStopAfterMark(text), expected) << text;
}

}  // namespace
}  // namespace zova
