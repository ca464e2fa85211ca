/*
 * Checks how the affirmations service builds its pool of texts, when it considers the stored text
 * stale, and what it writes after choosing. Tests prepare the shared suite first and then ask the
 * fixture for a service; asking again later shows that the state lives in the suite and not in the
 * service. Time is frozen throughout wherever a date matters. The texts start with the name of
 * their list, so a prefix is enough to tell where a drawn text came from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "WidgetFixture.hpp"
#include "foundation/Calendar.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova::widget {
namespace {

using testing::WidgetFixture;
constexpr double kDay = 24 * 60 * 60;
constexpr std::size_t kDraws = 20;

bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Habit texts are counted as distinct texts over all draws, general texts as the number returned
// by each draw. The prefix "none" matches no text, so in those cases anything outside the general
// list is reported as a failure.
struct PoolCase {
    const char* name;
    std::optional<std::string> goal;
    int daysOfUse;
    // How many texts of each list the pool may hold.
    std::size_t habitTexts;
    std::size_t generalTexts;
    const char* habitPrefix;
};

class AffirmationPool : public ::testing::TestWithParam<PoolCase> {};

// Over many draws, the texts seen are exactly the pool's: the habit list whole, and ten general
// texts more for each day of use (none on the first day unless there is no habit list).
TEST_P(AffirmationPool, GrowsTenGeneralTextsADayAfterTheHabitList) {
    const auto& poolCase = GetParam();
    testsupport::ManualTime time;
    WidgetFixture widget;
    if (poolCase.goal) widget.shared->set("affirmationGoal", *poolCase.goal);
    // Moves the first use back by whole days. A negative count puts it in the future: -2 gives two
    // days from now.
    widget.shared->set("affirmationFirstUseDate", foundation::Date::now() - poolCase.daysOfUse * kDay);
    auto service = widget.service();
    std::set<std::string> habit;
    std::size_t firstPassGeneral = 0;
    for (std::size_t draw = 0; draw < kDraws; ++draw) {
        // The limit of 1000 exceeds the largest pool, so one call can return the whole pool and
        // the counts measure its size, not the limit.
        for (const auto& text : service->affirmations(1000, AffirmationsService::Stop::atFirstNonEmpty)) {
            if (startsWith(text, "general"))
                ++firstPassGeneral;
            else if (startsWith(text, poolCase.habitPrefix))
                habit.insert(text);
            else
                ADD_FAILURE() << "a text of another list: " << text;
        }
    }
    EXPECT_EQ(habit.size(), poolCase.habitTexts);
    // The general count adds up over the draws: on day three of the alcohol goal it is 20 draws of
    // 30 texts, 600 in all.
    EXPECT_EQ(firstPassGeneral, kDraws * poolCase.generalTexts);
}

// With a habit list the general share is ten times the days of use, so 0 gives none and 3 gives
// 30. Without one, day 0 already gets ten, and day 2 gets 20. The general list ends at 222 texts,
// so day 30 gets 222 and not 300. A first use in the future counts as day 0.
INSTANTIATE_TEST_SUITE_P(
    GoalsAndDays, AffirmationPool,
    ::testing::Values(PoolCase{"AlcoholFirstDay", "alcohol", 0, 50, 0, "alcohol"},
                      PoolCase{"AlcoholDayThree", "alcohol", 3, 50, 30, "alcohol"},
                      PoolCase{"SmokingDayOne", "smoking", 1, 50, 10, "smoking"},
                      PoolCase{"NoGoalFirstDayGetsTenGeneral", std::nullopt, 0, 0, 10, "none"},
                      PoolCase{"OtherGoalIsGeneralOnly", "sugar", 2, 0, 20, "none"},
                      PoolCase{"EveryGeneralTextFromDayTwentyThree", std::nullopt, 30, 0, 222, "none"},
                      PoolCase{"FirstUseInTheFutureCountsAsDayZero", std::nullopt, -2, 0, 10, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

// A string where a date belongs is replaced by the current time. Each call uses a newly requested
// service, so the equal value 30 hours later must come from the suite. Thirty hours count as one
// day.
TEST(AffirmationsService, FirstUseIsStoredOnceAndAMalformedOneIsReplaced) {
    testsupport::ManualTime time;
    WidgetFixture widget;
    widget.shared->set("affirmationFirstUseDate", std::string("yesterday"));
    const auto first = widget.service()->firstUseDate();
    EXPECT_EQ(first, foundation::Date::now());
    time.clock().advance(std::chrono::hours(30));
    EXPECT_EQ(widget.service()->firstUseDate(), first);
    EXPECT_EQ(AffirmationsService::daysSinceFirstUse(first), 1);
}

// A key counts as untranslated both when it is absent and when its value is the key itself. The
// German table has one of each, so 222 texts become 220, with no English text filling the gaps and
// the order kept.
TEST(AffirmationsService, UntranslatedKeysAreLeftOutOfTheLists) {
    auto table = testing::fullTable("de");
    table.erase("reminders_affirmations_message7");
    table["reminders_affirmations_message8"] = "reminders_affirmations_message8";
    WidgetFixture widget({{"en", testing::fullTable("en")}, {"de", table}});
    widget.shared->set("SharedLanguage", std::string("de"));
    const auto general = widget.service()->generalAffirmations();
    EXPECT_EQ(general.size(), 220u);
    EXPECT_EQ(std::count(general.begin(), general.end(), "general de 7"), 0);
    EXPECT_EQ(general.front(), "general de 1");
}

// An empty optional leaves its key out of the suite. The age is in days and may be a fraction, or
// negative for a fetch date in the future.
struct FreshnessCase {
    const char* name;
    std::optional<std::string> text;
    std::optional<std::string> language;
    std::optional<double> fetchedDaysAgo;
    std::string currentLanguage;
    bool refresh;
};

class AffirmationFreshness : public ::testing::TestWithParam<FreshnessCase> {};

TEST_P(AffirmationFreshness, RefreshesOnlyForAMissingTextAnotherLanguageOrAnotherDay) {
    const auto& freshness = GetParam();
    testsupport::ManualTime time;
    // Noon leaves room on both sides: 0.25 days back is 06:00 on the same day. Starting from
    // 03:00, the same step would land on yesterday and turn the expected answer round.
    time.clock().setDate(foundation::Calendar::current().startOfDay(foundation::Date::now()) + 12 * 60 * 60);
    WidgetFixture widget;
    widget.shared->set("SharedLanguage", freshness.currentLanguage);
    if (freshness.text) widget.shared->set("affirmationOfTheDay", *freshness.text);
    if (freshness.language) widget.shared->set("affirmationOfTheDayLanguage", *freshness.language);
    if (freshness.fetchedDaysAgo)
        widget.shared->set("affirmationOfTheDayLastFetchDate",
                           foundation::Date::now() - *freshness.fetchedDaysAgo * kDay);
    EXPECT_EQ(widget.service()->shouldRefreshAffirmationOfTheDay(), freshness.refresh);
}

// A missing language or fetch date alone doesn't make a text stale; only a value that is present
// and differs does. The fetch date is tested for the same day, not for being older, so one from
// tomorrow also asks for a refresh.
INSTANTIATE_TEST_SUITE_P(
    StoredTriples, AffirmationFreshness,
    ::testing::Values(FreshnessCase{"NothingStored", std::nullopt, std::nullopt, std::nullopt, "en", true},
                      FreshnessCase{"EarlierTodaySameLanguage", "kept", "en", 0.25, "en", false},
                      FreshnessCase{"Yesterday", "old", "en", 1, "en", true},
                      FreshnessCase{"AnotherLanguageToday", "alt", "de", 0.1, "en", true},
                      FreshnessCase{"NoLanguageToday", "kept", std::nullopt, 0.1, "ja", false},
                      FreshnessCase{"NoFetchDate", "kept", "en", std::nullopt, "en", false},
                      FreshnessCase{"ClockSetBackADay", "tomorrow's", "en", -1, "en", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AffirmationsService, ChoosesAndStoresTheTripleThenKeepsItForTheDay) {
    testsupport::ManualTime time;
    WidgetFixture widget;
    widget.shared->set("SharedLanguage", std::string("ja"));
    const auto chosen = widget.service()->affirmationOfTheDay();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(startsWith(*chosen, "general ja")) << *chosen;
    EXPECT_EQ(widget.stored("affirmationOfTheDay"), chosen);
    EXPECT_EQ(widget.stored("affirmationOfTheDayLanguage"), "ja");
    EXPECT_EQ(widget.shared->date("affirmationOfTheDayLastFetchDate"), foundation::Date::now());
    EXPECT_EQ(widget.shared->date("affirmationFirstUseDate"), foundation::Date::now());
    // Overwrites the text but leaves the date and language, so the triple still counts as fresh.
    // "kept" is in no list, so getting it back proves that nothing was drawn again.
    widget.shared->set("affirmationOfTheDay", std::string("kept"));
    EXPECT_EQ(widget.service()->affirmationOfTheDay(), "kept");
}

// Storing nothing matters as much as returning nothing: a missing text keeps the refresh due, so a
// later request can still choose.
TEST(AffirmationsService, WithoutAnyTranslationNothingIsChosenOrStored) {
    WidgetFixture widget({{"en", {{"widget_affirmation_placeholder", "placeholder en"}}}});
    EXPECT_EQ(widget.service()->affirmationOfTheDay(), std::nullopt);
    EXPECT_FALSE(widget.shared->object("affirmationOfTheDay").has_value());
}

}  // namespace
}  // namespace zova::widget
