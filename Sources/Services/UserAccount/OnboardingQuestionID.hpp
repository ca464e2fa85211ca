#pragma once

#include <optional>
#include <string_view>

namespace zova {

// The onboarding questions; each is stored in the user document under its key (its name).
enum class OnboardingQuestionID {
    language,
    personalGoal,
    experience,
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
    alcoholWhatAffected,
    alcoholQuitMotivation,
    smokingHowLong,
    smokingUrgeSituations,
    smokingQuitMotivation,
    gamblingGames,
    gamblingBiggestBet,
    gamblingQuitMotivation,
    gender,
    age,
    exerciseFrequency,
    exerciseDuration,
    infoPreferences,
};

std::string_view key(OnboardingQuestionID question);
// The question a key names, or none.
std::optional<OnboardingQuestionID> onboardingQuestion(std::string_view key);

}  // namespace zova
