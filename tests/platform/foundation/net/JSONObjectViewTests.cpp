/*
 * Checks that JSONObjectView, built from a parsed object, a set of wanted keys and a key strategy,
 * answers lookups as a direct member search on the document root does. A table of small objects
 * covers order, duplicates, competing key forms and keys outside the set, each under both
 * strategies. Two further tests cover a set filled past its capacity and roots that are not
 * objects.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JSONView.hpp"

namespace foundation {
namespace {

// What a lookup found, told apart by the distinct integers the test objects hold.
std::optional<std::int64_t> found(const std::optional<JSONView>& member) {
    // Absence and a value that is not an integer must stay distinguishable, so the second gives
    // -1. The test objects therefore hold no -1 of their own.
    if (!member) return std::nullopt;
    return member->int64Value().value_or(-1);
}

struct Case {
    const char* name;
    std::string json;
    std::vector<std::string_view> wanted;   // the key set, in order
    std::vector<std::string_view> lookups;  // looked up in this order, wanted or not
};

// The one-pass view finds, for every lookup and under both strategies, what a scan of the object
// finds: the first matching member, of members with the very same key the last.
TEST(JSONObjectView, FindsWhatAScanOfTheObjectFinds) {
    // With conversion, document_id and documentId compete for one wanted key and the first in the
    // text wins. Its value is then that of the last member spelled the same way: in the row with
    // 1, 2 and 3 the lookup gives 3, not 1 or 2.
    const Case cases[] = {
        {"in order", R"({"id":1,"title":2,"cover":3})", {"id", "title", "cover"}, {"id", "title", "cover"}},
        {"out of order and absent",
         R"({"cover":3,"id":1,"extra":9})",
         {"id", "title", "cover"},
         {"cover", "title", "id"}},
        {"a repeated key keeps its place and takes the last value",
         R"({"id":1,"title":2,"id":3})",
         {"id", "title"},
         {"id", "title"}},
        {"the first of two forms wins",
         R"({"document_id":1,"documentId":2,"document_id":3})",
         {"documentId"},
         {"documentId"}},
        {"the exact form first", R"({"documentId":1,"document_id":2})", {"documentId"}, {"documentId"}},
        {"one key matching two wanted keys", R"({"a_b":1,"aB":2})", {"aB", "a_b"}, {"a_b", "aB"}},
        {"underscores around a word only",
         R"({"__component":1,"_private_":2,"component":3})",
         {"__component", "component", "_private_"},
         {"__component", "component", "_private_"}},
        {"keys not in the set are scanned for",
         R"({"id":1,"item_long_id":2,"other":3})",
         {"id"},
         {"itemLongId", "other", "id", "missing"}},
        {"empty keys", R"({"":1,"x":2})", {"", "x"}, {"", "x"}},
        {"an empty object", R"({})", {"id"}, {"id"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto document = JSONDocument::parse(test.json);
        ASSERT_TRUE(document);
        JSONKeys keys;
        for (auto key : test.wanted) keys.add(key);
        for (auto strategy :
             {KeyDecodingStrategy::convertFromSnakeCase, KeyDecodingStrategy::useDefaultKeys}) {
            const JSONObjectView view(document->root(), keys, strategy);
            ASSERT_TRUE(view.isObject());
            for (auto key : test.lookups) {
                // The set's own string views where the key is wanted, as a record's table looks up.
                std::string_view asked = key;
                for (auto wanted : keys.keys()) {
                    if (wanted == key) asked = wanted;
                }
                // A view built for snake case is also asked with default keys, so its prepared
                // answers must not leak into a lookup under the other strategy. Where both
                // strategies are the default, the same check runs twice.
                for (auto other : {strategy, KeyDecodingStrategy::useDefaultKeys}) {
                    EXPECT_EQ(found(view.member(asked, other)), found(document->root().member(key, other)))
                        << key << (strategy == KeyDecodingStrategy::useDefaultKeys ? " (default keys)" : "");
                }
            }
        }
    }
}

TEST(JSONObjectView, FindsKeysBeyondItsCapacityByScanning) {
    JSONKeys keys;
    std::vector<std::string> names;
    std::string json = "{";
    // All names are in place before any is added to the set, which hands out string views. Growing
    // the vector later could move the strings and leave such views dangling.
    for (std::size_t i = 0; i < JSONKeys::kCapacity + 3; ++i) names.push_back("k" + std::to_string(i));
    for (std::size_t i = 0; i < names.size(); ++i) {
        keys.add(names[i]);
        json += (i ? ",\"" : "\"") + names[i] + "\":" + std::to_string(i);
    }
    json += "}";
    // The last three keys were not taken into the set, yet the loop below must still find them by
    // way of the object itself.
    EXPECT_EQ(keys.keys().size(), JSONKeys::kCapacity);
    auto document = JSONDocument::parse(json);
    ASSERT_TRUE(document);
    const JSONObjectView view(document->root(), keys, KeyDecodingStrategy::convertFromSnakeCase);
    // Each key holds its own index, k0 being 0, so a lookup that lands on the wrong member shows
    // up as a wrong number.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(found(view.member(names[i], KeyDecodingStrategy::convertFromSnakeCase)),
                  static_cast<std::int64_t>(i));
    }
}

TEST(JSONObjectView, IsNoObjectForOtherValues) {
    // Built at compile time, with the repeated "id" kept once.
    static constexpr JSONKeys kKeys{"id", "id", "title"};
    EXPECT_EQ(kKeys.keys().size(), 2u);  // each key once
    // Each text parses, so the assertion holds, but none has an object at its root. Lookups on
    // such a view give nothing, even for "id", which is in the set.
    for (const char* json : {"[1,2]", "\"id\"", "1", "null"}) {
        auto document = JSONDocument::parse(json);
        ASSERT_TRUE(document) << json;
        const JSONObjectView view(document->root(), kKeys, KeyDecodingStrategy::convertFromSnakeCase);
        EXPECT_FALSE(view.isObject()) << json;
        EXPECT_FALSE(view.member("id", KeyDecodingStrategy::convertFromSnakeCase)) << json;
    }
}

}  // namespace
}  // namespace foundation
