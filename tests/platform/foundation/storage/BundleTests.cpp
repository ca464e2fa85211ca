/*
 * Runs Bundle against a small bundle written to disk, covering its info dictionary, resource
 * lookup, text tables and plural forms. The fixture writes the tree and opens bundle_ on it; tests
 * then look up keys for a named language or let the user's preferred languages choose one. For
 * plurals, localizedFormat() returns a format holding the forms, and localizedStringWithFormat()
 * picks one once the count is known. The language and main-bundle overrides apply to the whole
 * process, so they have to be cleared again after use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/Bundle.hpp"
#include "foundation/Locale.hpp"
#include "foundation/StringFormat.hpp"
#include "foundation/UserDefaults.hpp"

using foundation::Bundle;
namespace fs = std::filesystem;

namespace {

// Parent folders are created first, so callers can name a file in an .lproj folder that does not
// exist yet. The temporary stream closes at the end of the statement, which puts the bytes on disk
// before anything reads them.
void writeText(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A small app bundle in the test's data root, with English, German, Russian, Japanese and
// Brazilian Portuguese tables.
class BundleFixture : public ::testing::Test {
protected:
    // The bundle is opened last, once its files exist. The closing assertion lets test bodies
    // dereference bundle_ freely, since a fatal failure here keeps them from running.
    void SetUp() override {
        // ZOVA_HOME must be set for these tests; a path cannot be built from a null pointer.
        root_ = fs::path(std::getenv("ZOVA_HOME")) / "Fixture.bundle";
        writeText(root_ / "Info.json",
                  R"({"CFBundleIdentifier": "app.example.test", "CFBundleShortVersionString": "1.2.3",
                                         "nested": {"list": [1, 2.5, "x", null]}})");
        writeText(root_ / "Licences.json", "[]");
        writeText(root_ / "sounds" / "bell.mp3", "mp3");
        // The raw literal passes backslashes through untouched, so the table reader has to decode
        // \n, \U00E9 and the surrogate pair itself. The entries also cover both comment styles and
        // an unquoted key and value.
        writeText(root_ / "en.lproj" / "Localizable.strings", R"(/* Greetings */
"hello" = "Hello";
"only_english" = "English only";
"empty_in_german" = "Not empty";
// a line comment
"escapes" = "Line\nbreak \"quoted\" \\ tab\t\U00E9 \ud83c\udf19";
bare_key = bare_value;
"profile_subtitle_joined" = "Joined in %@";
)");
        // There are two shapes: day_plural maps plural categories straight to text, while
        // main_progress has a format whose named variables each carry their own forms.
        writeText(root_ / "en.lproj" / "Localizable.stringsdict.json",
                  R"({"day_plural": {"one": "%d day", "other": "%d days"},
                      "main_progress": {"format": "%#@done@ of %#@total@", "done": {"one": "%d session", "other": "%d sessions"},
                                        "total": {"other": "%d"}}})");
        writeText(root_ / "de.lproj" / "Localizable.strings",
                  "\"hello\" = \"Hallo\";\n\"empty_in_german\" = \"\";\n");
        writeText(
            root_ / "ru.lproj" / "Localizable.stringsdict.json",
            R"({"day_plural": {"one": "%d день", "few": "%d дня", "many": "%d дней", "other": "%d дня"}})");
        writeText(root_ / "ja.lproj" / "Localizable.stringsdict.json",
                  R"({"day_plural": {"other": "%d日"}})");
        writeText(root_ / "pt-BR.lproj" / "Localizable.strings", "\"hello\" = \"Olá\";\n");
        bundle_ = Bundle::atPath(root_);
        ASSERT_TRUE(bundle_);
    }
    void TearDown() override { foundation::Locale::setPreferredLanguagesOverride(std::nullopt); }

    fs::path root_;
    std::shared_ptr<Bundle> bundle_;
};

}  // namespace

TEST_F(BundleFixture, InfoDictionaryComesFromInfoJson) {
    EXPECT_EQ(bundle_->bundleIdentifier(), "app.example.test");
    EXPECT_EQ(bundle_->object("CFBundleShortVersionString"), foundation::PropertyList("1.2.3"));
    // The null in the JSON list is dropped, so four elements become three.
    EXPECT_EQ(bundle_->object("nested"), foundation::PropertyList(foundation::PropertyList::Dictionary{
                                             {"list", foundation::PropertyList::Array{1, 2.5, "x"}}}));
    EXPECT_FALSE(bundle_->object("missing"));
    EXPECT_TRUE(bundle_->loadErrors().empty());
    EXPECT_EQ(bundle_->appStoreReceiptPath().filename(), "receipt");
}

