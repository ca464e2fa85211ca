/*
 * Checks which language the widget shows its texts in. The parameterized test hands bare inputs to
 * the static rule AppConfiguration::resolveLanguage; the other tests make an AppConfiguration over
 * in-memory suites and a bundle folder on disk, then ask it for currentLanguage and localized. The
 * configuration keeps using the suites it was given, so a value a test sets later shows in the
 * next call.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.hpp"

namespace zova::widget {
namespace {

using testing::WidgetFixture;

struct LanguageCase {
    // Ends up in the test's full name through the lambda that closes the suite, so it must be
    // unique and made of letters and digits.
    const char* name;
    LanguageInputs inputs;
    Language expected;
};

class LanguageRule : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageRule, PicksTheFirstSourceThatNamesOneOfTheNineLanguages) {
    EXPECT_EQ(AppConfiguration::resolveLanguage(GetParam().inputs), GetParam().expected);
}

// A shared language beats the preferred localizations, and so does a custom one. A code that names
// no app language is skipped: with "pt" shared, "fr" decides. When no code fits, the region does:
// "uk" in UA gives Russian, "sv" in IT Italian, and "sv" in SE English, the same as no input at
// all.
INSTANTIATE_TEST_SUITE_P(
    Sources, LanguageRule,
    ::testing::Values(
        LanguageCase{"AppLanguageWins",
                     {.sharedLanguage = "ja", .preferredLocalizations = {"de"}},
                     Language::japanese},
        LanguageCase{"BrazilianPortuguese", {.sharedLanguage = "pt-BR"}, Language::portugal},
        LanguageCase{"SharedCodeInAnotherCaseFallsToTheDevice",
                     {.sharedLanguage = "JA", .preferredLocalizations = {"de"}},
                     Language::german},
        LanguageCase{"BarePortugueseIsNoAppLanguage",
                     {.sharedLanguage = "pt", .preferredLocalizations = {"fr"}},
                     Language::french},
        LanguageCase{
            "BeforeTheAppRanThePreferredLocalisation", {.preferredLocalizations = {"de"}}, Language::german},
        LanguageCase{"CustomLanguageBeforeTheBundle",
                     {.customLanguage = "it", .preferredLocalizations = {"de"}},
                     Language::italian},
        LanguageCase{"SystemLanguageByItsFirstTwoLetters", {.appleLanguages = {"nl-BE"}}, Language::dutch},
        LanguageCase{"UnknownCodeWithARussianSpeakingRegion",
                     {.preferredLocalizations = {"uk"}, .regionCode = "UA"},
                     Language::russian},
        LanguageCase{
            "UnknownCodeInItaly", {.preferredLocalizations = {"sv"}, .regionCode = "IT"}, Language::italian},
        LanguageCase{"UnknownCodeInAnotherRegion",
                     {.preferredLocalizations = {"sv"}, .regionCode = "SE"},
                     Language::english},
        LanguageCase{"NothingAtAll", {}, Language::english}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WidgetLanguage, FollowsTheAppWhenItSwitchesLanguage) {
    WidgetFixture widget;
    const auto configuration = widget.configuration();
    EXPECT_EQ(configuration->currentLanguage(), Language::english);
    EXPECT_EQ(configuration->localized("widget_affirmation_placeholder"), "placeholder en");
    // Set after the configuration was made: the same object has to answer anew, so neither the
    // language nor its table may be kept from the first call.
    widget.shared->set("SharedLanguage", std::string("ja"));
    EXPECT_EQ(configuration->currentLanguage(), Language::japanese);
    EXPECT_EQ(configuration->localized("widget_affirmation_placeholder"), "placeholder ja");
}

TEST(WidgetLanguage, AMissingTranslationGivesTheKeyAndALanguageWithoutTablesFallsBackToEnglish) {
    // These tables replace the default ones. Each key exists in one language only, so the text
    // that comes back tells which table answered.
    WidgetFixture widget({{"en", {{"greeting", "Hello"}}}, {"de", {{"other", "Andere"}}}});
    const auto configuration = widget.configuration();
    widget.shared->set("SharedLanguage", std::string("de"));
    // The German table answers alone, even for a key only the English one has.
    EXPECT_EQ(configuration->localized("greeting"), "greeting");
    EXPECT_EQ(configuration->localized("other"), "Andere");
    // No French folder: the bundle's own lookup, which falls back to its development language.
    widget.shared->set("SharedLanguage", std::string("fr"));
    EXPECT_EQ(configuration->localized("greeting"), "Hello");
}

TEST(WidgetLanguage, AnAbsentSuiteSkipsTheAppsLanguage) {
    WidgetFixture widget;
    widget.standard->set("CustomLanguage", std::string("ja"));
    // Made by hand because the fixture's configuration() passes its shared suite. The custom
    // language has to win over the "en" that the fixture puts under AppleLanguages in the standard
    // suite.
    auto configuration = AppConfiguration::make({
        .bundle = widget.bundle,
        .sharedDefaults = nullptr,
        .standardDefaults = widget.standard,
        .regionCode = [] { return std::nullopt; },
    });
    EXPECT_EQ(configuration->currentLanguage(), Language::japanese);
}

}  // namespace
}  // namespace zova::widget
