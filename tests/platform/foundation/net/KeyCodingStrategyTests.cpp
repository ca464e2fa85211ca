/*
 * Checks the key conversions in both directions as plain string functions, using tables of input
 * and expected output, and then confirms that common camel-case keys survive going to snake case
 * and back.
 */
#include "foundation/KeyDecodingStrategy.hpp"
#include "foundation/KeyEncodingStrategy.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(KeyCodingStrategyTest, ConvertsFromSnakeCaseAsThePlatformDoes) {
    const std::pair<const char*, const char*> cases[] = {
        {"document_id", "documentId"},
        {"item_legacy_id", "itemLegacyId"},
        {"documentId", "documentId"},   // no underscore: unchanged
        {"Document", "Document"},       // one word keeps its case
        {"DOCUMENT_ID", "documentId"},  // first word lowered, the others capitalised
        {"user_ID", "userId"},
        {"_id", "_id"},  // leading underscores kept, one word
        {"__private_key", "__privateKey"},
        {"trailing_key_", "trailingKey_"},
        {"_both_sides__", "_bothSides__"},
        {"a__b", "aB"},  // runs inside count as one
        {"___", "___"},
        {"", ""},
        {"key_1st", "key1st"},
        {"sound_set", "soundSet"},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        EXPECT_EQ(foundation::convertFromSnakeCase(input), expected);
    }
}

TEST(KeyCodingStrategyTest, ConvertsToSnakeCaseAsThePlatformDoes) {
    // A run of capitals stays together, and its last capital starts a new word when a lowercase
    // letter follows: myURLProperty becomes my_url_property. Digits do not split a word, but a
    // capital after one does.
    const std::pair<const char*, const char*> cases[] = {
        {"documentId", "document_id"},
        {"itemLegacyId", "item_legacy_id"},
        {"comingSoon", "coming_soon"},
        {"title", "title"},
        {"myURLProperty", "my_url_property"},
        {"myURL", "my_url"},
        {"URL", "u_rl"},  // the platform's rule never splits before the first character
        {"aB", "a_b"},
        {"already_snake", "already_snake"},
        {"version2Name", "version2_name"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        EXPECT_EQ(foundation::convertToSnakeCase(input), expected);
    }
}

TEST(KeyCodingStrategyTest, CamelKeysSurviveARoundTrip) {
    // These keys have no runs of capitals, which would not survive: myURL becomes my_url, and that
    // comes back as myUrl.
    for (const char* key : {"documentId", "itemLongId", "releasedAt", "parentDocumentId", "id"})
        EXPECT_EQ(foundation::convertFromSnakeCase(foundation::convertToSnakeCase(key)), key);
}

}  // namespace
