/*
 * Exercises the choice of affirmation texts from a general list and the lists for particular
 * goals. A test makes a Service, may store a goal or a first use date in its settings, and then
 * asks for a number per day and a total. Goal and date have to be stored before the affirmations()
 * call they should affect, and that call itself writes a first use date if none is there. The
 * remaining checks compare the results with the lists and with the localized texts behind them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/AffirmationsService/AffirmationsService.hpp"
#include "foundation/TimeZone.hpp"
#include "testsupport/ManualTime.hpp"

using namespace zova;

namespace {

// Settings are made anew for each instance and handed to the service, so the setters below write
// where it reads. The number function returns 5 at each call and so adds no variation between
// runs.
struct Service {
    testsupport::ManualTime time;
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<AffirmationsService> service = AffirmationsService::make({settings, [] { return 5u; }});

    // The time zone override is global and fixes where days begin and end. Tests that hold several
    // instances destroy them together at the end, so none loses the zone while another is in use.
    Service() { foundation::TimeZone::setCurrentOverride(foundation::TimeZone::gmt()); }
    ~Service() { foundation::TimeZone::setCurrentOverride(std::nullopt); }
    void setGoal(const char* goal) {
        settings->set(foundation::PropertyList(goal), UserSettingsKey::affirmationGoal,
                      UserSettings::Suite::shared);
    }
    // Dates count in seconds, so usedSince(30) stores now minus 30 × 86400.
    void usedSince(int days) {
        settings->set(foundation::PropertyList(foundation::Date::now() - days * 86400.0),
                      UserSettingsKey::affirmationFirstUseDate, UserSettings::Suite::shared);
    }
};

}  // namespace

TEST(AffirmationsService, EveryListIsWholeInEveryLanguage) {
    Service run;
    EXPECT_EQ(run.service->generalAffirmations().size(), 222u);
    EXPECT_EQ(run.service->alcoholAffirmations().size(), 50u);
    EXPECT_EQ(run.service->smokingAffirmations().size(), 50u);
    const std::pair<const char*, int> lists[] = {{"reminders_dailyMeditation_message", 18},
                                                 {"reminders_affirmations_message", 222},
                                                 {"reminders_affirmations_alcohol_message", 50},
                                                 {"reminders_affirmations_smoking_message", 50}};
    for (auto language :
         {Language::english, Language::dutch, Language::german, Language::italian, Language::russian,
          Language::spanish, Language::french, Language::japanese, Language::portugal}) {
        std::set<std::string> texts;
        for (const auto& [prefix, count] : lists) {
            for (int number = 1; number <= count; ++number) {
                const auto key = std::string(prefix) + std::to_string(number);
                const auto text = localizedFor(key, language);
                // A key without a translation comes back as the key itself, so equality here means
                // a missing text.
                EXPECT_NE(text, key) << static_cast<int>(language);
                texts.insert(text);
            }
        }
        // 18 + 222 + 50 + 50 = 340. The set drops duplicates, so two equal texts make it smaller
        // even when they come from different lists.
        EXPECT_EQ(texts.size(), 340u) << "repeated texts in language " << static_cast<int>(language);
    }
}

TEST(AffirmationsService, GivesExactlyTheNumberAskedForAndNothingBelowOne) {
    Service run;
    // {7, 1} asks for less than one day's number. {3, 500} asks for more than the 322 texts of the
    // three lists together, so texts must repeat for the total to be met.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{3, 40}, {10, 40}, {1, 7}, {7, 1}, {3, 500}};
    for (const auto& [perDay, count] : cases) {
        EXPECT_EQ(std::ssize(run.service->affirmations(perDay, count)), count) << perDay << " " << count;
    }
    EXPECT_TRUE(run.service->affirmations(0, 40).empty());
    EXPECT_TRUE(run.service->affirmations(-1, 40).empty());
    EXPECT_TRUE(run.service->affirmations(3, 0).empty());
}

TEST(AffirmationsService, ANewUserDrawsFromTenGeneralTextsAndTheGoalListComesFirst) {
    Service run;
    // First day, no goal: the first pass has nothing; the second opens ten general texts.
    const auto first = run.service->affirmations(2, 2);
    const auto general = run.service->generalAffirmations();
    for (const auto& text : first) EXPECT_NE(std::find(general.begin(), general.end(), text), general.end());

    Service withGoal;
    withGoal.setGoal("alcohol");
    // Three texts at three per day stay within the first pass, which takes from the goal's list
    // alone. A goal without a list, such as "coffee", behaves like no goal, even over 30 texts.
    const auto alcohol = withGoal.service->alcoholAffirmations();
    for (const auto& text : withGoal.service->affirmations(3, 3))
        EXPECT_NE(std::find(alcohol.begin(), alcohol.end(), text), alcohol.end()) << text;

    Service unknownGoal;
    unknownGoal.setGoal("coffee");
    for (const auto& text : unknownGoal.service->affirmations(3, 30))
        EXPECT_NE(std::find(general.begin(), general.end(), text), general.end()) << text;
}

TEST(AffirmationsService, TheGeneralShareGrowsWithTheDaysSinceFirstUse) {
    Service run;
    run.usedSince(30);  // 300 texts open: every general text may come
    std::set<std::string> seen;
    for (const auto& text : run.service->affirmations(10, 400)) seen.insert(text);
    // A loose bound, since draws may repeat. More than 100 different texts still cannot come from
    // the ten open on a first day. For the fresh user, ten draws must give all ten, so a pass does
    // not repeat a text.
    EXPECT_GT(seen.size(), 100u);
    Service fresh;
    fresh.usedSince(1);  // ten texts open on the first pass
    const auto firstDay = fresh.service->affirmations(10, 10);
    EXPECT_EQ(std::set<std::string>(firstDay.begin(), firstDay.end()).size(), 10u);
}

TEST(AffirmationsService, TheFirstUseDateIsWrittenOnceAndKept) {
    Service run;
    EXPECT_FALSE(run.service->storedFirstUseDate());
    run.service->affirmations(1, 1);
    const auto stored = run.service->storedFirstUseDate();
    ASSERT_TRUE(stored);
    // The clock moves on five days and the second call must leave the stored date alone. Rewriting
    // it would restart the count, and daysSince() would give 0 instead of 5.
    run.time.clock().setDate(*stored + 5 * 86400.0);
    run.service->affirmations(1, 1);
    EXPECT_EQ(run.service->storedFirstUseDate(), stored);
    EXPECT_EQ(AffirmationsService::daysSince(*stored), 5);
}
