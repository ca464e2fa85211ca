// The calendar's day entries: grouping by local day (across daylight-saving and time-zone
// changes), the runs of listened days, the order and marks of a day's entries, the history list,
// the headings, and what bad records turn into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "Presentation/UserStories/22.Calendar/Presenter/CalendarDataSourceFactory.hpp"
#include "foundation/TextCase.hpp"
#include "foundation/TimeZone.hpp"

namespace {

using namespace zova;
using Factory = CalendarDataSourceFactory;
using Position = Factory::RangleSelectionState;
using foundation::Date;

// Zone and locale are set explicitly so that day borders and texts don't depend on the machine's
// settings. The identifier must be a known one, as the lookup is dereferenced.
foundation::Calendar calendarIn(const char* zone) {
    foundation::Calendar calendar;
    calendar.setTimeZone(*foundation::TimeZone::withIdentifier(zone));
    calendar.setLocale(foundation::Locale("en_GB"));
    return calendar;
}

// A local wall-clock moment of `calendar`.
Date at(const foundation::Calendar& calendar, int year, int month, int day, int hour = 12, int minute = 0) {
    // The same numbers give different moments in different zones, so the calendar passed in
    // matters. The default hour of noon keeps a record well away from both midnights.
    foundation::DateComponents components;
    components.year = year;
    components.month = month;
    components.day = day;
    components.hour = hour;
    components.minute = minute;
    return *calendar.date(components);
}

// Everything is derived from the title, which makes it possible to tell from a finished row which
// record it came from.
AppDomain::Card card(const std::string& title) {
    AppDomain::Card card;
    card.title = title;
    card.subtitle = title + " subtitle";
    card.type = AppDomain::CardType::session;
    card.cover.url = "https://example.com/" + title + ".jpg";
    return card;
}

// `build` gets its records as arguments, so these tests run with no store and no signed-in user.
// The clock is frozen at `today`, which makes the end of the date range predictable.
Factory makeFactory(Date today, const char* locale = "en_GB") {
    return Factory({
        .firestore = nullptr,
        .auth = nullptr,
        .card = [](const std::optional<std::string>& longId, std::optional<std::int64_t>,
                   std::int64_t) -> std::optional<AppDomain::Card> {
            // Stands for a session whose card can't be found. Records with the id "unknown" are
            // expected to leave no entry.
            if (!longId || *longId == "unknown") return std::nullopt;
            return card(*longId);
        },
        .moodTitle = [](MoodTrackerModel::MoodEmojiTag) { return std::string("Calm"); },
        .locale = foundation::Locale(locale),
        .now = [today] { return today; },
    });
}

// The record counts as completed. The default id has a card, so a test names an id only when the
// title or a missing card matters.
ListenedActivityModel listened(Date date, std::string id = "breath") {
    ListenedActivityModel record;
    record.meditationId = std::move(id);
    record.date = date;
    record.completed = true;
    return record;
}

MoodTrackerModel mood(Date date) {
    MoodTrackerModel record;
    record.date = date;
    record.mood = MoodTrackerModel::MoodEmojiTag::calm;
    return record;
}

// The run position of each day of the calendar section, by its day of the month.
std::map<std::string, Position> positionsByDay(const Factory::Result& result) {
    std::map<std::string, Position> positions;
    // Reads the first section and only the first entry of each day. The key is the bare day
    // number, so a test must not use the same number in two months: the later day would overwrite
    // the earlier one.
    for (const auto& [day, entries] : result.sections.front().items) {
        positions[entries.front().calendar().dateNumberText] = entries.front().calendar().datePosition;
    }
    return positions;
}

TEST(CalendarMonth, RunsOfListenedDaysAcrossADaylightSavingChange) {
    // Berlin moves its clocks forward in the night to 29 March 2026 (a 23-hour day).
    const auto berlin = calendarIn("Europe/Berlin");
    auto factory = makeFactory(at(berlin, 2026, 4, 20));
    // The moods are passed newest first, so the grouping can't lean on the order of its input.
    const auto result =
        factory.build(berlin, {mood(at(berlin, 2026, 4, 3)), mood(at(berlin, 2026, 3, 29, 9))},
                      {
                          listened(at(berlin, 2026, 3, 28, 23, 30)),
                          listened(at(berlin, 2026, 3, 29, 0, 30)),
                          listened(at(berlin, 2026, 3, 29, 3, 30)),
                          listened(at(berlin, 2026, 3, 30, 0, 10)),
                          listened(at(berlin, 2026, 4, 1)),
                          listened(at(berlin, 2026, 4, 2)),
                          listened(at(berlin, 2026, 4, 4)),
                          listened(at(berlin, 2026, 4, 9), "unknown"),
                          listened(at(berlin, 2026, 4, 10)),
                      },
                      std::nullopt);
    // 28 to 30 March form one run, with two sessions on the 29th counting as one day. Nothing was
    // heard on the 31st, so 1 April starts a new run. The 3rd has only a mood and gets `none`,
    // which leaves the 4th on its own as `full`. The session of the 9th has no card, so that day
    // is absent and doesn't join up with the 10th.
    const std::map<std::string, Position> expected{
        {"28", Position::left}, {"29", Position::middle}, {"30", Position::right}, {"1", Position::left},
        {"2", Position::right}, {"3", Position::none},    {"4", Position::full},   {"10", Position::full},
    };
    EXPECT_EQ(positionsByDay(result), expected);
    for (const auto& [day, entries] : result.sections.front().items) {
        // Fails if days are stepped by a fixed 24 hours: midnight on 29 March plus 24 hours is
        // 01:00 on the 30th, because that day has only 23.
        EXPECT_EQ(day, berlin.startOfDay(day)) << "every key is a local midnight";
        for (const auto& entry : entries) EXPECT_EQ(entry.calendar().startOfTheDayDate, day);
    }
}

// The run crosses a month border and the step from Saturday to Sunday at once, and neither may
// break it.
TEST(CalendarMonth, WeekAndMonthEdgesOfListenedDays) {
    const auto berlin = calendarIn("Europe/Berlin");
    auto factory = makeFactory(at(berlin, 2026, 11, 20));
    // 31 October 2026 is the Saturday after the clocks go back; 1 November a Sunday.
    const auto result =
        factory.build(berlin, {mood(at(berlin, 2026, 10, 31, 8))},
                      {listened(at(berlin, 2026, 10, 31)), listened(at(berlin, 2026, 11, 1))}, std::nullopt);
    const auto& items = result.sections.front().items;
    // The entries are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(items.size(), 2u);
    // Entries within a day run from earliest to latest: index 0 is the 08:00 mood, index 1 the
    // session at noon.
    const auto& october = items[0].second;
    ASSERT_EQ(october.size(), 2u);
    for (const auto& entry : october) {
        EXPECT_EQ(entry.calendar().lastDayOfTheMonth, true);
        // Holds for the mood as well: it takes over the listened mark and the run position of its
        // day.
        EXPECT_TRUE(entry.calendar().listened);
        EXPECT_EQ(entry.calendar().datePosition, Position::left);
    }
    EXPECT_EQ(october[0].calendar().firstDayOfTheMonth, std::nullopt) << "the mood only takes true flags";
    // The flag has three states. The session carries an explicit false, while the mood above has
    // no value, and comparing with false tells the two apart.
    EXPECT_EQ(october[1].calendar().firstDayOfTheMonth, false);
    const auto& november = items[1].second.front().calendar();
    EXPECT_EQ(november.firstDayOfTheMonth, true);
    // 31 October is `left` and 1 November `right`, so the two days are one run although they lie
    // in different months.
    EXPECT_EQ(november.datePosition, Position::right);
}

TEST(CalendarHistory, RowsNewestFirstWithOneHeadingPerDay) {
    const auto berlin = calendarIn("Europe/Berlin");
    auto factory = makeFactory(at(berlin, 2026, 6, 20));
    // Four records on three days, with two of them on 10 June an hour apart to test the order
    // within a day.
    const auto result = factory.build(
        berlin, {mood(at(berlin, 2026, 6, 10, 9)), mood(at(berlin, 2026, 6, 12, 7))},
        {listened(at(berlin, 2026, 6, 10, 8), "sleep"), listened(at(berlin, 2026, 6, 11, 8), "walk")},
        std::nullopt);
    // One expected history row. `lastElement` is optional because rows other than the final one
    // carry no value at all, not false.
    struct Row {
        std::string title;
        bool headed;
        Position element;
        bool listened;
        std::optional<bool> lastElement;
    };
    // `element` is the place among the entries of one day in time order: `left` is the earliest,
    // `right` the latest. The list runs newest first, so on 10 June the `right` row comes before
    // the `left` one. A day with a single session gives `full`, a day with only a mood `none`.
    const std::vector<Row> expected{
        {"Calm", true, Position::none, false, std::nullopt},  // 12 June, mood only
        {"walk", true, Position::full, true, std::nullopt},   // 11 June
        {"Calm", true, Position::right, true, std::nullopt},  // 10 June, the 09:00 mood
        {"sleep", false, Position::left, true, true},         // 10 June, the 08:00 session
    };
    // The loop indexes both lists by the same row, so the sizes have to match before it starts.
    ASSERT_EQ(result.history.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        const auto& entry = result.history[row].calendar();
        SCOPED_TRACE(row);
        EXPECT_EQ(entry.title, expected[row].title);
        // Only the first row of a day in the list, its latest entry, carries the date heading. The
        // 08:00 session therefore has none.
        EXPECT_EQ(entry.dateFullString.has_value(), expected[row].headed);
        EXPECT_EQ(entry.elementPosition, expected[row].element);
        EXPECT_EQ(entry.listened, expected[row].listened);
        EXPECT_EQ(entry.lastElement, expected[row].lastElement);
    }
    EXPECT_EQ(result.history[1].calendar().cardType, "session");
    EXPECT_EQ(result.history[1].calendar().imageURL->absoluteString(), "https://example.com/walk.jpg");
    EXPECT_EQ(result.history[0].calendar().moodEmoji,
              std::string(MoodTrackerModel::emoji(MoodTrackerModel::MoodEmojiTag::calm)));
    ASSERT_EQ(result.sections.size(), 2u);
    EXPECT_EQ(result.sections[1].kind, Factory::SectionData::Kind::history);
    // The range starts at the exact time of the oldest record, not at the midnight of its day, and
    // ends at the frozen clock.
    EXPECT_EQ(factory.fromDate(), at(berlin, 2026, 6, 10, 8));
    EXPECT_EQ(factory.toDate(), at(berlin, 2026, 6, 20));
}

// In May Berlin is two hours ahead of UTC and Tokyo nine. 23:00 on 4 May in Berlin is 06:00 on the
// 5th in Tokyo, and 10:00 on the 5th is 17:00 the same day, so two Berlin days become one.
TEST(CalendarHistory, DaysFollowTheTimeZoneTheCalendarIsIn) {
    // 23:00 in Berlin is already the next morning in Tokyo.
    const auto berlin = calendarIn("Europe/Berlin");
    const auto tokyo = calendarIn("Asia/Tokyo");
    const std::vector records{listened(at(berlin, 2026, 5, 4, 23)), listened(at(berlin, 2026, 5, 5, 10))};
    auto factory = makeFactory(at(berlin, 2026, 5, 20));
    EXPECT_EQ(factory.build(berlin, {}, records, std::nullopt).sections.front().items.size(), 2u);
    // Uses the same factory again: the second result must follow the new calendar and hold nothing
    // from the first.
    const auto inTokyo = factory.build(tokyo, {}, records, std::nullopt);
    ASSERT_EQ(inTokyo.sections.front().items.size(), 1u);
    EXPECT_EQ(inTokyo.sections.front().items.front().second.front().calendar().dateNumberText, "5");
}

TEST(CalendarHistory, NothingRecordedGivesOneEmptyCalendarSection) {
    const auto berlin = calendarIn("Europe/Berlin");
    const auto today = at(berlin, 2026, 6, 20);
    auto factory = makeFactory(today);
    // The only record has no card, so it yields no entry and the result has the same shape as with
    // no records: a calendar section without days and no history section.
    const auto result =
        factory.build(berlin, {}, {listened(at(berlin, 2026, 6, 1), "unknown")}, std::nullopt);
    ASSERT_EQ(result.sections.size(), 1u);
    EXPECT_EQ(result.sections.front().kind, Factory::SectionData::Kind::calendar);
    EXPECT_TRUE(result.sections.front().items.empty());
    EXPECT_TRUE(result.history.empty());
    const auto empty = makeFactory(today).build(berlin, {}, {}, std::nullopt);
    EXPECT_TRUE(empty.history.empty());
    // With no records and no account date, both ends of the range fall back to the current time.
    auto fresh = makeFactory(today);
    fresh.build(berlin, {}, {}, std::nullopt);
    EXPECT_EQ(fresh.fromDate(), today);
    EXPECT_EQ(fresh.toDate(), today);
}

TEST(CalendarHistory, RangeReachesBackToTheOldestRecordBeforeTheAccountWasMade) {
    const auto berlin = calendarIn("Europe/Berlin");
    const auto today = at(berlin, 2026, 6, 20);
    struct Case {
        const char* name;
        Date created;
        Date expectedFrom;
    };
    // The range starts at the earlier of two moments, the creation of the account and the oldest
    // record. In the first case 2 March comes before 15 June; in the second 1 December 2025 comes
    // before 2 March.
    const std::vector<Case> cases{
        {"history moved over from before the account", at(berlin, 2026, 6, 15), at(berlin, 2026, 3, 2, 9)},
        {"account older than its history", at(berlin, 2025, 12, 1), at(berlin, 2025, 12, 1)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new factory for each case, because the range is kept in the factory and read after
        // `build`.
        auto factory = makeFactory(today);
        factory.build(berlin, {mood(at(berlin, 2026, 4, 1))}, {listened(at(berlin, 2026, 3, 2, 9))},
                      test.created);
        EXPECT_EQ(factory.fromDate(), test.expectedFrom);
        EXPECT_EQ(factory.toDate(), today);
    }
}

TEST(CalendarHistory, BadDatesAreLeftOutAndCounted) {
    const auto berlin = calendarIn("Europe/Berlin");
    const auto today = at(berlin, 2026, 6, 20);
    auto factory = makeFactory(today);
    // Four of the five dates are unusable: one far in the past, one far in the future, one that is
    // not a number, and one in the year 2300. A NaN compares false with everything, which would
    // break the ordering a sort depends on, so it has to be left out before sorting.
    const auto result =
        factory.build(berlin, std::vector{mood(Date(-1e12)), mood(Date(1e13))},
                      std::vector{listened(Date(std::nan(""))), listened(at(berlin, 2300, 1, 1)),
                                  listened(at(berlin, 2026, 6, 19))},
                      std::nullopt);
    EXPECT_EQ(result.outOfRange, 4u);
    EXPECT_EQ(result.history.size(), 1u);
    // The range comes from the one good record, so a rejected date can't stretch it.
    EXPECT_EQ(factory.fromDate(), at(berlin, 2026, 6, 19));
}

TEST(CalendarHistory, TenThousandRecordsOnOneDayMakeOneOrderedDay) {
    const auto berlin = calendarIn("Europe/Berlin");
    auto factory = makeFactory(at(berlin, 2026, 6, 20));
    std::vector<ListenedActivityModel> records;
    const auto start = at(berlin, 2026, 6, 10, 0, 0);
    // Records are added latest first, the reverse of the expected order. The last one is 9999 * 8
    // = 79,992 seconds after midnight, about 22:13, so all of them stay inside one day.
    for (int index = 9999; index >= 0; --index)
        records.push_back(listened(start.addingTimeInterval(index * 8.0)));
    const auto result = factory.build(berlin, {}, records, std::nullopt);
    ASSERT_EQ(result.sections.front().items.size(), 1u);
    const auto& entries = result.sections.front().items.front().second;
    ASSERT_EQ(entries.size(), 10000u);
    EXPECT_TRUE(
        std::ranges::is_sorted(entries, {}, [](const auto& item) { return item.calendar().preciseDate; }));
    // Only the two ends of the day are marked as ends, and just one of the ten thousand entries
    // carries the heading.
    EXPECT_EQ(entries.front().calendar().elementPosition, Position::left);
    EXPECT_EQ(entries.back().calendar().elementPosition, Position::right);
    EXPECT_EQ(std::ranges::count_if(
                  entries, [](const auto& item) { return item.calendar().dateFullString.has_value(); }),
              1);
}

TEST(CalendarHeadings, RelativeWordsThisYearAndTheYearElsewhere) {
    const auto berlin = calendarIn("Europe/Berlin");
    // The clock is read once and used for the factory and for both days, so a midnight passing
    // during the test can't pull them apart.
    const auto now = Date::now();
    auto factory = makeFactory(now);
    EXPECT_EQ(factory.dayHeading(berlin, berlin.startOfDay(now)), "TODAY");
    const auto lastYear =
        *berlin.dateByAdding(foundation::CalendarComponent::year, -1, berlin.startOfDay(now));
    const auto heading = factory.dayHeading(berlin, lastYear);
    // The expected year is taken from the date itself, so the test doesn't go stale when the year
    // changes.
    EXPECT_NE(heading.find(std::to_string(berlin.component(foundation::CalendarComponent::year, lastYear))),
              std::string::npos);
    // Upper-casing a text that is already in capitals changes nothing, so equality proves the
    // heading is in capitals without spelling it out.
    EXPECT_EQ(heading, foundation::uppercased(heading));
}

TEST(CalendarSections, KindsReadFromTextAndHashIgnoresItems) {
    EXPECT_EQ(Factory::SectionData::kindFromRawValue("calendar"), Factory::SectionData::Kind::calendar);
    EXPECT_EQ(Factory::SectionData::kindFromRawValue("history"), Factory::SectionData::Kind::history);
    // Matching is case-sensitive, and a text that matches no kind gives no value instead of a
    // default.
    EXPECT_EQ(Factory::SectionData::kindFromRawValue("Calendar"), std::nullopt);
    Factory::SectionData empty;
    Factory::SectionData filled;
    filled.items.push_back({Date(0), {}});
    // Equal hashes for unequal sections are allowed: a hash only has to match when the values are
    // equal. Equality still compares the items.
    EXPECT_EQ(hashValue(empty), hashValue(filled));
    EXPECT_NE(empty, filled);
}

}  // namespace
