/*
 * Maps event cases to the names sent to analytics and lists the cases. One table of pairs is the
 * source of both: the name lookup indexes it by the case's numeric value, and the list of cases is
 * copied from its first column at compile time. This works only while the rows stand in the enum's
 * order, which is checked during the build, so a mismatch stops compilation and does not reach the
 * analytics data.
 */
#include "Services/MetricsManager/MetricsEvent.hpp"

#include <array>
#include <utility>

namespace zova {
namespace {

// One row per case, in the enum's order; the array's size is deduced from the rows. A new case
// needs its row at the same position as in the enum. The names are what analytics receives, so
// changing one starts a separate event there. The two article names are also spelled in
// ArticleEventNames and have to stay equal to those.
constexpr std::array kNames = {
    std::pair{MetricsEvent::firstLaunch, std::string_view("first_launch")},
    std::pair{MetricsEvent::onboardingChooseLanguageShown,
              std::string_view("onboarding_chooseLanguage_shown")},
    std::pair{MetricsEvent::onboardingWelcomeShown, std::string_view("onboarding_welcome_shown")},
    std::pair{MetricsEvent::onboardingFinished, std::string_view("onboarding_finished")},
    std::pair{MetricsEvent::remindersShown, std::string_view("reminders_shown")},
    std::pair{MetricsEvent::remindersNotificationsIosCancel,
              std::string_view("reminders_notifications_ios_cancel")},
    std::pair{MetricsEvent::remindersNotificationsIosSettings,
              std::string_view("reminders_notifications_ios_settings")},
    std::pair{MetricsEvent::remindersNotificationsIosEnabled,
              std::string_view("reminders_notifications_ios_enabled")},
    std::pair{MetricsEvent::remindersNotificationsIosDisabled,
              std::string_view("reminders_notifications_ios_disabled")},
    std::pair{MetricsEvent::remindersDisabled, std::string_view("reminders_disabled")},
    std::pair{MetricsEvent::remindersEnabled, std::string_view("reminders_enabled")},
    std::pair{MetricsEvent::affirmationsDisabled, std::string_view("affirmations_disabled")},
    std::pair{MetricsEvent::affirmationsEnabled, std::string_view("affirmations_enabled")},
    std::pair{MetricsEvent::calendarIosDisabled, std::string_view("calendar_ios_disabled")},
    std::pair{MetricsEvent::calendarIosEnabled, std::string_view("calendar_ios_enabled")},
    std::pair{MetricsEvent::playerShown, std::string_view("player_shown")},
    std::pair{MetricsEvent::playerFinish, std::string_view("player_finish")},
    std::pair{MetricsEvent::playerClose, std::string_view("player_close")},
    std::pair{MetricsEvent::articleShown, std::string_view("article_shown")},
    std::pair{MetricsEvent::articleClose, std::string_view("article_close")},
    std::pair{MetricsEvent::setShown, std::string_view("set_shown")},
    std::pair{MetricsEvent::favorite, std::string_view("favorite")},
    std::pair{MetricsEvent::unfavorite, std::string_view("unfavorite")},
    std::pair{MetricsEvent::download, std::string_view("download")},
    std::pair{MetricsEvent::downloadRemove, std::string_view("download_remove")},
    std::pair{MetricsEvent::tabBarButton, std::string_view("tabBar_button")},
    std::pair{MetricsEvent::profileWriteUs, std::string_view("profile_write_us")},
    std::pair{MetricsEvent::pushOpened, std::string_view("push_opened")},
    std::pair{MetricsEvent::rateUsIosTry, std::string_view("rate_us_ios_try")},
    std::pair{MetricsEvent::rateUsDeeplink, std::string_view("rate_us_deeplink")},
    std::pair{MetricsEvent::dailyMeditationChanged, std::string_view("daily_meditation_changed")},
    std::pair{MetricsEvent::askIdfaShown, std::string_view("ask_idfa_shown")},
    std::pair{MetricsEvent::askIdfaPermissionGranted, std::string_view("ask_idfa_permission_granted")},
    std::pair{MetricsEvent::signupCompleted, std::string_view("signup_completed")},
    std::pair{MetricsEvent::authTokenReceived, std::string_view("auth_token_received")},
    std::pair{MetricsEvent::sellingShown, std::string_view("selling_shown")},
    std::pair{MetricsEvent::sellingClosed, std::string_view("selling_closed")},
    std::pair{MetricsEvent::sellingPageChanged, std::string_view("selling_page_changed")},
    std::pair{MetricsEvent::walkthroughMoodShown, std::string_view("walkthrough_mood_shown")},
    std::pair{MetricsEvent::walkthroughMoodClosed, std::string_view("walkthrough_mood_closed")},
    std::pair{MetricsEvent::walkthroughMoodPageChanged, std::string_view("walkthrough_mood_page_changed")},
    std::pair{MetricsEvent::walkthroughBreathingShown, std::string_view("walkthrough_breathing_shown")},
    std::pair{MetricsEvent::walkthroughBreathingClosed, std::string_view("walkthrough_breathing_closed")},
    std::pair{MetricsEvent::walkthroughBreathingPageChanged,
              std::string_view("walkthrough_breathing_page_changed")},
    std::pair{MetricsEvent::personalisationShown, std::string_view("personalisation_shown")},
};

// Built from the table so that the list of cases cannot drift from the names. It is a separate
// array because a span needs the cases side by side in memory, and in the table they alternate
// with the names.
constexpr std::array<MetricsEvent, kNames.size()> kAll = [] {
    std::array<MetricsEvent, kNames.size()> all{};
    for (std::size_t index = 0; index < kNames.size(); ++index) all[index] = kNames[index].first;
    return all;
}();

// The table is indexed by the case, so a reordered row would send a wrong name: check it here.
static_assert([] {
    // Row n must hold the case whose value is n. If the rows of playerShown (15) and playerFinish
    // (16) were swapped, row 15 would hold value 16 and the build would stop.
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        if (static_cast<std::size_t>(kNames[index].first) != index) return false;
    }
    // Ties the table's length to the last case, which is named here by hand: when a case is added
    // at the end of the enum, this line has to name it and the table needs its row.
    return static_cast<std::size_t>(MetricsEvent::personalisationShown) + 1 == kNames.size();
}());

}  // namespace

// A direct index without a range check, so `event` must be a declared case and not a number cast
// to the enum. The view points at a string literal and stays valid for the whole run.
std::string_view eventName(MetricsEvent event) { return kNames[static_cast<std::size_t>(event)].second; }

// The span refers to a constant with static storage, so callers may keep it.
std::span<const MetricsEvent> allMetricsEvents() { return kAll; }

}  // namespace zova
