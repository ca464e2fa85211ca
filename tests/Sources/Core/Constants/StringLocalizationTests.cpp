/*
 * Tests text lookup from two sides. The Localization fixture writes small tables of its own and
 * pins the rules: fallback, plural forms and the choice of language. The ShippedTables tests open
 * each language's real bundle directly, without the language setting, and look for missing or
 * empty texts. For the last of them keysNamedInCode collects the keys from the program's source,
 * and the test then looks up each one in each language.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "ResourceFixture.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova {
namespace {

struct Localization : testing::Test {
    // A member, so it is built before the constructor's body runs: the resource folder is already
    // installed when the tables are written into it.
    ResourceFixture resources;

    Localization() {
        resources.write(
            "en.lproj/Localizable.strings",
            "\"a\" = \"A en\";\n\"onlyEnglish\" = \"Only en\";\n\"emptyInGerman\" = \"Filled en\";\n");
        resources.write("de.lproj/Localizable.strings",
                        "\"a\" = \"A de\";\n\"emptyInGerman\" = \"\";\n\"emptyEverywhereElse\" = "
                        "\"\";\n\"sessionsFor\" = \"%d Sitzungen für %@\";\n");
        resources.write("de.lproj/Localizable.stringsdict.json",
                        R"({"days": {"one": "%d Tag", "other": "%d Tage"}})");
        resources.write(
            "ru.lproj/Localizable.stringsdict.json",
            R"({"days": {"one": "%d день", "few": "%d дня", "many": "%d дней", "other": "%d дня"}})");
        // The preference carries a region while the folder is plain "de"; the lookups below work
        // only if "de-DE" is matched to it.
        foundation::UserDefaults::standard()->set(UserSettingsKey::appleLanguages,
                                                  foundation::PropertyList::Array{"de-DE"});
    }

    // Shared by two tests, so that the same rules are held to whether German comes from the
    // system's preference or from the app's override.
    void expectGermanLookups() const {
        EXPECT_EQ(localized("a"), "A de");
        EXPECT_EQ(localized("emptyInGerman"), "Filled en") << "an empty translation falls back to English";
        EXPECT_EQ(localized("onlyEnglish"), "Only en") << "a missing translation falls back to English";
        EXPECT_EQ(localized("nowhere_at_all"), "nowhere_at_all")
            << "a key missing everywhere is its own text";
        EXPECT_EQ(localized("emptyEverywhereElse"), "emptyEverywhereElse")
            << "empty here, missing in English";
    }
};

TEST_F(Localization, LooksUpTheCurrentLanguageThenEnglishThenTheKey) { expectGermanLookups(); }

TEST_F(Localization, SameRulesWithTheLanguageOverrideInForce) {
    AppConfiguration::setLanguage(Language::german);
    expectGermanLookups();
    // German was the system's language anyway, so the step above cannot show that the override
    // counts; switching to English against a German preference does.
    AppConfiguration::setLanguage(Language::english);
    EXPECT_EQ(localized("a"), "A en");
    EXPECT_EQ(localized("emptyInGerman"), "Filled en");
}

TEST_F(Localization, CountedTextsUseThePluralRulesOfTheLanguage) {
    EXPECT_EQ(localized("days", 1), "1 Tag");
    EXPECT_EQ(localized("days", 5), "5 Tage");
    // This key is in the plain table and has no plural forms, yet the counted call still finds it
    // and fills in both the number and the name.
    EXPECT_EQ(localized("sessionsFor", 3, "Anna"), "3 Sitzungen für Anna");
    // Russian tells more forms apart than German: 1 takes "one", 3 takes "few" and 5 takes "many",
    // each with a different word in the table.
    AppConfiguration::setLanguage(Language::russian);
    EXPECT_EQ(localized("days", 1), "1 день");
    EXPECT_EQ(localized("days", 3), "3 дня");
    EXPECT_EQ(localized("days", 5), "5 дней");
    // No English fallback for counted texts: a missing entry formats the key itself.
    EXPECT_EQ(localized("missing %d", 2), "missing 2");
}

TEST_F(Localization, LocalizedForReadsTheLanguagesOwnTable) {
    EXPECT_EQ(localizedFor("a", Language::english), "A en");
    EXPECT_EQ(localizedFor("a", Language::german), "A de");
    // No folder for Japanese: the main bundle answers (here in German).
    EXPECT_EQ(localizedFor("a", Language::japanese), "A de");
}

// Every shipped table has every key of the English one, each with a text of its own.
TEST(ShippedTables, EveryLanguageTranslatesEveryEnglishKey) {
    const std::filesystem::path shipped = ZOVA_SHIPPED_RESOURCES;
    const auto english = foundation::Bundle::atPath(shipped / "en.lproj");
    ASSERT_NE(english, nullptr);
    std::map<std::string, std::string> englishTexts;
    for (const std::string key : {"base_ok", "base_cancel", "base_continue", "base_start", "base_done",
                                  "base_save", "base_share", "base_change", "base_add"}) {
        englishTexts[key] = english->localizedString(key, "", "Localizable");
        // A lookup that hands back the key itself means that English has no text for it, and the
        // comparison with the other languages would rest on nothing.
        EXPECT_NE(englishTexts[key], key);
    }
    for (const Language language : allLanguages) {
        const auto bundle =
            foundation::Bundle::atPath(shipped / (std::string(rawValue(language)) + ".lproj"));
        ASSERT_NE(bundle, nullptr) << rawValue(language);
        EXPECT_TRUE(bundle->loadErrors().empty()) << rawValue(language);
        for (const auto& [key, text] : englishTexts) {
            // The fallback is a control character that no real text consists of, so a missing key
            // can be told from one whose text is empty; the two checks below report them
            // separately.
            const std::string translated = bundle->localizedString(key, "\x1f", "Localizable");
            EXPECT_NE(translated, "\x1f") << rawValue(language) << " lacks " << key;
            EXPECT_FALSE(translated.empty()) << rawValue(language) << " " << key;
        }
    }
    const auto german = foundation::Bundle::atPath(shipped / "de.lproj");
    // The loop above would also pass with English copied into every folder; one known word shows
    // that the German table holds German.
    EXPECT_EQ(german->localizedString("base_cancel", "", "Localizable"), "Abbrechen");
}

// The platform's own words (the "System" table, keyed by the English word) in every language.
TEST(ShippedTables, EveryLanguageHasThePlatformsWords) {
    const std::filesystem::path shipped = ZOVA_SHIPPED_RESOURCES;
    for (const Language language : allLanguages) {
        const auto bundle =
            foundation::Bundle::atPath(shipped / (std::string(rawValue(language)) + ".lproj"));
        ASSERT_NE(bundle, nullptr) << rawValue(language);
        for (const char* word : {"Back", "Cancel", "Done", "Edit", "Save", "Undo", "Redo", "Shortcuts",
                                 "hour", "hours", "min", "Copy", "Save\u2026", "Open", "Image", "%d items"}) {
            // The keys are English words, so a missing entry answered with its key would look like
            // a proper text; the control character makes the gap visible.
            const std::string text = bundle->localizedString(word, "\x1f", "System");
            EXPECT_NE(text, "\x1f") << rawValue(language) << " lacks " << word;
            EXPECT_FALSE(text.empty()) << rawValue(language) << " " << word;
        }
        // The number is formatted into the text later, so a translation that loses the placeholder
        // would show no count.
        EXPECT_NE(bundle->localizedString("%d items", "", "System").find("%d"), std::string::npos)
            << rawValue(language) << ": the count's place";
        EXPECT_TRUE(bundle->loadErrors().empty()) << rawValue(language);
    }
}

// The text keys the app's code names as literals: every argument of `localized` or
// `localizedFor` written as a literal, and every other literal in a section of keys those calls
// or the English table use ("base_…", "cards_…"), such as keys kept in tables or handed to a
// sheet. Analytics event names and A/B test variants share some prefixes and are no texts:
// their folders are left out; so are the names of shipped images.
std::set<std::string> keysNamedInCode(const std::filesystem::path& source) {
    // Takes the first argument when it is a plain literal. White space may include a line break,
    // so calls wrapped after the bracket are found; literals with a backslash are not.
    const std::regex lookup(R"re(localized(?:For)?\(\s*"([^"\\]+)")re");
    // The first group stops at the first underscore: "player_melodyTitles_rain" has the section
    // "player".
    const std::regex literal(R"re("([a-z]+)_([A-Za-z0-9_]+)")re");
    // The texts are kept because they are scanned twice: the list of sections has to be complete
    // before the second pass can filter by it.
    std::map<std::string, std::string> contents;
    for (const auto* folder : {"Sources", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".hpp") continue;
            if (entry.path().string().find("/MetricsManager/") != std::string::npos) continue;
            if (entry.path().string().find("/ABTestService/") != std::string::npos) continue;
            std::ifstream file(entry.path());
            std::ostringstream text;
            text << file.rdbuf();
            contents[entry.path().string()] = text.str();
        }
    }
    std::set<std::string> keys;
    std::set<std::string> sections;
    std::ifstream englishTable(source / "resources/en.lproj/Localizable.strings");
    for (std::string line; std::getline(englishTable, line);) {
        std::smatch match;
        // Only a match at the very start of the line is a key; a quoted word further along could
        // be part of the translation.
        if (std::regex_search(line, match, literal) && match.position(0) == 0) sections.insert(match[1]);
    }
    for (const auto& [path, text] : contents) {
        for (std::sregex_iterator it(text.begin(), text.end(), lookup), end; it != end; ++it) {
            keys.insert((*it)[1]);
            // "cards_meditation_type" adds the section "cards". A key without an underscore is
            // added whole, since find then gives npos and substr takes everything.
            sections.insert(std::string((*it)[1]).substr(0, std::string((*it)[1]).find('_')));
        }
    }
    for (const auto& [path, text] : contents) {
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            // The match includes its quotation marks: "base_ok" with them is 9 characters, and the
            // 7 from position 1 are the name.
            const auto name = (*it)[0].str().substr(1, (*it)[0].length() - 2);
            // Image names can start with the same word as a section, and would otherwise be
            // reported as keys without a text.
            const bool image = std::filesystem::exists(source / "resources/Images" / (name + ".svg")) ||
                               std::filesystem::exists(source / "resources/Images" / (name + ".png"));
            if (sections.contains((*it)[1]) && !image) keys.insert(name);
        }
    }
    return keys;
}

// A key without a text shows the raw key to the user.
TEST(ShippedTables, EveryKeyTheCodeNamesHasATextInEveryLanguage) {
    const std::filesystem::path source = std::getenv("ZOVA_SOURCE_DIR");
    const auto keys = keysNamedInCode(source);
    // These two guard the scan itself: if it found nothing, the loops below would check nothing
    // and pass. One key stands for each way of being found that matters here, labels and tables.
    ASSERT_TRUE(keys.contains("cards_meditation_type")) << "the scan finds the card type labels";
    ASSERT_TRUE(keys.contains("player_melodyTitles_rain")) << "the scan finds keys kept in tables";
    for (const Language language : allLanguages) {
        const auto bundle = foundation::Bundle::atPath(std::filesystem::path(ZOVA_SHIPPED_RESOURCES) /
                                                       (std::string(rawValue(language)) + ".lproj"));
        ASSERT_NE(bundle, nullptr) << rawValue(language);
        // Expectations and not assertions inside, so one run lists all the gaps in all languages.
        for (const auto& key : keys) {
            // The prefix of a run of numbered keys ("…_message" for "…_message1" onwards).
            if (bundle->localizedString(key + "1", "\x1f", "Localizable") != "\x1f") continue;
            const std::string text = bundle->localizedString(key, "\x1f", "Localizable");
            EXPECT_TRUE(text != "\x1f" && !text.empty()) << rawValue(language) << " has no text for " << key;
        }
    }
}

}  // namespace
}  // namespace zova
