/*
 * Tests texts that are downloaded at run time and laid over the shipped ones. A folder under the
 * data root plays the server: publish writes a JSON table there, the fixture points Lokalise at
 * the folder, and setting a locale or checking for updates reads it. A downloaded text is used
 * only if its format conversions match those of the shipped text.
 */
#include <gtest/gtest.h>

#include "VendorTestSupport.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/UserDefaults.hpp"
#include "testsupport/ManualTime.hpp"
#include "vendors/Lokalise.hpp"

namespace {

void publish(const std::string& project, const std::string& locale, const std::string& json) {
    auto folder = foundation::FileManager::dataRoot() / "ota-source" / project;
    std::filesystem::create_directories(folder);
    // A fatal failure returns from this helper only; the test that called it carries on.
    ASSERT_TRUE(foundation::FileManager::defaultManager().write(foundation::dataFromString(json),
                                                                folder / (locale + ".json")));
}

class OverTheAirStringsTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::UserDefaults::standard()->set(
            vendors::Lokalise::kSourceKey, (foundation::FileManager::dataRoot() / "ota-source").string());
    }
    // Returns the error of the change, so an empty result means success and tests write
    // EXPECT_FALSE for a locale that loaded.
    std::optional<foundation::Error> setLocale(vendors::Lokalise& strings, const std::string& locale) {
        return vendortest::wait<std::optional<foundation::Error>>(
            [&](auto done) { strings.setLocalizationLocale(locale, false, std::move(done)); });
    }
    testsupport::ManualTime time;
};

TEST(OverTheAirConversionsTest, ADownloadedTextMustKeepTheShippedConversions) {
    struct Case {
        const char* shipped;
        const char* downloaded;
        bool allowed;
    };
    // Conversions must agree in type and order, since the caller's arguments are fixed by the
    // shipped text. "%@" for "%d" would read a number as an object, and "%n" would write to
    // memory. Swapping "%1$@" and "%2$@" is refused too, although the set is the same. "%%" takes
    // no argument and may stay.
    const Case cases[] = {{"Hello", "Hallo", true},
                          {"Hello", "Hallo %@", false},
                          {"Hello", "%n%n%n", false},
                          {"%d days", "%d Tage", true},
                          {"%d days", "%@ Tage", false},
                          {"%1$@ of %2$@", "%2$@ van %1$@", false},
                          {"100%% sure", "100%% sicher", true},
                          {"%lld of %lld", "%lld von %lld", true},
                          {"%.2f", "%s", false}};
    for (const auto& c : cases)
        EXPECT_EQ(vendors::Lokalise::sameConversions(c.shipped, c.downloaded), c.allowed) << c.downloaded;
}

TEST_F(OverTheAirStringsTest, DownloadedTextsAreUsedAsDataOnly) {
    const std::string key = "ota_test_key_not_in_bundle";
    publish("project1", "de", R"({")" + key + R"(": "Hallo %@ %n", "plain": "Neu", "number": 5})");
    auto strings = std::make_shared<vendors::Lokalise>();
    strings->setProjectID("project1", "secret-token");
    EXPECT_FALSE(setLocale(*strings, "de"));
    // The shipped text of a missing key is the key itself, which has no conversions: the
    // download may not turn it into a format.
    EXPECT_EQ(strings->localizedString(key), key);
    EXPECT_EQ(strings->localizedString("plain"), "Neu");
    EXPECT_EQ(strings->localizedString("number"), "number") << "non-text entries are dropped";
    // The table must be on disk before its contents are searched for the token, otherwise the next
    // check would have nothing to read.
    EXPECT_TRUE(std::filesystem::exists(strings->tableFile("de")));
    EXPECT_EQ(foundation::stringFromData(
                  foundation::FileManager::defaultManager().contents(strings->tableFile("de")).value())
                  .find("secret-token"),
              std::string::npos);
}

TEST_F(OverTheAirStringsTest, AFailedDownloadKeepsTheLastGoodTable) {
    publish("p", "fr", R"({"plain": "Nouveau"})");
    auto strings = std::make_shared<vendors::Lokalise>();
    strings->setProjectID("p", "t");
    EXPECT_FALSE(setLocale(*strings, "fr"));
    // Replaces the good table at the source with text that is not JSON; the copy already loaded
    // must survive the failed update.
    publish("p", "fr", "[broken");
    EXPECT_TRUE(vendortest::wait<std::optional<foundation::Error>>(
        [&](auto done) { strings->checkForUpdates(std::move(done)); }));
    EXPECT_EQ(strings->localizedString("plain"), "Nouveau");
    // The locale becomes part of a file name, so a path separator or an empty name is refused, and
    // the current locale stays "fr".
    for (const char* bad : {"../fr", "", "a/b"}) EXPECT_TRUE(setLocale(*strings, bad)) << bad;
    EXPECT_EQ(strings->localizationLocale(), "fr");
    EXPECT_TRUE(setLocale(*strings, "ja")) << "nothing published for the locale";
    // Unlike a refused name, a well-formed locale without a table stops the French text from being
    // used: the lookup falls back to the key.
    EXPECT_EQ(strings->localizedString("plain"), "plain");
}

}  // namespace
