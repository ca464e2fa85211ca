/*
 * Checks the shared rules for turning content into JSON and back: which date texts are read, how
 * dates and keys are written, and that both key styles are understood. Daily practices and media
 * serve as sample records.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.hpp"
#include "Services/ContentAPI/Domain/DailySession.hpp"

namespace zova {
namespace {

using foundation::Date;

struct DateCase {
    const char* text;
    double expectedSecondsSince1970;
};

TEST(ContentCoding, ReadsTheThreeDateFormsInOrder) {
    // The second and third texts name the same moment, since 12:00 at +02:00 is 10:00 UTC. The
    // bare date means midnight UTC, 36000 seconds or ten hours earlier.
    const DateCase cases[] = {
        {"2024-05-01T10:00:00.123Z", 1714557600.123},
        {"2024-05-01T10:00:00Z", 1714557600},
        {"2024-05-01T12:00:00+02:00", 1714557600},
        {"2024-05-01", 1714521600},  // midnight UTC
    };
    for (const auto& c : cases) {
        auto date = ContentCoding::parseDate(c.text);
        ASSERT_TRUE(date) << c.text;
        // Compared with a tolerance because a fraction such as .123 has no exact form as a double.
        EXPECT_NEAR(date->timeIntervalSince1970, c.expectedSecondsSince1970, 1e-6) << c.text;
    }
}

TEST(ContentCoding, RejectsOtherDateTextsWithTheReceivedText) {
    auto decoded = zova::testing::decodeOne<AppDomain::DailySession>(
        R"({"id":1,"documentId":"d","title":"t","cover":{"id":1,"documentId":"m","url":"u"},
            "date":"2024-05-01 10:00","recordings":[]})");
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().kind, foundation::DecodingError::Kind::dataCorrupted);
    // The message quotes the received text, so the bad value can be found in the server's list.
    EXPECT_EQ(decoded.error().debugDescription, "Invalid date format: 2024-05-01 10:00");
    // A number is not a date text either.
    EXPECT_FALSE(zova::testing::decodeOne<AppDomain::DailySession>(
        R"({"id":1,"documentId":"d","title":"t","cover":{"id":1,"documentId":"m","url":"u"},"date":5,"recordings":[]})"));
}

TEST(ContentCoding, WritesDatesWithMillisecondsInUTC) {
    // Both forms come out alike: the milliseconds are written even when they are zero, and an
    // offset is converted to UTC and not kept.
    EXPECT_EQ(ContentCoding::formatDate(*ContentCoding::parseDate("2024-05-01")), "2024-05-01T00:00:00.000Z");
    EXPECT_EQ(ContentCoding::formatDate(*ContentCoding::parseDate("2024-05-01T12:00:00+02:00")),
              "2024-05-01T10:00:00.000Z");
}

TEST(ContentCoding, EncoderWritesSnakeCaseSortedCompactKeys) {
    // The empty optional is left out of the output, while the empty list of recordings is written
    // as [].
    AppDomain::DailySession practice{
        7, "dp", "long", "Title", std::nullopt, {1, "m", "u"}, ContentCoding::parseDate("2024-05-01"), {}};
    EXPECT_EQ(zova::testing::encode(practice),
              R"({"cover":{"document_id":"m","id":1,"url":"u"},"date":"2024-05-01T00:00:00.000Z",)"
              R"("document_id":"dp","id":7,"item_long_id":"long","recordings":[],"title":"Title"})");
}

TEST(ContentCoding, MatchesSnakeCaseAndCamelCaseKeysAlike) {
    // Cached lists are written with document_id while other inputs use documentId, so one decoder
    // has to take both and give equal records.
    auto snake = zova::testing::decodeOne<AppDomain::Media>(R"({"id":1,"document_id":"a","url":"u"})");
    auto camel = zova::testing::decodeOne<AppDomain::Media>(R"({"id":1,"documentId":"a","url":"u"})");
    ASSERT_TRUE(snake);
    ASSERT_TRUE(camel);
    EXPECT_EQ(*snake, *camel);
}

}  // namespace
}  // namespace zova
