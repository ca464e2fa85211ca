#pragma once

#include <span>
#include <string_view>

namespace zova {

// The analytics events sent by case; the analytics sink is the only place that turns a case
// into the name the analytics service receives.
enum class MetricsEvent {
    firstLaunch,
    onboardingChooseLanguageShown,
    onboardingWelcomeShown,
    onboardingFinished,
    remindersShown,
    remindersNotificationsIosCancel,
    remindersNotificationsIosSettings,
    remindersNotificationsIosEnabled,
    remindersNotificationsIosDisabled,
    remindersDisabled,
    remindersEnabled,
    affirmationsDisabled,
    affirmationsEnabled,
    calendarIosDisabled,
    calendarIosEnabled,
    playerShown,
    playerFinish,
    playerClose,
    articleShown,
    articleClose,
    setShown,
    favorite,
    unfavorite,
    download,
    downloadRemove,
    tabBarButton,
    profileWriteUs,
    pushOpened,
    rateUsIosTry,
    rateUsDeeplink,
    dailyMeditationChanged,
    askIdfaShown,
    askIdfaPermissionGranted,
    signupCompleted,
    authTokenReceived,
    sellingShown,
    sellingClosed,
    sellingPageChanged,
    walkthroughMoodShown,
    walkthroughMoodClosed,
    walkthroughMoodPageChanged,
    walkthroughBreathingShown,
    walkthroughBreathingClosed,
    walkthroughBreathingPageChanged,
    personalisationShown,
};

// The name sent for `event`, exactly as the analytics vocabulary spells it.
std::string_view eventName(MetricsEvent event);

// Every case, in declaration order.
std::span<const MetricsEvent> allMetricsEvents();

}  // namespace zova
