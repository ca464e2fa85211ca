/*
 * Checks that a formatter turns instants into text and back by its pattern, locale, zone and
 * calendar. Many tests build one through patternFormatter and format the same instant, 10:00 UTC
 * on 1 May 2024, so a difference in the text comes from the settings. Others start from an empty
 * formatter to show what styles, templates and unset properties do. The tests that override the
 * current locale and zone clear both again at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "foundation/DateFormatter.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

using foundation::Date;
using foundation::DateFormatter;
using foundation::Locale;
using foundation::TimeZone;

constexpr double kMay1At10 = 1714557600.0;  // Wednesday 2024-05-01T10:00:00Z

// The fixed default zone keeps expected text independent of the machine. An identifier that
// TimeZone does not know must not be passed, since the lookup is dereferenced unchecked.
DateFormatter patternFormatter(const char* pattern, const char* locale, const char* zone = "GMT") {
    DateFormatter formatter;
    formatter.setDateFormat(pattern);
    formatter.setLocale(Locale(locale));
    formatter.setTimeZone(*TimeZone::withIdentifier(zone));
    return formatter;
}

struct PatternCase {
    const char* pattern;
    const char* locale;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PatternCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const PatternCase& c, std::ostream* out) { *out << c.pattern << " in " << c.locale; }

class DatePatterns : public testing::TestWithParam<PatternCase> {};

TEST_P(DatePatterns, FormatWithTheLocalesNames) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(patternFormatter(c.pattern, c.locale).string(Date{kMay1At10}), c.expected);
}

// Locale identifiers are given with underscores as well as hyphens, and both forms have to work.
INSTANTIATE_TEST_SUITE_P(
    Locales, DatePatterns,
    testing::Values(PatternCase{"yyyy-MM-dd", "en_US_POSIX", "2024-05-01"},
                    PatternCase{"HH:mm", "en_US_POSIX", "10:00"}, PatternCase{"EEEE", "en", "Wednesday"},
                    PatternCase{"EEEE", "de", "Mittwoch"}, PatternCase{"EEEE", "ru", "среда"},
                    PatternCase{"EEEE", "ja", "水曜日"}, PatternCase{"d MMMM", "en", "1 May"},
                    PatternCase{"d MMMM", "de", "1 Mai"},
                    PatternCase{"d MMMM", "ru", "1 мая"},  // genitive after a day
                    PatternCase{"LLLL", "ru", "май"},      // stand-alone
                    PatternCase{"MMMM yyyy", "pt-BR", "maio 2024"},
                    PatternCase{"EEE, dd MMM yyyy HH:mm:ss z", "en-US", "Wed, 01 May 2024 10:00:00 GMT"}));

TEST(DateFormatter, ReadsOnlyTextThatMatchesTheWholePattern) {
    const DateFormatter formatter = patternFormatter("yyyy-MM-dd", "en_US_POSIX");
    // The missing time reads as midnight in the formatter's zone, ten hours before kMay1At10.
    EXPECT_EQ(formatter.date("2024-05-01"), Date{1714521600.0});
    EXPECT_FALSE(formatter.date("2024-05-01T10:00:00Z"));
    // An impossible day is refused, not rolled over to 1 March.
    EXPECT_FALSE(formatter.date("2024-02-30"));
    EXPECT_FALSE(formatter.date("not a date"));
    EXPECT_FALSE(formatter.date(""));
}

TEST(DateFormatter, FieldsMissingFromTheFormatReadAsTheFirstOf2000) {
    EXPECT_EQ(patternFormatter("HH:mm", "en_US_POSIX").date("21:17"),
              Date{946761420.0});  // 2000-01-01T21:17Z
    // The zone still applies to the filled-in fields: midnight in Tokyo is 15:00 UTC on 4 March.
    EXPECT_EQ(patternFormatter("d MMMM", "en", "Asia/Tokyo").date("5 March"),
              Date{952182000.0});  // 2000-03-05 JST
}

TEST(DateFormatter, FormatsAndReadsInItsTimeZone) {
    const DateFormatter tokyo = patternFormatter("yyyy-MM-dd HH:mm", "en_US_POSIX", "Asia/Tokyo");
    EXPECT_EQ(tokyo.string(Date{kMay1At10}), "2024-05-01 19:00");
    EXPECT_EQ(tokyo.date("2024-05-01 19:00"), Date{kMay1At10});
}

TEST(DateFormatter, StylesAndTemplatesFollowTheLocale) {
    DateFormatter formatter;
    formatter.setLocale(Locale("de_DE"));
    formatter.setTimeZone(TimeZone::gmt());
    formatter.setDateStyle(DateFormatter::Style::longStyle);
    EXPECT_EQ(formatter.string(Date{kMay1At10}), "1. Mai 2024");
    // The template replaces the date style. It names the wanted fields, and the locale decides
    // their order and form.
    formatter.setLocalizedDateFormatFromTemplate("LLL yyyy");
    EXPECT_EQ(formatter.string(Date{kMay1At10}), "Mai 2024");
    formatter.setLocale(Locale("en_US"));
    // The template is resolved again for the new locale, which is why the pattern below reads MMM
    // although LLL was asked for.
    EXPECT_EQ(formatter.string(Date{kMay1At10}), "May 2024");
    EXPECT_EQ(formatter.dateFormat(), "MMM yyyy");
}

TEST(DateFormatter, RelativeFormattingNamesDaysNearTodayByTheSharedClock) {
    testsupport::ManualTime time;  // 2026-01-01T00:00:00Z: 09:00 on 1 January in Tokyo
    DateFormatter formatter;
    formatter.setLocale(Locale("en_US"));
    formatter.setTimeZone(*TimeZone::withIdentifier("Asia/Tokyo"));
    formatter.setDateStyle(DateFormatter::Style::longStyle);
    formatter.setDoesRelativeDateFormatting(true);
    const Date now = Date::now();
    EXPECT_EQ(formatter.string(now), "Today");
    EXPECT_EQ(formatter.string(now + 14 * 3600), "Today");  // 23:00 the same day
    // Fifteen hours after 09:00 is exactly midnight, the first instant of 2 January.
    EXPECT_EQ(formatter.string(now + 15 * 3600), "Tomorrow");
    // Ten hours back is 23:00 on 31 December. Calendar days decide the name, not a distance of 24
    // hours.
    EXPECT_EQ(formatter.string(now - 10 * 3600), "Yesterday");
    // English has no name for three days ago, so the long date style takes over.
    EXPECT_EQ(formatter.string(now - 3 * 86400), "December 29, 2025");
    formatter.setTimeStyle(DateFormatter::Style::shortStyle);
    // The space before AM is a narrow no-break space, U+202F, and a plain space would not match.
    EXPECT_EQ(formatter.string(now), "Today, 9:00\u202FAM");
    formatter.setLocale(Locale("de_DE"));
    formatter.setTimeStyle(DateFormatter::Style::noStyle);
    // German does have a word for two days ago.
    EXPECT_EQ(formatter.string(now - 2 * 86400), "Vorgestern");
    formatter.setDoesRelativeDateFormatting(false);
    EXPECT_EQ(formatter.string(now), "1. Januar 2026");
}

// With neither a pattern nor a style, writing gives an empty string and reading gives no date.
TEST(DateFormatter, WithoutAFormatItFormatsNothing) {
    DateFormatter formatter;
    EXPECT_EQ(formatter.string(Date{kMay1At10}), "");
    EXPECT_FALSE(formatter.date("2024-05-01"));
}

TEST(DateFormatter, FollowsTheCurrentLocaleAndZoneUntilTheyAreSet) {
    DateFormatter formatter;
    formatter.setDateFormat("EEEE HH:mm");
    // The formatter already exists at this point, so it must look up the current locale and zone
    // when it formats.
    Locale::setCurrentOverride(Locale("de_DE"));
    TimeZone::setCurrentOverride(TimeZone::withIdentifier("Europe/Berlin"));
    EXPECT_EQ(formatter.string(Date{kMay1At10}), "Mittwoch 12:00");
    Locale::setCurrentOverride(Locale("fr_FR"));
    EXPECT_EQ(formatter.string(Date{kMay1At10}), "mercredi 12:00");
    // Setting the locale pins it, while the zone goes on following the override: still 12:00 in
    // Berlin.
    formatter.setLocale(Locale("en_US"));
    EXPECT_EQ(formatter.string(Date{kMay1At10}), "Wednesday 12:00");
    // Both overrides reach beyond this test, so they are cleared for whatever runs next in the
    // process.
    Locale::setCurrentOverride(std::nullopt);
    TimeZone::setCurrentOverride(std::nullopt);
}

TEST(DateFormatter, WeekFieldsFollowTheCalendarsWeekRules) {
    DateFormatter formatter = patternFormatter("YYYY-'W'ww", "en_US");
    const Date newYear2021{1609459200.0};  // Friday 2021-01-01
    // In en_US the week that contains 1 January is week 1, whatever its length.
    EXPECT_EQ(formatter.string(newYear2021), "2021-W01");
    formatter.setCalendar(foundation::Calendar(foundation::Calendar::Identifier::iso8601));
    // ISO weeks start on Monday and need four days in the new year. This one has three, Friday to
    // Sunday, so it still belongs to 2020.
    EXPECT_EQ(formatter.string(newYear2021), "2020-W53");
    // Replacing the calendar must leave the formatter's own zone as it was.
    EXPECT_EQ(formatter.timeZone(), TimeZone::gmt());
}

TEST(DateFormatter, CopiesAreIndependent) {
    DateFormatter original = patternFormatter("yyyy", "en_US_POSIX");
    DateFormatter copy = original;
    copy.setDateFormat("MM");
    EXPECT_EQ(original.string(Date{kMay1At10}), "2024");
    EXPECT_EQ(copy.string(Date{kMay1At10}), "05");
}

}  // namespace

namespace {

TEST(DateFormatter, OneFormatterServesManyThreads) {
    const DateFormatter shared = patternFormatter("yyyy-MM-dd", "en_US_POSIX");
    std::vector<std::thread> threads;
    std::atomic<int> mismatches = 0;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it. The rest can be captured by
        // reference since the threads are joined before those objects go out of scope.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Each thread gets its own 200 days, 1600 in all, so a result leaking from one
                // thread to another shows up as a mismatch.
                const Date day{1714521600.0 + 86400.0 * (t * 200 + i)};
                const auto back = shared.date(shared.string(day));
                if (!back || *back != day) ++mismatches;
            }
        });
    }
    // Joining comes before the count is read, and before the vector is destroyed, because
    // destroying a joinable thread ends the program.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
