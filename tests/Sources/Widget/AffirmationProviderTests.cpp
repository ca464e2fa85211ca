/*
 * Asks the widget's provider for timelines, snapshots and placeholders and compares the answers
 * with what ends up in the shared suite. Most tests freeze the clock, then build a fixture and a
 * provider, and move time or edit stored values between requests to see whether the text is kept
 * or chosen again. Two helpers turn the callback interface into plain return values. The last
 * suite skips the fixture: it spoils the preferences file on disk and goes through makeWidgets, so
 * the real loading path runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Widget/SharedSuiteKey.hpp"
#include "Widget/WidgetExtension.hpp"
#include "WidgetFixture.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/TimeZone.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova::widget {
namespace {

using foundation::Date;
using testing::WidgetFixture;

// Restores the system's time zone after a test that moves the device to another one.
class TimeZoneOverride {
public:
    // The override is global to the process, so it must end with the test. The destructor clears
    // it instead of restoring an earlier one, so two of these must not be nested. Copying is
    // deleted because a copy's destructor would end the override early.
    explicit TimeZoneOverride(const char* identifier) {
        foundation::TimeZone::setCurrentOverride(foundation::TimeZone::withIdentifier(identifier));
    }
    ~TimeZoneOverride() { foundation::TimeZone::setCurrentOverride(std::nullopt); }
    TimeZoneOverride(const TimeZoneOverride&) = delete;
    TimeZoneOverride& operator=(const TimeZoneOverride&) = delete;
};

// Relies on the callback running before getTimeline returns: it captures locals by reference and
// the result is read straight away. A missing or repeated call fails the count, and a missing one
// yields an empty timeline.
widgets::Timeline<AffirmationEntry> timelineOf(const AffirmationProvider& provider) {
    std::optional<widgets::Timeline<AffirmationEntry>> result;
    int calls = 0;
    provider.getTimeline({}, [&](widgets::Timeline<AffirmationEntry> timeline) {
        ++calls;
        result = std::move(timeline);
    });
    EXPECT_EQ(calls, 1);
    return result.value_or(widgets::Timeline<AffirmationEntry>{});
}

// Also needs a synchronous callback. If none comes, the caller gets a default entry, which fails
// its text comparison.
AffirmationEntry snapshotOf(const AffirmationProvider& provider, bool preview) {
    std::optional<AffirmationEntry> result;
    provider.getSnapshot({.isPreview = preview}, [&](AffirmationEntry entry) { result = std::move(entry); });
    return result.value_or(AffirmationEntry{});
}

// The three numbers are seconds since 1970 in UTC; the time zone decides which local day now
// belongs to.
struct DayCase {
    const char* name;
    const char* timeZone;
    double now;
    double dayStart;
    double reload;
};

class TimelineDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(TimelineDays, OneEntryAtTheStartOfTheLocalDayAndAReloadAtTheNext) {
    const auto& day = GetParam();
    // The zone and the clock are set before the fixture and provider exist, so nothing is worked
    // out from the real time or zone.
    const TimeZoneOverride zone(day.timeZone);
    testsupport::ManualTime time;
    time.clock().setDate(Date{day.now});
    WidgetFixture widget;
    const auto timeline = timelineOf(*widget.provider());
    ASSERT_EQ(timeline.entries.size(), 1u);
    EXPECT_EQ(timeline.entries.front().date, Date{day.dayStart});
    EXPECT_EQ(timeline.policy, widgets::TimelineReloadPolicy::after(Date{day.reload}));
    EXPECT_EQ(widget.stored("affirmationOfTheDay"), timeline.entries.front().text);
}

// The reload must come from the calendar, not from adding 86400 seconds. In Berlin the spring day
// runs from 1774738800 to 1774821600, which is 82800 seconds or 23 hours, and the autumn day spans
// 90000, or 25 hours. In the Tokyo case now is 16:00 UTC, already 01:00 on the next local day, so
// the entry's date lies only 3600 seconds back.
INSTANTIATE_TEST_SUITE_P(
    AcrossDays, TimelineDays,
    ::testing::Values(DayCase{"AMinuteBeforeMidnight", "UTC", 1767311940, 1767225600, 1767312000},
                      DayCase{"AMinuteAfterMidnight", "UTC", 1767312060, 1767312000, 1767398400},
                      DayCase{"SpringForwardDayHas23Hours", "Europe/Berlin", 1774785600, 1774738800,
                              1774821600},
                      DayCase{"FallBackDayHas25Hours", "Europe/Berlin", 1792929600, 1792879200, 1792969200},
                      DayCase{"TokyoIsAlreadyTomorrow", "Asia/Tokyo", 1767283200, 1767279600, 1767366000}),
    [](const auto& info) { return std::string(info.param.name); });

// servicesMade shows the cost of a request: two services when a text has to be chosen, one when
// the stored text is still good. The five-hour step has to stay within the same local day, or a
// new choice would be made.
TEST(AffirmationProvider, TheSameDayKeepsItsTextAndOnlyTheFirstRequestChooses) {
    testsupport::ManualTime time;
    WidgetFixture widget;
    const auto provider = widget.provider();
    const auto first = timelineOf(*provider).entries.front().text;
    const auto madeForFirst = widget.servicesMade;
    EXPECT_EQ(madeForFirst, 2);  // a look at what is stored, then the choice
    time.clock().advance(std::chrono::hours(5));
    EXPECT_EQ(timelineOf(*provider).entries.front().text, first);
    EXPECT_EQ(widget.servicesMade, madeForFirst + 1);
    EXPECT_EQ(snapshotOf(*provider, false).text, first);
}

TEST(AffirmationProvider, TheNextDayAndALanguageSwitchChooseAgain) {
    testsupport::ManualTime time;
    WidgetFixture widget;
    const auto provider = widget.provider();
    timelineOf(*provider);
    // A marker found in no list. A random choice could repeat yesterday's real text, but it can
    // never produce this one, so the comparison below cannot fail by chance.
    widget.shared->set("affirmationOfTheDay", std::string("yesterday's"));
    // Twenty-five hours reach another date even from the start of a 25-hour day.
    time.clock().advance(std::chrono::hours(25));
    EXPECT_NE(timelineOf(*provider).entries.front().text, "yesterday's");
    // Time stands still from here on, so the language alone forces the new choice. The rfind with
    // position 0 tests for a prefix.
    widget.shared->set("SharedLanguage", std::string("ja"));
    EXPECT_EQ(timelineOf(*provider).entries.front().text.rfind("general ja", 0), 0u);
    EXPECT_EQ(widget.stored("affirmationOfTheDayLanguage"), "ja");
}

// A preview must leave no trace: a stored first-use date would start the count of days that
// enlarges the pool. The two absence checks have to run before the ordinary snapshot, which does
// store a text.
TEST(AffirmationProvider, PlaceholderAndGalleryPreviewNeverChoose) {
    testsupport::ManualTime time;
    WidgetFixture widget;
    const auto provider = widget.provider();
    EXPECT_EQ(provider->placeholder({}), (AffirmationEntry{Date::now(), "-"}));
    EXPECT_EQ(snapshotOf(*provider, true), (AffirmationEntry{Date::now(), "placeholder en"}));
    EXPECT_FALSE(widget.shared->object("affirmationOfTheDay").has_value());
    EXPECT_FALSE(widget.shared->object("affirmationFirstUseDate").has_value());
    // Outside the gallery a snapshot chooses as the timeline does; the gallery then shows it.
    const auto chosen = snapshotOf(*provider, false).text;
    EXPECT_EQ(widget.stored("affirmationOfTheDay"), chosen);
    EXPECT_EQ(snapshotOf(*provider, true).text, chosen);
}

// The table holds only the placeholder's key, so the lists to choose from are empty and both
// requests fall back to it.
TEST(AffirmationProvider, WithoutTranslationsEveryPathShowsThePlaceholderText) {
    WidgetFixture widget({{"en", {{"widget_affirmation_placeholder", "placeholder en"}}}});
    const auto provider = widget.provider();
    EXPECT_EQ(timelineOf(*provider).entries.front().text, "placeholder en");
    EXPECT_EQ(snapshotOf(*provider, false).text, "placeholder en");
}

// Null contents mean that no file is written for the case.
struct BadSuiteCase {
    const char* name;
    const char* contents;
};

class BadSharedSuite : public ::testing::TestWithParam<BadSuiteCase> {};

// The composition root's own suite on disk, spoiled: the widget still shows an affirmation.
TEST_P(BadSharedSuite, FallsBackToANewChoice) {
    const auto container =
        foundation::FileManager::defaultManager().containerURL(SharedSuiteKey::appGroupSuiteName);
    ASSERT_TRUE(container.has_value());
    const auto file =
        *container / "Library" / "Preferences" / (std::string(SharedSuiteKey::appGroupSuiteName) + ".plist");
    // An ofstream doesn't create missing directories, so without this the spoiled file would
    // silently not be written.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the contents are on disk before
    // makeWidgets runs.
    if (GetParam().contents != nullptr) std::ofstream(file) << GetParam().contents;
    auto widgets = makeWidgets(testing::makeBundle({{"en", testing::fullTable("en")}}));
    const auto configuration = widgets.body().front();
    // The local variable widgets doesn't hide the namespace here, because a name before :: is
    // looked up only among namespaces and types.
    std::optional<widgets::Timeline<AffirmationEntry>> timeline;
    configuration.provider->getTimeline({}, [&](auto made) { timeline = std::move(made); });
    ASSERT_TRUE(timeline.has_value());
    // The bundle has only an English table and no case supplies a usable goal, so the text has to
    // come from the general English list.
    EXPECT_EQ(timeline->entries.front().text.rfind("general en", 0), 0u) << timeline->entries.front().text;
    EXPECT_EQ(configuration.kind, "AffirmationWidget");
}

// The damage goes from no file, through files that don't parse, to a well-formed list whose values
// have the wrong types, such as a number for the text and a string for the fetch date. Each must
// be treated as if nothing were stored.
INSTANTIATE_TEST_SUITE_P(
    Contents, BadSharedSuite,
    ::testing::Values(BadSuiteCase{"Missing", nullptr},
                      BadSuiteCase{"Truncated",
                                   "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>affirm"},
                      BadSuiteCase{"NotAPropertyList", "\x01\x02garbage"},
                      BadSuiteCase{"WrongTypes",
                                   "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                                   "<key>affirmationOfTheDay</key><integer>7</integer>"
                                   "<key>affirmationOfTheDayLastFetchDate</key><string>today</string>"
                                   "<key>affirmationFirstUseDate</key><true/>"
                                   "<key>SharedLanguage</key><integer>3</integer>"
                                   "<key>affirmationGoal</key><array/></dict></plist>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zova::widget
