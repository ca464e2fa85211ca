#include <gtest/gtest.h>

#include "ContentTestSupport.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/DailySession.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"
#include "Services/ContentAPI/Domain/Page.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "foundation/KeyDecodingStrategy.hpp"

namespace zova {
namespace {

// The fast reader must agree with the full decoder: the same value, or nothing where the
// decoder fails.
template <class T>
void expectAgreement(const std::string& json) {
    auto full = zova::testing::decodeOne<T>(json);
    auto document = foundation::JSONDocument::parse(json);
    ASSERT_TRUE(document) << json;
    auto fast = AppDomain::fastRead<T>(document->root());
    ASSERT_EQ(fast.has_value(), full.has_value()) << json << (full ? "" : "\n" + full.error().description());
    if (fast) {
        EXPECT_EQ(*fast, *full) << json;
    }
}

TEST(FastReading, AgreesWithTheDecoderOnEveryFixture) {
    expectAgreement<std::vector<AppDomain::Card>>(zova::testing::fixtureData("cards-every-kind.json"));
    expectAgreement<std::vector<AppDomain::Person>>(
        zova::testing::fixtureData("shipped/catalogue/people-en.json"));
    expectAgreement<std::vector<AppDomain::DailySession>>(
        zova::testing::fixtureData("shipped/catalogue/daily-practices-en.json"));
    expectAgreement<std::vector<AppDomain::Section>>(
        R"([{"id":1,"cards":null},{"id":2,"cards":[]},{"id":3,"special":"sos"}])");
}

TEST(FastReading, AgreesOnStrictLenientAndKeyForms) {
    const std::string cover = R"("cover":{"id":1,"documentId":"m","url":"u"})";
    const std::string cases[] = {
        R"({"id":1,"documentId":"d","title":"T",)" + cover + "}",
        R"({"id":1.0,"document_id":"d","title":"T",)" + cover + "}",
        R"({"id":1.5,"documentId":"d","title":"T",)" + cover + "}",
        R"({"id":1,"documentId":"d","title":"T"})",
        R"({"id":1,"documentId":"d","title":"T","cover":null})",
        R"({"id":1,"DOCUMENT_ID":"d","title":"T",)" + cover + "}",
        R"({"id":1,"documentId":"a","documentId":"b","title":"T",)" + cover + "}",
        R"({"id":1,"document_id":"a","documentId":"b","title":"T",)" + cover + "}",
        R"({"id":1,"documentId":"d","title":"T",)" + cover +
            R"(,"type":"Course","ordered":"yes","released_at":"bad"})",
        R"({"id":1,"documentId":"d","title":"T",)" + cover + R"(,"type":"session"})",
        R"({"id":1,"documentId":"d","title":"T",)" + cover + R"(,"type":"sound","sound":{"duration":"x"}})",
        R"({"id":1,"documentId":"d","title":"T",)" + cover + R"(,"type":"musicSet","sound_set":[]})",
        R"({"id":1,"documentId":"d","title":"T",)" + cover +
            R"(,"type":"course","course":[{"__component":"set.session","id":1,"title":"s","recordings":[]},{"__component":null}]})",
        R"({"id":1,"documentId":"d","title":"T",)" + cover +
            R"(,"released_at":"2024-05-01T12:00:00+02:00","item_legacy_id":9223372036854775807})",
        R"({"id":9223372036854775808,"documentId":"d","title":"T",)" + cover + "}",
        R"([])",
        R"("card")",
    };
    for (const auto& json : cases) expectAgreement<AppDomain::Card>(json);
}

TEST(FastReading, SnakeCaseKeysMatchAsTheDecoderConvertsThem) {
    const char* keys[] = {"document_id", "documentId", "DOCUMENT_ID", "item__long_id", "_private",
                          "__component", "trailing_",  "a_b_c",       "released_At",   "_0",
                          "_",           "",           "x_y_"};
    const char* wanted[] = {"documentId", "itemLongId", "_private",   "__component",
                            "trailing_",  "aBC",        "releasedAt", "_0",
                            "_",          "",           "xY_",        "document_id"};
    for (const char* key : keys) {
        for (const char* want : wanted) {
            EXPECT_EQ(foundation::snakeCaseKeyMatches(key, want),
                      foundation::convertFromSnakeCase(key) == want)
                << key << " / " << want;
        }
    }
}

}  // namespace
}  // namespace zova
