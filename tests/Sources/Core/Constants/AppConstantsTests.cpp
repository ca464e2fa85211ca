/*
 * Checks how AppConstants derives scheme kinds, the short link's address and the web credentials
 * domain from the bundle's Info.json. Each test installs a ResourceFixture, writes the file and
 * only then asks, because an earlier question would be answered without it. Expected values come
 * either from a key in that file or from a fixed default.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/Constants/AppConstants.hpp"
#include "ResourceFixture.hpp"

namespace zova {
namespace {

using Kind = AppConstants::URLSchemeKind;

// Only the bundle identifier varies between callers. It is pasted into the JSON unescaped, so it
// must not contain quotes or backslashes.
void writeInfo(const ResourceFixture& resources, const std::string& identifier) {
    resources.write(
        "Info.json",
        R"({"CFBundleIdentifier": ")" + identifier +
            R"(", "FacebookAppID": "1234", "GoogleReversedClientID": "com.googleusercontent.apps.42-abc"})");
}

TEST(AppConstants, SchemeKinds) {
    const ResourceFixture resources;
    writeInfo(resources, "app.zovahome.zova");
    // A service's scheme has to match as a whole: app ID 1234 makes "fb1234" Facebook's, while
    // "fb" and "fb999" share only the prefix and stay other.
    const std::vector<std::pair<std::string, Kind>> cases{
        {"fb1234", Kind::facebook},
        {"instagram-stories", Kind::instagramStories},
        {"zovahome", Kind::app},
        {"zovafb", Kind::facebookLogin},
        {"com.googleusercontent.apps.42-abc", Kind::googleSignIn},
        {"https", Kind::other},
        {"fb", Kind::other},
        {"fb999", Kind::other},
        {"", Kind::other},
    };
    for (const auto& [scheme, kind] : cases) EXPECT_EQ(AppConstants::urlSchemeKind(scheme), kind) << scheme;
    EXPECT_EQ(AppConstants::facebookAppID(), "1234");
}

TEST(AppConstants, WithoutServiceIdentifiersOnlyTheFixedSchemesMatch) {
    const ResourceFixture resources;
    resources.write("Info.json", "{}");
    // With no app ID, a scheme put together as "fb" plus nothing would equal this input; the
    // missing ID must not count as an empty one.
    EXPECT_EQ(AppConstants::urlSchemeKind("fb"), Kind::other);
    EXPECT_EQ(AppConstants::urlSchemeKind("zovahome"), Kind::app);
    EXPECT_EQ(AppConstants::facebookAppID(), std::nullopt);
    EXPECT_EQ(AppConstants::shortLinkBaseURL().absoluteString(), "https://go.zovahome.app/2f49");
}

TEST(AppConstants, ShortLinkOfTheOlderBundleIdentifier) {
    const ResourceFixture resources;
    // This identifier is the beginning of the current one, so the two have to be compared whole to
    // get different links.
    writeInfo(resources, "app.zovahome");
    EXPECT_EQ(AppConstants::shortLinkBaseURL().absoluteString(), "https://go.zovahome.app/d21L");
}

TEST(AppConstants, ShortLinkOfTheCurrentBundleIdentifier) {
    const ResourceFixture resources;
    writeInfo(resources, "app.zovahome.zova");
    EXPECT_EQ(AppConstants::shortLinkBaseURL().absoluteString(), "https://go.zovahome.app/2f49");
}

// The main bundle reads its info once per process: one info file per test.
TEST(AppConstants, TheWebCredentialsDomainIsTheWebSitesHostByDefault) {
    const ResourceFixture resources;
    resources.write("Info.json", R"({"WebSiteRoot": "https://www.example.org/app/"})");
    EXPECT_EQ(AppConstants::webCredentialsDomain(), "www.example.org");
}

TEST(AppConstants, TheWebCredentialsDomainIsASetting) {
    const ResourceFixture resources;
    resources.write("Info.json",
                    R"({"WebSiteRoot": "https://www.example.org", "WebCredentialsDomain": "example.org"})");
    EXPECT_EQ(AppConstants::webCredentialsDomain(), "example.org");
}

}  // namespace
}  // namespace zova
