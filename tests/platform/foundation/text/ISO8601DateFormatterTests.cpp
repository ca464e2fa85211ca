/*
 * Checks that the formatter accepts exactly the form its options describe and writes that same
 * form back. A table of texts drives the reading tests, with an empty expectation for text that
 * must be refused. The remaining tests write known instants and vary the zone or the options, and
 * some read the result back.
 */
#include <gtest/gtest.h>

#include "foundation/ISO8601DateFormatter.hpp"

namespace {

using foundation::Date;
using foundation::ISO8601DateFormatter;
using foundation::TimeZone;
using Options = ISO8601DateFormatter::Options;

constexpr double kMay1At10 = 1714557600.0;  // 2024-05-01T10:00:00Z

// Assigning the options replaces the default set, so the internet date-time option has to be
// listed again beside the fraction.
ISO8601DateFormatter withFraction() {
    ISO8601DateFormatter formatter;
    formatter.formatOptions = {Options::withInternetDateTime, Options::withFractionalSeconds};
    return formatter;
}

// An empty expected value means the text must be refused; otherwise it holds seconds since 1970.
struct ReadCase {
    const char* text;
    bool fractional;
    std::optional<double> expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << '"' << c.text << (c.fractional ? "\" fractional" : "\"");
}

class ISO8601Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(ISO8601Reading, ReadsExactlyTheFormItsOptionsName) {
    const ReadCase& c = GetParam();
    const ISO8601DateFormatter formatter = c.fractional ? withFraction() : ISO8601DateFormatter();
    const std::optional<Date> date = formatter.date(c.text);
    // Requires both sides to hold a value or both to be empty, so the dereference below is reached
    // just when a date was read.
    ASSERT_EQ(date.has_value(), c.expected.has_value()) << c.text;
    if (c.expected) {
        // Near 1.7 billion, neighbouring doubles lie about 0.00000024 apart, so fractions cannot
        // be compared exactly.
        EXPECT_NEAR(date->timeIntervalSince1970, *c.expected, 1e-6) << c.text;
    }
}

// An offset is subtracted to reach UTC: 10:00:00.5+02:00 is 08:00:00.5, hence minus 7200. It may
// be written without its colon, as in 05:30-0430, which is 10:00 UTC. Out-of-range fields such as
// month 13, hour 24, minute 60 or offset +25:00 are refused, never carried over.
INSTANTIATE_TEST_SUITE_P(
    Cases, ISO8601Reading,
    testing::Values(ReadCase{"2024-05-01T10:00:00.123Z", true, kMay1At10 + 0.123},
                    ReadCase{"2024-05-01T10:00:00.5+02:00", true, kMay1At10 - 7200 + 0.5},
                    ReadCase{"2024-05-01T10:00:00.123456Z", true, kMay1At10 + 0.123456},
                    ReadCase{"2024-05-01T15:30:00.000+05:30", true, kMay1At10},
                    ReadCase{"2024-05-01T10:00:00.Z", true, std::nullopt},
                    ReadCase{"2024-05-01T10:00:00Z", true, std::nullopt},  // fraction required
                    ReadCase{"2024-05-01T10:00:00Z", false, kMay1At10},
                    ReadCase{"2024-05-01T12:00:00+02:00", false, kMay1At10},
                    ReadCase{"2024-05-01T05:30:00-0430", false, kMay1At10},
                    ReadCase{"2024-05-01T10:00:00.123Z", false, std::nullopt},  // fraction refused
                    ReadCase{"2024-05-01", false, std::nullopt},
                    ReadCase{"2024-05-01 10:00", false, std::nullopt},
                    ReadCase{"2024-05-01T10:00:00", false, std::nullopt},  // zone required
                    ReadCase{"2024-05-01T10:00:00Zjunk", false, std::nullopt},
                    ReadCase{"2024-05-01t10:00:00z", false, std::nullopt},
                    ReadCase{"2024-5-01T10:00:00Z", false, std::nullopt},
                    ReadCase{"２０２４-05-01T10:00:00Z", false, std::nullopt},  // full-width digits
                    ReadCase{"2024-02-30T10:00:00Z", false, std::nullopt},
                    ReadCase{"2024-13-01T10:00:00Z", false, std::nullopt},
                    ReadCase{"2024-05-01T24:00:00Z", false, std::nullopt},
                    ReadCase{"2024-05-01T10:60:00Z", false, std::nullopt},
                    ReadCase{"2024-05-01T10:00:00+25:00", false, std::nullopt},
                    ReadCase{"", false, std::nullopt}, ReadCase{"1969-12-31T23:59:59Z", false, -1.0},
                    ReadCase{"2024-02-29T00:00:00Z", false, 1709164800.0}));

TEST(ISO8601DateFormatter, WritesUtcWithZAndMilliseconds) {
    // Without the fraction option the milliseconds are dropped.
    EXPECT_EQ(ISO8601DateFormatter().string(Date{kMay1At10 + 0.123}), "2024-05-01T10:00:00Z");
    EXPECT_EQ(withFraction().string(Date{kMay1At10 + 0.123}), "2024-05-01T10:00:00.123Z");
    EXPECT_EQ(withFraction().string(Date{kMay1At10}), "2024-05-01T10:00:00.000Z");
    // Before 1970 the seconds round down and the fraction counts upward: -0.25 is second -1 plus
    // .750.
    EXPECT_EQ(withFraction().string(Date{-0.25}), "1969-12-31T23:59:59.750Z");
}

TEST(ISO8601DateFormatter, RoundTripsWhatItWrites) {
    const ISO8601DateFormatter formatter = withFraction();
    // Covers the epoch, both edges of a second, a time before 1970 and one in the year 2100.
    for (double seconds : {0.0, kMay1At10 + 0.001, kMay1At10 + 0.999, -86400.5, 4102444800.123}) {
        const std::string text = formatter.string(Date{seconds});
        const auto back = formatter.date(text);
        ASSERT_TRUE(back) << text;
        // The text holds milliseconds, so half a millisecond is the most that rounding may cost.
        EXPECT_NEAR(back->timeIntervalSince1970, seconds, 5e-4) << text;
        // Writing again must not drift. A value read back a hair under .123 would turn into .122
        // if its digits were simply cut off.
        EXPECT_EQ(formatter.string(*back), text);
    }
}

TEST(ISO8601DateFormatter, WritesTheOffsetOfItsZoneAtThatDate) {
    ISO8601DateFormatter formatter;
    // The offset is looked up for the date being written, not for the present moment, so one
    // formatter gives +02:00 in May and +01:00 in January.
    formatter.timeZone = *TimeZone::withIdentifier("Europe/Berlin");
    EXPECT_EQ(formatter.string(Date{kMay1At10}), "2024-05-01T12:00:00+02:00");     // summer time
    EXPECT_EQ(formatter.string(Date{1704103200.0}), "2024-01-01T11:00:00+01:00");  // winter time
    // The colon belongs to the default options, and removing it leaves the other separators alone.
    formatter.formatOptions.remove(Options::withColonSeparatorInTimeZone);
    EXPECT_EQ(formatter.string(Date{kMay1At10}), "2024-05-01T12:00:00+0200");
}

TEST(ISO8601DateFormatter, DateOnlyOptionsReadAndWriteInTheFormattersZone) {
    ISO8601DateFormatter formatter(Options::withFullDate, *TimeZone::withIdentifier("Asia/Tokyo"));
    const auto date = formatter.date("2024-05-01");
    ASSERT_TRUE(date);
    // A bare date means midnight in Tokyo, nine hours before midnight UTC.
    EXPECT_EQ(date->timeIntervalSince1970, 1714521600.0 - 9 * 3600);
    EXPECT_EQ(formatter.string(*date), "2024-05-01");
    // With date-only options, text that goes on with a time is refused instead of being cut short.
    EXPECT_FALSE(formatter.date("2024-05-01T00:00:00Z"));
}

TEST(ISO8601DateFormatter, SeparatorsFollowTheOptions) {
    // No dash or colon options are listed, so the fields run together, and the space option
    // replaces the T.
    ISO8601DateFormatter formatter({Options::withYear, Options::withMonth, Options::withDay,
                                    Options::withTime, Options::withTimeZone,
                                    Options::withSpaceBetweenDateAndTime});
    EXPECT_EQ(formatter.string(Date{kMay1At10}), "20240501 100000Z");
    EXPECT_EQ(formatter.date("20240501 100000Z"), Date{kMay1At10});
    // Reading is as strict as writing: the usual form with dashes, colons and T no longer matches.
    EXPECT_FALSE(formatter.date("2024-05-01T10:00:00Z"));
}

}  // namespace
