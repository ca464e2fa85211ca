#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zova {

// The onboarding's pages; the raw value is the case name. Question pages carry a question of the
// questionnaire; the others show a screen of their own.
enum class OnboardingPage {
    start,
    notifications,
    personalGoal,
    experience,
    selling,
    reminders,
    account,
    emailVerification,
    sleepIssues,
    sleepAnxiety,
    sleepPreparation,
    focusDevelopmentWish,
    focusAttentionArea,
    focusSkillPriority,
    happinessAreaOfWorries,
    happinessOftenEncounters,
    happinessImportance,
    stressType,
    stressAreaOfWorries,
    stressConsequences,
    selfEsteemAreaOfWorries,
    selfEsteemRoleModel,
    selfEsteemUnderminingReason,
    alcoholWhatTriggers,
    alcoholAffects,
    alcoholMotives,
    smokingHowLong,
    smokingReasons,
    smokingMotives,
    gamblingGames,
    gamblingBiggestBet,
    gamblingMotives,
    gender,
    age,
    exerciseFrequency,
    exerciseDuration,
    infoPreferences,
    chooseLanguage,
    personalisation,
    welcomeScreen,
};

inline constexpr std::size_t onboardingPageCount = 40;

std::string_view rawValue(OnboardingPage page);
// Exactly the case names, case-sensitive; nothing for any other text.
std::optional<OnboardingPage> onboardingPage(std::string_view rawValue);
// `personalGoal`, `experience`, `chooseLanguage` and every page from `sleepIssues` to
// `infoPreferences`.
bool isQuestionPage(OnboardingPage page);

}  // namespace zova
