/*
 * Checks how an App Store lookup answer is decoded and how country values behave, with JSON held
 * in the test and no network. One test feeds the decoder a complete answer and then four spoiled
 * ones; the others look at equality, hashing and the fixed storefront list. They share no state,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include "Services/AppStoreLookup/AppStoreAPIModel.hpp"
#include "Services/AppStoreLookup/AppStoreCountry.hpp"

namespace zova {
namespace {

TEST(AppStoreAPIModel, ReleaseNotesAreOptionalTheRestRequired) {
    auto answer = AppStoreAPIModel::fromJSON(
        R"({"resultCount":1,"results":[{"trackId":42,"currentVersionReleaseDate":"2024-05-01T10:00:00Z",)"
        R"("minimumOsVersion":"17.0","version":"1.3.0","extra":true}]})");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->results.size(), 1u);
    EXPECT_EQ(answer->results[0].appID, 42);
    EXPECT_EQ(answer->results[0].minimumOSVersion, "17.0");
    EXPECT_FALSE(answer->results[0].releaseNotes);

    // Each document spoils one thing: no trackId, no version, a trackId given as a string, no
    // results array. One bad entry rejects the whole answer.
    for (
        const char* json :
        {R"({"results":[{"currentVersionReleaseDate":"d","minimumOsVersion":"17","version":"1"}]})",
         R"({"results":[{"trackId":1,"currentVersionReleaseDate":"d","minimumOsVersion":"17"}]})",
         R"({"results":[{"trackId":"1","currentVersionReleaseDate":"d","minimumOsVersion":"17","version":"1"}]})",
         R"({"resultCount":0})"}) {
        EXPECT_FALSE(AppStoreAPIModel::fromJSON(json)) << json;
    }
}

TEST(AppStoreCountry, CodesCompareWithoutCase) {
    EXPECT_EQ(AppStoreCountry("ch"), AppStoreCountry::CH);
    EXPECT_EQ(std::hash<AppStoreCountry>{}(AppStoreCountry("ch")),
              std::hash<AppStoreCountry>{}(AppStoreCountry::CH));
    EXPECT_EQ(AppStoreCountry(), AppStoreCountry(std::nullopt));
    EXPECT_NE(AppStoreCountry(), AppStoreCountry::US);
    EXPECT_NE(AppStoreCountry::US, AppStoreCountry());
    // Only case is folded: a three-letter code stays different from a two-letter one.
    EXPECT_NE(AppStoreCountry::BIH, AppStoreCountry("BA"));
}

TEST(AppStoreCountry, ListsEveryStorefrontInOrder) {
    const auto& all = AppStoreCountry::all();
    EXPECT_EQ(all.size(), 175u);
    EXPECT_EQ(all.front().code(), "AFG");
    EXPECT_EQ(all.back().code(), "ZW");
    EXPECT_EQ(all[13], AppStoreCountry::BIH);
}

}  // namespace
}  // namespace zova
