// The account store's derived values: the current streak, the award list with and without the
// day counters, the habit's passed days and the "joined" subtitle.
#include <gtest/gtest.h>

#include "Core/Settings/AppConfiguration.hpp"
#include "Services/UserAccountService/AccountStore.hpp"
#include "foundation/Calendar.hpp"

using zova::AccountStore;

namespace {

// Seconds in a day of ordinary length. A clock change can shift a result by an hour, which the
// midday starting point absorbs without reaching a neighbouring date.
constexpr double kDay = 86'400;

// One row of the award table. An empty optional means that the value is not given to the store at
// all, which differs from giving it a zero or an empty text.
struct Case {
    const char* name;
    std::optional<std::string> dayCounters;  // the remote flag
    std::optional<std::string> goal;         // the personal-goal answer
    std::optional<double> lastListenedDaysAgo;
    std::optional<double> lastAlcoholDaysAgo;
    std::vector<std::pair<std::string, std::string>> awards;  // id, score
};

}  // namespace

TEST(AccountStore, AwardsFollowTheAccountTheStreakAndTheDayCounters) {
    zova::AppConfiguration::setLanguage(zova::Language::english);
    // Midday, so that whole days back stay on their calendar day.
    const auto now = foundation::Calendar::current().startOfDay(foundation::Date::now()) + kDay / 2;
    // The three general awards are expected in every row, even without an account, where they show
    // "0". A listening day of yesterday keeps the stored streak of 5 and one two days ago drops it
    // to 0. The habit award needs a habit goal and a flag that is exactly "true"; its score is the
    // number of days since the last activity, here 1.
    const std::vector<Case> cases{
        {"no account",
         "true",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {{"minutesAward", "0"}, {"sessionsAward", "0"}, {"streakAward", "0"}}},
        {"streak kept yesterday",
         std::nullopt,
         "sleep",
         1,
         std::nullopt,
         {{"minutesAward", "2"}, {"sessionsAward", "1,204"}, {"streakAward", "5"}}},
        {"streak broken two days ago",
         std::nullopt,
         "sleep",
         2,
         std::nullopt,
         {{"minutesAward", "2"}, {"sessionsAward", "1,204"}, {"streakAward", "0"}}},
        {"habit user without the flag",
         std::nullopt,
         "alcohol",
         0,
         1,
         {{"minutesAward", "2"}, {"sessionsAward", "1,204"}, {"streakAward", "5"}}},
        {"habit user with the flag",
         "true",
         "alcohol",
         0,
         1,
         {{"minutesAward", "2"}, {"sessionsAward", "1,204"}, {"streakAward", "5"}, {"alcoholAward", "1"}}},
        {"flag not exactly true",
         "TRUE",
         "alcohol",
         0,
         1,
         {{"minutesAward", "2"}, {"sessionsAward", "1,204"}, {"streakAward", "5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag reader ignores which key it is asked for and gives the row's value each time.
        // It refers to the row instead of copying it, which works because the store lives no
        // longer than one pass of the loop.
        AccountStore store({[&](std::string_view) { return c.dayCounters; }, {}});
        // The name is turned into a std::string because comparing two const char pointers would
        // compare addresses. This row skips the account, so the store is asked for awards with
        // none set.
        if (std::string(c.name) != "no account") {
            zova::UserAccount account;
            account.authUID = "u-1";
            // 179 seconds are 2 minutes and 59 seconds. The expected "2" shows that minutes are
            // cut down to whole ones and not rounded to 3.
            account.fetchedListenedSeconds = 179;
            account.fetchedSessionsCount = 1204;
            account.fetchedLastListenedStreak = 5;
            if (c.lastListenedDaysAgo)
                account.fetchedLastListenedActivity = now - *c.lastListenedDaysAgo * kDay;
            if (c.goal)
                account.fetchedOnboarding =
                    zova::OnboardingAnswers{{zova::OnboardingQuestionID::personalGoal, *c.goal}};
            store.setFetchedUserAccount(account);
        }
        // The habit date is handed over whether or not the flag is set, so in the rows without the
        // award it is the flag that hides it, not missing data.
        if (c.lastAlcoholDaysAgo)
            store.setFetchedLastActivity(AccountStore::HabitKind::alcohol, now - *c.lastAlcoholDaysAgo * kDay,
                                         now);
        std::vector<std::pair<std::string, std::string>> got;
        // The awards are gathered in the order the store returns them, so the comparison checks
        // their order as well as their ids and scores.
        for (const auto& award : store.awardStats(now)) got.emplace_back(award.id, award.score);
        EXPECT_EQ(got, c.awards);
    }
}

TEST(AccountStore, LabelsAreCountedAndTheJoinedSubtitleNeedsTheDayCounters) {
    zova::AppConfiguration::setLanguage(zova::Language::english);
    const auto now = foundation::Calendar::current().startOfDay(foundation::Date::now()) + kDay / 2;
    // The reader below captures this variable by reference. Changing it later changes what the
    // same store sees, which the last check uses.
    std::optional<std::string> flag = "true";
    AccountStore store({[&](std::string_view) { return flag; }, {}});
    zova::UserAccount account;
    account.authUID = "u-2";
    // A streak of 1 picks the singular label "day in a row"; the habit award, with 3 days, gets
    // the plural "days smoke-free".
    account.fetchedLastListenedStreak = 1;
    account.fetchedLastListenedActivity = now;
    account.fetchedOnboarding =
        zova::OnboardingAnswers{{zova::OnboardingQuestionID::personalGoal, "smoking"}};
    // Noon UTC keeps the date in January 2026 in time zones up to twelve hours either way, so the
    // month in the subtitle does not depend on where the test runs.
    account.creationDate = foundation::Date{1'767'268'800};  // 1 January 2026, noon UTC
    store.setFetchedUserAccount(account);
    store.setFetchedLastActivity(AccountStore::HabitKind::smoking, now - 3 * kDay, now);

    const auto awards = store.awardStats(now);
    // Fatal, because the lines below index up to awards[3]. The fourth entry is the habit award,
    // after the three general ones.
    ASSERT_EQ(awards.size(), 4u);
    EXPECT_EQ(awards[0].label, "Total minutes");
    EXPECT_EQ(awards[2].label, "day in a row");
    EXPECT_EQ(awards[3].id, "smokingAward");
    EXPECT_EQ(awards[3].label, "days smoke-free");
    EXPECT_EQ(store.joinedSubtitle(), "Joined January 2026");

    // A later day recomputes the passed days; without the flag there is no subtitle.
    store.recalculatePassedDays(now + kDay);
    // The last activity lies 3 days before now, so seen from a day later it is 4 days back. The
    // activity date itself was not set again.
    EXPECT_EQ(store.passedDays(AccountStore::HabitKind::smoking), 4);
    flag = std::nullopt;
    // Nothing but the flag has changed since the subtitle was found, so the store asks for the
    // flag at each call and does not keep its first answer.
    EXPECT_EQ(store.joinedSubtitle(), std::nullopt);
}