TEST_F(BundleFixture, ResourceLookupStaysInsideTheBundle) {
    EXPECT_EQ(bundle_->path("Licences", "json"), root_ / "Licences.json");
    EXPECT_EQ(bundle_->path("bell", "mp3", "sounds"), root_ / "sounds" / "bell.mp3");
    // Lookup finds folders as well as files.
    EXPECT_EQ(bundle_->path("en", "lproj"), root_ / "en.lproj");
    EXPECT_FALSE(bundle_->path("missing", "json"));

    // The file really exists one level above the bundle, so ../secret is refused for leaving the
    // bundle and not for being missing.
    writeText(root_.parent_path() / "secret.txt", "outside");
    // The link's own path lies inside the bundle but its target does not, and the target is what
    // counts.
    fs::create_symlink(root_.parent_path() / "secret.txt", root_ / "link.txt");
    const struct {
        const char* name;
        const char* ext;
        const char* folder;
    } refused[] = {
        {"../secret", "txt", ""}, {"secret", "txt", ".."},
        {"/etc/passwd", "", ""},  {"secret", "txt", "sounds/../.."},
        {"link", "txt", ""},      {"", "json", ""},
        {"x", "txt", "/etc"},
    };
    for (const auto& r : refused)
        EXPECT_FALSE(bundle_->path(r.name, r.ext, r.folder)) << r.name << " in " << r.folder;
}

TEST_F(BundleFixture, LookupGoesFromTheLanguageToEnglishToTheKey) {
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    // The last row asks for plain text under a plural key and gets the "other" form, as there is
    // no count to choose by.
    const Case cases[] = {
        {"de", "hello", "Hallo"},
        {"de", "only_english", "English only"},
        {"de", "empty_in_german", ""},  // found, empty: the caller decides to fall back
        {"de", "nowhere", "nowhere"},
        {"pt-BR", "hello", "Olá"},
        {"fr", "hello", "Hello"},  // no French table at all
        {"en", "escapes", "Line\nbreak \"quoted\" \\ tab\t\u00e9 \U0001F319"},
        {"en", "bare_key", "bare_value"},
        {"en", "day_plural", "%d days"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bundle_->localizedString(c.key, "", "", c.language), c.expected)
            << c.language << " " << c.key;
    // A caller's fallback value takes the place of the key when no table has it.
    EXPECT_EQ(bundle_->localizedString("nowhere", "Fallback value", "", "de"), "Fallback value");
    // The key exists in Localizable, yet an unknown table name or one holding a path does not
    // reach it.
    EXPECT_EQ(bundle_->localizedString("hello", "", "OtherTable", "de"), "hello");
    EXPECT_EQ(bundle_->localizedString("hello", "", "../Localizable", "de"), "hello");
}

TEST_F(BundleFixture, PreferredLocalizationFollowsTheUsersLanguages) {
    // The list is sorted, and languages with only a plural table, such as ja, count.
    EXPECT_EQ(bundle_->localizations(), (std::vector<std::string>{"de", "en", "ja", "pt-BR", "ru"}));
    struct Case {
        std::vector<std::string> languages;
        std::string expected;
    };
    // A region falls back to its language (de-AT to de), pt_br matches despite its case and
    // underscore, fr is passed over for ja, and en is used when nothing matches.
    const Case cases[] = {
        {{"de-AT", "en"}, "de"}, {{"pt-BR"}, "pt-BR"}, {{"pt_br"}, "pt-BR"},
        {{"fr", "ja"}, "ja"},    {{"fr"}, "en"},
    };
    for (const auto& c : cases) {
        foundation::Locale::setPreferredLanguagesOverride(c.languages);
        EXPECT_EQ(bundle_->preferredLocalizations(), std::vector<std::string>{c.expected})
            << c.languages.front();
    }
    foundation::Locale::setPreferredLanguagesOverride(std::vector<std::string>{"de"});
    EXPECT_EQ(bundle_->localizedString("hello"), "Hallo");

    // The app's own language list wins over the system's.
    foundation::UserDefaults::standard()->set("AppleLanguages", foundation::PropertyList::Array{"ru", "de"});
    EXPECT_EQ(bundle_->preferredLocalizations(), std::vector<std::string>{"ru"});
    // Russian has no "hello", so the English text is used, not the German one listed second.
    EXPECT_EQ(bundle_->localizedString("hello"), "Hello");
}

TEST_F(BundleFixture, AnLprojFolderIsABundleOfItsOwn) {
    // An .lproj opened directly has its tables at the top level, so no language is passed.
    auto english = Bundle::atPath(root_ / "en.lproj");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->localizedString("hello", "", "Localizable"), "Hello");
    EXPECT_EQ(english->localizedString("nowhere"), "nowhere");
    EXPECT_FALSE(Bundle::atPath(root_ / "xx.lproj"));
    auto russian = Bundle::atPath(root_ / "ru.lproj");
    EXPECT_EQ(foundation::localizedStringWithFormat(russian->localizedFormat("day_plural"), 3), "3 дня");
}

