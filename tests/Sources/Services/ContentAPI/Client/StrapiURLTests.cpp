/*
 * Checks how the addresses of the content lists are put together from two process-wide settings,
 * the language and the host. Each test stores the settings first and then asks StrapiURL or
 * ContentAPISettings, which read them at the time of the call.
 */
#include <gtest/gtest.h>

#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ContentAPI/Client/ContentAPISettings.hpp"
#include "Services/ContentAPI/Client/StrapiURL.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova {
namespace {

// Writes to the shared defaults, so the host stays in force until it is set again.
void setHost(const char* host) {
    foundation::UserDefaults::standard()->set(ContentAPISettings::kHostKey, foundation::PropertyList(host));
}

TEST(StrapiURL, AppendsTheCurrentLanguageCode) {
    struct Case {
        Language language;
        const char* people;
    };
    // These addresses use the built-in host and hold only while no other host is stored.
    const Case cases[] = {
        {Language::english, "https://content.zova.app/api/people?locale=en"},
        {Language::dutch, "https://content.zova.app/api/people?locale=nl"},
        {Language::japanese, "https://content.zova.app/api/people?locale=ja"},
        {Language::portugal, "https://content.zova.app/api/people?locale=pt"},
    };
    for (const auto& c : cases) {
        AppConfiguration::setLanguage(c.language);
        EXPECT_EQ(StrapiURL::people().absoluteString(), c.people);
    }
    AppConfiguration::setLanguage(Language::german);
    EXPECT_EQ(StrapiURL::cards().absoluteString(), "https://content.zova.app/api/cards?locale=de");
    EXPECT_EQ(StrapiURL::dailyPractices().absoluteString(),
              "https://content.zova.app/api/daily-practices?locale=de");
    EXPECT_EQ(StrapiURL::pages().absoluteString(), "https://content.zova.app/api/pages?locale=de");
}

TEST(StrapiURL, HostIsASetting) {
    AppConfiguration::setLanguage(Language::french);
    // A bare host name gets https. A value with its own scheme keeps that scheme and its port, and
    // its trailing slash is dropped so that the path does not start with two.
    setHost("cms.example.org");
    EXPECT_EQ(StrapiURL::cards().absoluteString(), "https://cms.example.org/api/cards?locale=fr");
    setHost("http://127.0.0.1:8080/");
    EXPECT_EQ(StrapiURL::cards().absoluteString(), "http://127.0.0.1:8080/api/cards?locale=fr");
    // A value that makes no address falls back to the built-in host.
    setHost("bad host name");
    EXPECT_EQ(StrapiURL::cards().absoluteString(), "https://content.zova.app/api/cards?locale=fr");
}

TEST(ContentAPISettings, OwnHostsAreTheContentAndMediaHosts) {
    setHost("http://127.0.0.1:8080");
    foundation::UserDefaults::standard()->set(ContentAPISettings::kMediaHostsKey,
                                              foundation::PropertyList("media.example, cdn.example"));
    // Host names only: the scheme and port of the content host are gone, and the media setting is
    // split at its comma with the space trimmed. The content host comes first.
    EXPECT_EQ(ContentAPISettings::ownHosts(),
              (std::vector<std::string>{"127.0.0.1", "media.example", "cdn.example"}));
}

}  // namespace
}  // namespace zova
