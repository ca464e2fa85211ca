/*
 * Looks up time zones by identifier, abbreviation and fixed offset, and checks offsets and
 * daylight saving at given instants. Lookups that can fail return an empty result. The last test
 * changes the TZ variable and the override, both shared by the whole process, so its steps depend
 * on their order.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/TimeZone.hpp"

namespace {

using foundation::Date;
using foundation::TimeZone;

// Seconds since 1970 in UTC. The two instants lie on either side of Berlin's clock change, so one
// zone must answer with two different offsets.
constexpr Date kWinter{1704103200.0};  // 2024-01-01T10:00:00Z
constexpr Date kSummer{1719828000.0};  // 2024-07-01T10:00:00Z

TEST(TimeZone, KnowsOffsetsAndDaylightSavingPerDate) {
    const auto berlin = TimeZone::withIdentifier("Europe/Berlin");
    ASSERT_TRUE(berlin);
    EXPECT_EQ(berlin->identifier(), "Europe/Berlin");
    EXPECT_EQ(berlin->secondsFromGMT(kWinter), 3600);
    EXPECT_EQ(berlin->secondsFromGMT(kSummer), 7200);
    EXPECT_FALSE(berlin->isDaylightSavingTime(kWinter));
    EXPECT_TRUE(berlin->isDaylightSavingTime(kSummer));
    EXPECT_EQ(berlin->daylightSavingTimeOffset(kSummer), 3600);
    EXPECT_EQ(berlin->nextDaylightSavingTimeTransition(kWinter), Date{1711846800.0});  // 2024-03-31T01:00:00Z
    // 19800 seconds are five and a half hours; offsets need not be whole hours.
    EXPECT_EQ(TimeZone::withIdentifier("Asia/Kolkata")->secondsFromGMT(kSummer), 19800);
    EXPECT_EQ(TimeZone::gmt().secondsFromGMT(kSummer), 0);
    EXPECT_EQ(TimeZone().identifier(), "GMT");
}

TEST(TimeZone, RefusesUnknownNamesAndImpossibleOffsets) {
    EXPECT_FALSE(TimeZone::withIdentifier("Mars/Olympus_Mons"));
    EXPECT_FALSE(TimeZone::withIdentifier(""));
    EXPECT_FALSE(TimeZone::withSecondsFromGMT(19 * 3600));
    EXPECT_FALSE(TimeZone::withAbbreviation("XYZ"));
}

TEST(TimeZone, FixedOffsetsAndAbbreviations) {
    const auto plus = TimeZone::withSecondsFromGMT(19800);
    ASSERT_TRUE(plus);
    // The identifier is built from the offset: 19800 s is 5 hours and 1800 s, giving "+0530". An
    // offset of zero has no suffix at all.
    EXPECT_EQ(plus->identifier(), "GMT+0530");
    EXPECT_EQ(plus->secondsFromGMT(kSummer), 19800);
    EXPECT_EQ(TimeZone::withSecondsFromGMT(-3600)->identifier(), "GMT-0100");
    EXPECT_EQ(TimeZone::withSecondsFromGMT(0)->identifier(), "GMT");
    EXPECT_EQ(TimeZone::withAbbreviation("UTC")->secondsFromGMT(kSummer), 0);
    // An abbreviation can lead to a regional zone with its own daylight saving rules, not merely
    // to a fixed offset.
    EXPECT_EQ(TimeZone::withAbbreviation("PST")->identifier(), "America/Los_Angeles");
    EXPECT_EQ(TimeZone::withIdentifier("Europe/Berlin")->abbreviation(kWinter), "GMT+1");
}

TEST(TimeZone, CurrentComesFromTZThenTheOverride) {
    ::setenv("TZ", ":Asia/Tokyo", 1);
    // Each change of TZ is followed by a reset, so that current() is worked out from the new
    // value.
    TimeZone::resetSystemTimeZone();
    EXPECT_EQ(TimeZone::current().identifier(), "Asia/Tokyo");
    ::setenv("TZ", "/usr/share/zoneinfo/America/New_York", 1);
    TimeZone::resetSystemTimeZone();
    // An absolute path into the zoneinfo folder is reduced to the identifier after it, just as the
    // leading colon was dropped above.
    EXPECT_EQ(TimeZone::current().identifier(), "America/New_York");
    ::setenv("TZ", "", 1);
    TimeZone::resetSystemTimeZone();
    // TZ set but empty means UTC, which differs from TZ not being set.
    EXPECT_EQ(TimeZone::current().identifier(), "UTC");

    TimeZone::setCurrentOverride(TimeZone::withIdentifier("Europe/Berlin"));
    EXPECT_EQ(TimeZone::current().identifier(), "Europe/Berlin");
    TimeZone::setCurrentOverride(std::nullopt);
    // The override only covered the system zone: once lifted, the zone from TZ shows again.
    EXPECT_EQ(TimeZone::current().identifier(), "UTC");
}

}  // namespace
