/*
 * Checks how the app's language is chosen, stored and applied. A valid stored choice wins;
 * otherwise the device's languages and then its region decide. Setting a language writes the
 * standard defaults, redirects the main bundle's texts and changes the current formatting locale,
 * while the widget's copy in the shared suite is written by a separate sync call. These stores and
 * overrides are shared by the process, so the tests set the keys they depend on and a fixture
 * restores the device locale.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/Locale.hpp"
#include "foundation/UserDefaults.hpp"
#include "widgets/WidgetCenter.hpp"

namespace zova {
namespace {

using Key = UserSettingsKey;
using Inputs = AppConfiguration::LanguageInputs;

// Puts the device's language and region back after a test changes them.
struct DeviceLocale : testing::Test {
    // Runs after failed assertions too, so an override does not leak into the next test.
    ~DeviceLocale() override {
        foundation::Locale::setPreferredLanguagesOverride(std::nullopt);
        foundation::Locale::setCurrentOverride(std::nullopt);
    }
};

// The rows follow the order of allLanguages, which the loop checks by index. Portuguese is the one
// row where the stored raw value, "pt-BR", differs from the two-letter code, "pt".
TEST(Language, RawValuesAndCodes) {
    const std::vector<std::tuple<Language, std::string, std::string>> cases{
        {Language::english, "en", "en"},     {Language::dutch, "nl", "nl"},
        {Language::german, "de", "de"},      {Language::italian, "it", "it"},
        {Language::russian, "ru", "ru"},     {Language::spanish, "es", "es"},
        {Language::french, "fr", "fr"},      {Language::japanese, "ja", "ja"},
        {Language::portugal, "pt-BR", "pt"},
    };
    // Stops here on a size mismatch, since the loop indexes allLanguages by the table's size.
    ASSERT_EQ(allLanguages.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [language, raw, twoLetter] = cases[i];
        EXPECT_EQ(allLanguages[i], language) << "case order";
        EXPECT_EQ(rawValue(language), raw);
        EXPECT_EQ(code(language), twoLetter);
        EXPECT_EQ(languageFromRawValue(raw), language);
    }
    // Matching is exact: letter case, spaces and region suffixes are not forgiven, and "pt" is
    // refused even though it is a valid code.
    for (const std::string text : {"EN", "pt", "pt-br", "en-US", "", " en"}) {
        EXPECT_EQ(languageFromRawValue(text), std::nullopt) << text;
    }
}

// The inputs are listed as custom language, the bundle's preferred localisations, the device's
// language list and the region.
struct ResolveCase {
    std::string name;
    Inputs inputs;
    Language expected;
};

// GoogleTest finds this overload by its name and prints the case's name instead of raw bytes when
// a case fails.
void PrintTo(const ResolveCase& resolveCase, std::ostream* out) { *out << resolveCase.name; }

class LanguageResolution : public testing::TestWithParam<ResolveCase> {};

TEST_P(LanguageResolution, FollowsTheRules) {
    EXPECT_EQ(AppConfiguration::resolveLanguage(GetParam().inputs), GetParam().expected);
}

// The rules apply in order. A known custom language wins and an unknown one is skipped. Then comes
// the preferred localisation, matched whole: "pt-BR" fits, "pt-PT" does not. Without localisations
// the first device language is cut to two letters, so "nl-BE" gives "nl" and Dutch, but "pt-BR"
// gives "pt", which is no raw value. Last comes the region: KZ and AM lead to Russian, IT to
// Italian, and BR, GB or no region to English.
INSTANTIATE_TEST_SUITE_P(
    Rules, LanguageResolution,
    testing::Values(
        ResolveCase{"customWinsOverEverything", {"ja", {"de"}, {"fr"}, "RU"}, Language::japanese},
        ResolveCase{"unknownCustomIsIgnored", {"xx", {"de"}, {}, "RU"}, Language::german},
        ResolveCase{"preferredLocalisationPtBR", {std::nullopt, {"pt-BR"}, {}, "US"}, Language::portugal},
        ResolveCase{
            "preferredLocalisationPtPTFallsToRegion", {std::nullopt, {"pt-PT"}, {}, "IT"}, Language::italian},
        ResolveCase{"noLocalisationsUsesFirstTwoLettersOfAppleLanguages",
                    {std::nullopt, {}, {"nl-BE", "de"}, "RU"},
                    Language::dutch},
        ResolveCase{"appleLanguagesPtBRIsNotMatchedByTwoLetters",
                    {std::nullopt, {}, {"pt-BR"}, "BR"},
                    Language::english},
        ResolveCase{"unsupportedWithRegionKZ", {std::nullopt, {"zh"}, {}, "KZ"}, Language::russian},
        ResolveCase{"unsupportedWithRegionAM", {std::nullopt, {"zh"}, {}, "AM"}, Language::russian},
        ResolveCase{"unsupportedWithRegionIT", {std::nullopt, {"zh"}, {}, "IT"}, Language::italian},
        ResolveCase{"unsupportedWithRegionBR", {std::nullopt, {"zh"}, {}, "BR"}, Language::english},
        ResolveCase{"unsupportedWithRegionGB", {std::nullopt, {"zh"}, {}, "GB"}, Language::english},
        ResolveCase{"unsupportedWithoutRegion", {std::nullopt, {"zh"}, {}, std::nullopt}, Language::english},
        ResolveCase{"nothingAtAll", {std::nullopt, {}, {}, std::nullopt}, Language::english}));

TEST_F(DeviceLocale, CurrentLanguageReadsTheStoreTheBundleAndTheDevice) {
    const auto defaults = foundation::UserDefaults::standard();
    foundation::Locale::setPreferredLanguagesOverride(std::vector<std::string>{"de-AT"});
    // Holds only while no custom language is stored, since a stored one would win.
    EXPECT_EQ(AppConfiguration::currentLanguage(), Language::german);

    defaults->set(Key::customLanguage, "ja");
    EXPECT_EQ(AppConfiguration::currentLanguage(), Language::japanese);

    // Text that names no language is treated as if nothing were stored, so the device's "pt-BR"
    // decides.
    defaults->set(Key::customLanguage, "klingon");
    foundation::Locale::setPreferredLanguagesOverride(std::vector<std::string>{"pt-BR"});
    EXPECT_EQ(AppConfiguration::currentLanguage(), Language::portugal);
}

TEST_F(DeviceLocale, SetLanguageStoresTheChoiceAndAnswersTextsFromItsFolder) {
    const auto defaults = foundation::UserDefaults::standard();
    defaults->set(Key::appleLanguages, foundation::PropertyList::Array{"fr-CA", "en"});
    AppConfiguration::setLanguage(Language::german);

    // The new language goes first, followed by the first previous entry cut to two characters:
    // "fr-CA" becomes "fr", and "en" is dropped.
    EXPECT_EQ(defaults->stringArray(Key::appleLanguages), (std::vector<std::string>{"de", "fr"}));
    EXPECT_EQ(defaults->string(Key::customLanguage), "de");
    EXPECT_EQ(AppConfiguration::currentLanguage(), Language::german);
    EXPECT_EQ(foundation::Bundle::main()->localizedString("base_cancel"), "Abbrechen");

    AppConfiguration::setLanguage(Language::portugal);
    // The new entry keeps its full raw value; only the previous one is cut. The list stays at two
    // entries however often the language changes.
    EXPECT_EQ(defaults->stringArray(Key::appleLanguages), (std::vector<std::string>{"pt-BR", "de"}));
    EXPECT_EQ(foundation::Bundle::main()->localizedString("base_cancel"), "Cancelar");
    // Other bundles are not redirected.
    const auto english = foundation::Bundle::atPath(foundation::Bundle::main()->bundlePath() / "en.lproj");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->localizedString("base_cancel"), "Cancel");
}

TEST(AppConfiguration, TheKeptPreviousLanguageIsCutByCharactersNotBytes) {
    const auto defaults = foundation::UserDefaults::standard();
    // 日 takes three bytes in UTF-8, so a cut after two bytes would split it. In the third case the
    // "e" and its combining accent count as one character, so the text is only two characters long
    // and is kept whole, as is the shorter "x".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"日本語", "日本"}, {"ñu-ES", "ñu"}, {"e\u0301s", "e\u0301s"}, {"x", "x"}};
    for (const auto& [previous, kept] : cases) {
        defaults->set(Key::appleLanguages, foundation::PropertyList::Array{previous});
        AppConfiguration::setLanguage(Language::french);
        EXPECT_EQ(defaults->stringArray(Key::appleLanguages), (std::vector<std::string>{"fr", kept}))
            << previous;
    }
}

TEST(AppConfiguration, SetLanguageWithNoPreviousLanguagesStoresOnlyTheChoice) {
    foundation::UserDefaults::standard()->removeObject(Key::appleLanguages);
    AppConfiguration::setLanguage(Language::french);
    // No empty second entry is added when there is nothing to keep.
    EXPECT_EQ(foundation::UserDefaults::standard()->stringArray(Key::appleLanguages),
              std::vector<std::string>{"fr"});
}

TEST(AppConfiguration, SyncWidgetLanguageReloadsOnlyWhenTheSharedLanguageChanges) {
    const auto defaults = foundation::UserDefaults::standard();
    const auto shared = foundation::UserDefaults::suite(std::string(Key::appGroupSuiteName));
    ASSERT_NE(shared, nullptr);
    auto& widgets = widgets::WidgetCenter::shared();
    // Writing the key directly, not through setLanguage(), leaves the sync calls as the only thing
    // that can move the count.
    defaults->set(Key::customLanguage, "it");

    // The widget centre is shared by the process, so reloads are counted from this starting value,
    // not from zero.
    const auto start = widgets.reloadAllTimelinesCount();
    AppConfiguration::syncWidgetLanguage();  // never written before: reload
    EXPECT_EQ(shared->string(Key::sharedLanguage), "it");
    EXPECT_EQ(widgets.reloadAllTimelinesCount(), start + 1);
    AppConfiguration::syncWidgetLanguage();  // unchanged: no reload
    EXPECT_EQ(widgets.reloadAllTimelinesCount(), start + 1);

    defaults->set(Key::customLanguage, "es");
    AppConfiguration::syncWidgetLanguage();
    EXPECT_EQ(shared->string(Key::sharedLanguage), "es");
    EXPECT_EQ(widgets.reloadAllTimelinesCount(), start + 2);
    // The standard suite never gets the shared key.
    EXPECT_FALSE(defaults->object(Key::sharedLanguage).has_value());
}

TEST_F(DeviceLocale, PreferredAndSortedLanguagesForChoice) {
    foundation::Locale::setPreferredLanguagesOverride(
        std::vector<std::string>{"pt-BR", "de-DE", "xx", "de", "ru-RU"});
    // "pt-BR" and "xx" drop out, and "de-DE" and "de" both mean German, which is listed once at
    // its first position.
    EXPECT_EQ(AppConfiguration::preferredLanguages(),
              (std::vector<Language>{Language::german, Language::russian}));

    const std::vector<Language> sorted{Language::english,  Language::german,  Language::spanish,
                                       Language::french,   Language::italian, Language::dutch,
                                       Language::portugal, Language::russian, Language::japanese};
    EXPECT_EQ(AppConfiguration::allLanguagesSorted(), sorted);
    // The preferred languages come first and the rest follow in sorted order, none repeated.
    EXPECT_EQ(AppConfiguration::languagesForChoice(),
              (std::vector<Language>{Language::german, Language::russian, Language::english,
                                     Language::spanish, Language::french, Language::italian, Language::dutch,
                                     Language::portugal, Language::japanese}));
}

TEST_F(DeviceLocale, FormattingLocaleAddsTheDeviceRegion) {
    foundation::Locale::setCurrentOverride(foundation::Locale("en_US"));
    EXPECT_EQ(AppConfiguration::locale(Language::german).identifier(), "de_US");
    // The raw value is joined to the region as it is, so the hyphen of "pt-BR" stays in the
    // identifier.
    EXPECT_EQ(AppConfiguration::locale(Language::portugal).identifier(), "pt-BR_US");
    // A device locale without a region adds nothing, not even the underscore.
    foundation::Locale::setCurrentOverride(foundation::Locale("fr"));
    EXPECT_EQ(AppConfiguration::locale(Language::german).identifier(), "de");
}

// What formats with the current locale (a time picker's hours and AM/PM) follows the app's
// language, in the device's region, from launch and after every switch.
TEST_F(DeviceLocale, TheCurrentLocaleSpeaksTheAppsLanguageInTheDevicesRegion) {
    foundation::Locale::setCurrentOverride(foundation::Locale("en_GB"));
    foundation::UserDefaults::standard()->set(Key::customLanguage, "ja");
    // Stands for launch: the language is already stored and only the locale has to be applied.
    AppConfiguration::applyFormattingLocale();
    EXPECT_EQ(foundation::Locale::current().identifier(), "ja_GB");
    foundation::DateFormatter morning;
    // Without GMT the eight o'clock below could fall in the afternoon on some machines.
    morning.setTimeZone(foundation::TimeZone::gmt());
    morning.setDateFormat("a");
    // The formatter was given no locale, so Japanese text shows that it picked up the current one.
    EXPECT_EQ(morning.string(foundation::Date{8 * 3600}), "午前");
    for (const auto& [language, identifier] :
         {std::pair{Language::russian, "ru_GB"}, std::pair{Language::english, "en_GB"},
          std::pair{Language::portugal, "pt-BR_GB"}, std::pair{Language::german, "de_GB"}}) {
        // No applyFormattingLocale() here: the switch itself must update the locale. The region
        // stays GB through all four changes, although each one replaces the current locale.
        AppConfiguration::setLanguage(language);
        EXPECT_EQ(foundation::Locale::current().identifier(), identifier);
    }
}

TEST(AppConfiguration, ProductionInstallIsNoSandboxAndPassesTheSchemeCheck) {
    // Turns a fatal stop into an exception, which the no-throw check below can report as a
    // failure.
    const foundation::ScopedFatalErrorCapture capture;
    EXPECT_FALSE(AppConfiguration::isSandboxReceipt());
    EXPECT_NO_THROW(AppConfiguration::verifyScheme());
}

}  // namespace
}  // namespace zova