TEST_F(BundleFixture, PluralFormsFollowTheLanguagesRules) {
    struct Case {
        const char* language;
        int count;
        const char* expected;
    };
    // Russian looks at the last digits: 21 takes "one", 3 "few", 5 "many", and 11 "many" despite
    // ending in 1. German has no such key, so it shows the English forms.
    const Case cases[] = {
        {"en", 1, "1 day"}, {"en", 0, "0 days"}, {"en", 2, "2 days"},   {"ru", 1, "1 день"},
        {"ru", 3, "3 дня"}, {"ru", 5, "5 дней"}, {"ru", 21, "21 день"}, {"ru", 11, "11 дней"},
        {"ja", 1, "1日"},   {"ja", 7, "7日"},    {"de", 1, "1 day"},    {"de", 4, "4 days"},
    };
    for (const auto& c : cases) {
        const auto format = bundle_->localizedFormat("day_plural", "", c.language);
        EXPECT_EQ(foundation::localizedStringWithFormat(format, c.count), c.expected)
            << c.language << " " << c.count;
    }
    const auto progress = bundle_->localizedFormat("main_progress", "", "en");
    // The arguments fill the variables in order: 1 selects "%d session" for done and 10 goes to
    // total.
    EXPECT_EQ(foundation::localizedStringWithFormat(progress, 1, 10), "1 session of 10");
    EXPECT_EQ(foundation::localizedStringWithFormat(progress, 4, 10), "4 sessions of 10");
    const auto joined = bundle_->localizedFormat("profile_subtitle_joined", "", "en");
    EXPECT_EQ(foundation::localizedStringWithFormat(joined, "2021"), "Joined in 2021");
}

TEST_F(BundleFixture, BrokenTablesAreReportedAndKeepWhatWasRead) {
    writeText(root_ / "it.lproj" / "Localizable.strings",
              "\"good\" = \"Buono\";\n\"bad\" = \"unterminated;\n");
    writeText(root_ / "it.lproj" / "Localizable.stringsdict.json", "{ not json");
    // The bundle is opened afresh, because bundle_ was opened before these files existed.
    auto bundle = Bundle::atPath(root_);
    EXPECT_EQ(bundle->localizedString("good", "", "", "it"), "Buono");
    EXPECT_EQ(bundle->localizedString("bad", "", "", "it"), "bad");
    const auto errors = bundle->loadErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Localizable.strings:2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("stringsdict.json"), std::string::npos) << errors[1];
}

TEST_F(BundleFixture, TheMainBundleComesFromZovaResourcesAndCanBeOverridden) {
    ::setenv("ZOVA_RESOURCES", root_.c_str(), 1);
    auto main = Bundle::main();
    EXPECT_EQ(main->resourcePath(), root_);
    EXPECT_EQ(main, Bundle::main());
    EXPECT_EQ(foundation::UserDefaults::standard()->filePath().filename(), "app.example.test.plist");

    foundation::Locale::setPreferredLanguagesOverride(std::vector<std::string>{"en"});
    EXPECT_EQ(main->localizedString("hello"), "Hello");
    auto german = Bundle::atPath(root_ / "de.lproj");
    // The lambda holds its own shared pointer, so the German bundle lives as long as the override
    // does.
    Bundle::setMainBundleLocalizationOverride([german] { return german; });
    EXPECT_EQ(main->localizedString("hello"), "Hallo");
    EXPECT_EQ(bundle_->localizedString("hello"), "Hello");  // other bundles are not affected
    Bundle::setMainBundleLocalizationOverride(nullptr);
    EXPECT_EQ(main->localizedString("hello"), "Hello");
}

TEST(MainBundle, FallsBackToTheSourceTreesResources) {
    ::unsetenv("ZOVA_RESOURCES");
    // Both sides are canonicalized so that links or dot segments in either path do not matter.
    EXPECT_EQ(fs::weakly_canonical(Bundle::main()->resourcePath()),
              fs::weakly_canonical(fs::path(std::getenv("ZOVA_SOURCE_DIR")) / "resources"));
}
