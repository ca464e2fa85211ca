/*
 * Translates between onboarding questions and the texts that key them in the user document. Both
 * directions share one table indexed by the enum's numeric values.
 */
#include "Services/UserAccount/OnboardingQuestionID.hpp"

#include <array>

namespace zova {

namespace {

// The order must match the enum entry for entry. The assertion below compares only the sizes, so
// two swapped names would still compile and file answers under the wrong question.
constexpr std::array<std::string_view, 32> kKeys = {
    "language",
    "personalGoal",
    "experience",
    "sleepIssues",
    "sleepAnxiety",
    "sleepPreparation",
    "focusDevelopmentWish",
    "focusAttentionArea",
    "focusSkillPriority",
    "happinessAreaOfWorries",
    "happinessOftenEncounters",
    "happinessImportance",
    "stressType",
    "stressAreaOfWorries",
    "stressConsequences",
    "selfEsteemAreaOfWorries",
    "selfEsteemRoleModel",
    "selfEsteemUnderminingReason",
    "alcoholWhatTriggers",
    "alcoholWhatAffected",
    "alcoholQuitMotivation",
    "smokingHowLong",
    "smokingUrgeSituations",
    "smokingQuitMotivation",
    "gamblingGames",
    "gamblingBiggestBet",
    "gamblingQuitMotivation",
    "gender",
    "age",
    "exerciseFrequency",
    "exerciseDuration",
    "infoPreferences",
};

static_assert(kKeys.size() == static_cast<std::size_t>(OnboardingQuestionID::infoPreferences) + 1);

}  // namespace

// A value cast from outside the enum makes `at` throw std::out_of_range.
std::string_view key(OnboardingQuestionID question) { return kKeys.at(static_cast<std::size_t>(question)); }

// Exact, case-sensitive scan; an unknown text gives nullopt, which `answersOf` uses to skip it.
std::optional<OnboardingQuestionID> onboardingQuestion(std::string_view text) {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i] == text) return static_cast<OnboardingQuestionID>(i);
    }
    return std::nullopt;
}

}  // namespace zova
