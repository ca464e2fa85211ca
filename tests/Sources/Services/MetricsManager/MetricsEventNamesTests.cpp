/*
 * Pins the literal texts that events and labels are sent under, so that renaming an enumerator or
 * editing a text shows up as a failure. Event names are compared with a written-out table and then
 * sent through the analytics metric to see that they arrive unchanged and in order. Labels are
 * checked in both directions, from enumerator to text and back, and near misses must give no
 * label. Size checks against the code's own lists make a newly added case fail until it gets a row
 * here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MetricsTestSupport.hpp"
#include "Services/MetricsManager/MetricsEvent.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"

namespace zova {
namespace {

using metricstest::MetricsFixture;

// The names are typed out instead of derived from the enumerators, because they do not follow one
// pattern: compare "onboarding_chooseLanguage_shown" and "tabBar_button" with the otherwise
// snake-case names.
TEST(MetricsEventNames, EveryCaseSendsExactlyItsName) {
    const std::vector<std::pair<MetricsEvent, std::string>> table = {
        {MetricsEvent::firstLaunch, "first_launch"},
        {MetricsEvent::onboardingChooseLanguageShown, "onboarding_chooseLanguage_shown"},
        {MetricsEvent::onboardingWelcomeShown, "onboarding_welcome_shown"},
        {MetricsEvent::onboardingFinished, "onboarding_finished"},
        {MetricsEvent::remindersShown, "reminders_shown"},
        {MetricsEvent::remindersNotificationsIosCancel, "reminders_notifications_ios_cancel"},
        {MetricsEvent::remindersNotificationsIosSettings, "reminders_notifications_ios_settings"},
        {MetricsEvent::remindersNotificationsIosEnabled, "reminders_notifications_ios_enabled"},
        {MetricsEvent::remindersNotificationsIosDisabled, "reminders_notifications_ios_disabled"},
        {MetricsEvent::remindersDisabled, "reminders_disabled"},
        {MetricsEvent::remindersEnabled, "reminders_enabled"},
        {MetricsEvent::affirmationsDisabled, "affirmations_disabled"},
        {MetricsEvent::affirmationsEnabled, "affirmations_enabled"},
        {MetricsEvent::calendarIosDisabled, "calendar_ios_disabled"},
        {MetricsEvent::calendarIosEnabled, "calendar_ios_enabled"},
        {MetricsEvent::playerShown, "player_shown"},
        {MetricsEvent::playerFinish, "player_finish"},
        {MetricsEvent::playerClose, "player_close"},
        {MetricsEvent::articleShown, "article_shown"},
        {MetricsEvent::articleClose, "article_close"},
        {MetricsEvent::setShown, "set_shown"},
        {MetricsEvent::favorite, "favorite"},
        {MetricsEvent::unfavorite, "unfavorite"},
        {MetricsEvent::download, "download"},
        {MetricsEvent::downloadRemove, "download_remove"},
        {MetricsEvent::tabBarButton, "tabBar_button"},
        {MetricsEvent::profileWriteUs, "profile_write_us"},
        {MetricsEvent::pushOpened, "push_opened"},
        {MetricsEvent::rateUsIosTry, "rate_us_ios_try"},
        {MetricsEvent::rateUsDeeplink, "rate_us_deeplink"},
        {MetricsEvent::dailyMeditationChanged, "daily_meditation_changed"},
        {MetricsEvent::askIdfaShown, "ask_idfa_shown"},
        {MetricsEvent::askIdfaPermissionGranted, "ask_idfa_permission_granted"},
        {MetricsEvent::signupCompleted, "signup_completed"},
        {MetricsEvent::authTokenReceived, "auth_token_received"},
        {MetricsEvent::sellingShown, "selling_shown"},
        {MetricsEvent::sellingClosed, "selling_closed"},
        {MetricsEvent::sellingPageChanged, "selling_page_changed"},
        {MetricsEvent::walkthroughMoodShown, "walkthrough_mood_shown"},
        {MetricsEvent::walkthroughMoodClosed, "walkthrough_mood_closed"},
        {MetricsEvent::walkthroughMoodPageChanged, "walkthrough_mood_page_changed"},
        {MetricsEvent::walkthroughBreathingShown, "walkthrough_breathing_shown"},
        {MetricsEvent::walkthroughBreathingClosed, "walkthrough_breathing_closed"},
        {MetricsEvent::walkthroughBreathingPageChanged, "walkthrough_breathing_page_changed"},
        {MetricsEvent::personalisationShown, "personalisation_shown"},
    };
    // The loop below visits just the rows of the table, so without this check a new enumerator
    // would go untested.
    ASSERT_EQ(allMetricsEvents().size(), table.size()) << "a case without a row in the table";
    std::set<std::string> names;
    for (const auto& [event, name] : table) {
        EXPECT_EQ(eventName(event), name);
        // The set drops repeats, so a name used by two events leaves it smaller than the table.
        names.insert(std::string(eventName(event)));
    }
    EXPECT_EQ(names.size(), table.size()) << "two cases share a name";
    // Push-service outcome names are no analytics events.
    EXPECT_FALSE(names.contains("player_shown_count"));
    // The finish outcome goes to the push service together with the player_finish event; the two
    // names must stay distinct.
    EXPECT_FALSE(names.contains("player_finished_count"));
}

// Goes straight to the metric and past the event builders, so a failure here points to the sending
// path and not to how a builder fills its properties.
TEST_F(MetricsFixture, EveryCaseReachesTheAnalyticsServiceUnchanged) {
    make();
    std::vector<std::string> expected;
    // Expected names are collected in the same order as the calls, because the final comparison
    // covers order and count as well as the texts.
    for (auto event : allMetricsEvents()) {
        manager->mixpanelMetric().log(event);
        expected.emplace_back(eventName(event));
    }
    // Onboarding pages build their event names at run time, so they have no enumerator and need
    // this call that takes a plain name. It must pass the name on untouched too.
    manager->mixpanelMetric().track("onboarding_personalGoal_continue", {});
    expected.emplace_back("onboarding_personalGoal_continue");
    EXPECT_EQ(metricstest::trackedNames(), expected);
}

// Label has to be written out by the caller, as in expectRoundTrip<MetricsFrom>, since it cannot
// be deduced from nested braces. The type needs rawValue(), labelFromRawValue() and rows in
// MetricsLabelTable.
template <class Label>
void expectRoundTrip(std::initializer_list<std::pair<Label, std::string_view>> table) {
    for (const auto& [label, raw] : table) {
        EXPECT_EQ(rawValue(label), raw);
        // The way back also guards uniqueness: if two labels of one type shared a text, the lookup
        // could return just one of them and the other would fail here.
        EXPECT_EQ(labelFromRawValue<Label>(raw), label) << raw;
    }
    // Catches a label that exists in the code's table but was not listed by the caller.
    EXPECT_EQ(MetricsLabelTable<Label>::rows.size(), table.size());
}

// The texts mix Russian phrases with plain identifiers, so a label's text cannot be worked out
// from its enumerator. Each type is a separate namespace of texts; "calendar", for example, is a
// label in both MetricsFrom and MetricsBannerType.
TEST(MetricsLabels, RawValuesAreTheSentLabelsAndRoundTrip) {
    expectRoundTrip<MetricsFrom>({
        {MetricsFrom::home, "Для вас"},
        {MetricsFrom::profile, "Профиль"},
        {MetricsFrom::library, "Библиотека"},
        {MetricsFrom::set, "Набор"},
        {MetricsFrom::favorites, "Избранное"},
        {MetricsFrom::meditationOfTheDay, "Медитация дня"},
        {MetricsFrom::recommendedSets, "Рекомендованные сеты"},
        {MetricsFrom::onboarding, "Онбординг"},
        {MetricsFrom::sosMeditationsMain, "sosMeditationsMain"},
        {MetricsFrom::sosMeditationsLibrary, "sosMeditationsLibrary"},
        {MetricsFrom::sleepStory, "sleepStory"},
        {MetricsFrom::moodTracker, "moodTracker"},
        {MetricsFrom::meditationOverview, "meditationOverview"},
        {MetricsFrom::alcohol, "alcohol"},
        {MetricsFrom::smoking, "smoking"},
        {MetricsFrom::gambling, "gambling"},
        {MetricsFrom::recentlyListenedSets, "recentlyListenedSets"},
        {MetricsFrom::setGroup, "setGroup"},
        {MetricsFrom::newSets, "newSets"},
        {MetricsFrom::music, "music"},
        {MetricsFrom::soundscape, "soundscape"},
        {MetricsFrom::asmr, "asmr"},
        {MetricsFrom::lullaby, "lullaby"},
        {MetricsFrom::shortcut, "shortcut"},
        {MetricsFrom::calendar, "calendar"},
        {MetricsFrom::newContent, "newContent"},
        {MetricsFrom::setBigPlayButton, "setBigPlayButton"},
    });
    // The same enumerator name can have another text per type: onboarding is "Из онбординга" here,
    // "Онбординг" in MetricsFrom and "onboarding" in MetricsSignUpFrom.
    expectRoundTrip<MetricsToRemindersScreen>({
        {MetricsToRemindersScreen::onboarding, "Из онбординга"},
        {MetricsToRemindersScreen::profile, "Из профиля"},
        {MetricsToRemindersScreen::conclusion, "conclusion"},
        {MetricsToRemindersScreen::main, "main"},
    });
    expectRoundTrip<MetricsDeeplinkHost>({
        {MetricsDeeplinkHost::adjust, "adjust"},
        {MetricsDeeplinkHost::appsFlyer, "appsFlyer"},
        {MetricsDeeplinkHost::appLinks, "appLinks"},
        {MetricsDeeplinkHost::pushNotification, "pushNotification"},
        {MetricsDeeplinkHost::linkTracker, "linkTracker"},
    });
    // Here the texts equal the enumerator names, so profile is "profile" and not the Russian text
    // that MetricsFrom uses.
    expectRoundTrip<MetricsSignUpFrom>({
        {MetricsSignUpFrom::onboarding, "onboarding"},
        {MetricsSignUpFrom::account, "account"},
        {MetricsSignUpFrom::profile, "profile"},
        {MetricsSignUpFrom::mainHeader, "mainHeader"},
        {MetricsSignUpFrom::meditationSet, "meditationSet"},
        {MetricsSignUpFrom::player, "player"},
        {MetricsSignUpFrom::moodTracker, "moodTracker"},
        {MetricsSignUpFrom::profileAccountAnonymous, "profileAccountAnonymous"},
        {MetricsSignUpFrom::welcome, "welcome"},
        {MetricsSignUpFrom::freeContent, "freeContent"},
    });
    // Banner types and milestones are two enums with separate tables, even though both end up in
    // the "type" property of the same banner events.
    expectRoundTrip<MetricsBannerType>(
        {{MetricsBannerType::newContent, "newContent"}, {MetricsBannerType::calendar, "calendar"}});
    expectRoundTrip<MetricsBannerMilestoneType>({
        {MetricsBannerMilestoneType::milestoneSessions10, "milestoneSessions10"},
        {MetricsBannerMilestoneType::milestoneSessions50, "milestoneSessions50"},
        {MetricsBannerMilestoneType::milestoneCourseCompleted, "milestoneCourseCompleted"},
    });
}

// Lookup is an exact comparison: nothing is trimmed, case is not folded, and an enumerator's name
// does not count unless it is also the text.
TEST(MetricsLabels, TextsThatAreNoRawValueGiveNoCase) {
    // "home" is an enumerator whose text is "Для вас"; the next two differ from that text by a
    // small first letter and a trailing space, and the last one adds a newline to "Набор".
    for (std::string_view text : {"", "home", "для вас", "Для вас ", "Profile", "Набор\n"}) {
        EXPECT_FALSE(labelFromRawValue<MetricsFrom>(text)) << text;
    }
    // Valid as a sign-up label, but the reminders type has "Из онбординга" for this case. A text
    // has to be looked up in the type it was written for.
    EXPECT_FALSE(labelFromRawValue<MetricsToRemindersScreen>("onboarding"));
    EXPECT_FALSE(labelFromRawValue<MetricsDeeplinkHost>("AppsFlyer"));
    EXPECT_FALSE(labelFromRawValue<MetricsSignUpFrom>("main"));
    // The two banner types must not accept each other's texts, so this line and the next try a
    // valid text of one in the other.
    EXPECT_FALSE(labelFromRawValue<MetricsBannerType>("milestoneSessions10"));
    EXPECT_FALSE(labelFromRawValue<MetricsBannerMilestoneType>("newContent"));
}

}  // namespace
}  // namespace zova
