/*
 * Checks how a locale identifier is split into parts, how languages and regions are named, and how
 * the current locale is found. The lookup tests write the environment variables through
 * setEnvironment and then ask Locale for its answer. Overrides take precedence over the
 * environment until they are cleared.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/Locale.hpp"

namespace {

using foundation::Locale;

// Sets the locale variables for one test; each test runs in its own process.
void setEnvironment(const char* language, const char* all, const char* messages, const char* lang) {
    // A null value removes the variable, while an empty string sets it to nothing; the cases below
    // need both.
    const std::pair<const char*, const char*> variables[] = {
        {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
    for (const auto& [name, value] : variables) {
        if (value == nullptr) {
            ::unsetenv(name);
        } else {
            ::setenv(name, value, 1);
        }
    }
}

TEST(Locale, SplitsIdentifiersOfBothForms) {
    struct Case {
        const char* identifier;
        std::optional<std::string> language;
        std::optional<std::string> region;
        const char* tag;
    };
    // The identifier is kept as written, but the language tag is normalised to hyphens, with POSIX
    // turned into a -u-va-posix extension. A script such as Hant must not be taken for the region.
    const Case cases[] = {
        {"pt-BR", "pt", "BR", "pt-BR"},
        {"de_US", "de", "US", "de-US"},
        {"en_US_POSIX", "en", "US", "en-US-u-va-posix"},
        {"ja", "ja", std::nullopt, "ja"},
        {"zh-Hant-TW", "zh", "TW", "zh-Hant-TW"},
    };
    for (const Case& c : cases) {
        const Locale locale(c.identifier);
        EXPECT_EQ(locale.identifier(), c.identifier);
        EXPECT_EQ(locale.languageCode(), c.language) << c.identifier;
        EXPECT_EQ(locale.regionCode(), c.region) << c.identifier;
        EXPECT_EQ(locale.languageTag(), c.tag) << c.identifier;
    }
    EXPECT_EQ(Locale("zh-Hant-TW").scriptCode(), "Hant");
    EXPECT_EQ(Locale("pt-BR"), Locale("pt-BR"));
    EXPECT_NE(Locale("pt-BR"), Locale("pt_BR"));  // equal identifiers, as the platform compares
}

TEST(Locale, NamesLanguagesAndRegionsInItsOwnLanguage) {
    EXPECT_EQ(Locale("de").localizedStringForLanguageCode("de"), "Deutsch");
    EXPECT_EQ(Locale("ja").localizedStringForLanguageCode("ja"), "日本語");
    // The name is given in the language of the locale asked, not in the language being named.
    EXPECT_EQ(Locale("en").localizedStringForLanguageCode("ru"), "Russian");
    EXPECT_EQ(Locale("en").localizedStringForRegionCode("DE"), "Germany");
    EXPECT_EQ(Locale("fr").localizedStringForRegionCode("DE"), "Allemagne");
    EXPECT_EQ(Locale("en").localizedStringForIdentifier("pt-BR"), "Portuguese (Brazil)");
    // Unknown or empty codes give no value, rather than the code echoed back as a name.
    EXPECT_FALSE(Locale("en").localizedStringForLanguageCode("qq"));
    EXPECT_FALSE(Locale("en").localizedStringForRegionCode("QQ"));
    EXPECT_FALSE(Locale("en").localizedStringForLanguageCode(""));
}

TEST(Locale, KnowsTheDirectionOfALanguage) {
    EXPECT_EQ(Locale::characterDirection("ar"), Locale::LanguageDirection::rightToLeft);
    EXPECT_EQ(Locale::characterDirection("he"), Locale::LanguageDirection::rightToLeft);
    EXPECT_EQ(Locale::characterDirection("de"), Locale::LanguageDirection::leftToRight);
}

TEST(Locale, ReadsTheEnvironmentInPosixOrder) {
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        const char* current;
        std::vector<std::string> preferred;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG, and suffixes such as .UTF-8 and @euro
    // are cut off. LANGUAGE affects just the preferred list: in the fourth row the current locale
    // stays de_DE while the list becomes nl, de-AT, with the second nl dropped. An empty LANGUAGE
    // counts as unset, and with no usable locale the answer is en.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de_DE", {"de-DE"}},
        {nullptr, "fr_CA.UTF-8", "es_ES", "de_DE", "fr_CA", {"fr-CA"}},
        {nullptr, nullptr, "es_ES.UTF-8@euro", "de_DE", "es_ES", {"es-ES"}},
        {"nl:de_AT:nl", nullptr, nullptr, "de_DE.UTF-8", "de_DE", {"nl", "de-AT"}},
        {"nl", nullptr, nullptr, "C.UTF-8", "en", {"en"}},  // LANGUAGE is ignored under C
        {nullptr, nullptr, nullptr, "POSIX", "en", {"en"}},
        {nullptr, nullptr, nullptr, nullptr, "en", {"en"}},
        {"", nullptr, nullptr, "pt_BR.UTF-8", "pt_BR", {"pt-BR"}},
    };
    for (const Case& c : cases) {
        // Sets or removes all four variables for each row, so nothing carries over from the row
        // before. Locale has to read them afresh on every pass.
        setEnvironment(c.language, c.all, c.messages, c.lang);
        // lang may be null, so a dash takes its place in the message.
        EXPECT_EQ(Locale::current().identifier(), c.current) << (c.lang ? c.lang : "-");
        EXPECT_EQ(Locale::preferredLanguages(), c.preferred) << (c.lang ? c.lang : "-");
    }
}

TEST(Locale, OverridesReplaceTheEnvironmentUntilCleared) {
    // Gives the overrides a known environment to hide, and to fall back to once they are gone.
    setEnvironment(nullptr, nullptr, nullptr, "de_DE.UTF-8");
    Locale::setCurrentOverride(Locale("ja_JP"));
    Locale::setPreferredLanguagesOverride(std::vector<std::string>{"ja", "en"});
    EXPECT_EQ(Locale::current().identifier(), "ja_JP");
    EXPECT_EQ(Locale::preferredLanguages(), (std::vector<std::string>{"ja", "en"}));
    // The two overrides are separate: the preferred list returns to the environment here, while
    // the current locale stays overridden until it is cleared below.
    Locale::setPreferredLanguagesOverride(std::vector<std::string>{});  // an empty list says nothing
    EXPECT_EQ(Locale::preferredLanguages(), (std::vector<std::string>{"de-DE"}));
    Locale::setCurrentOverride(std::nullopt);
    EXPECT_EQ(Locale::current().identifier(), "de_DE");
}

}  // namespace
