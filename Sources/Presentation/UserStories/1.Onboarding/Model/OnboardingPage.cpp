/*
 * Converts pages to and from their raw names and tells question pages from the others. Both
 * conversions use the enum's numeric value as an index into one table of names, so the table and
 * the enum must keep the same order.
 */
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingPage.hpp"

namespace zova {

namespace {

// Entry n names the page of value n, from `start` at 0 to `welcomeScreen` at 39. One name too many
// fails to compile, but one too few leaves an empty last entry without an error.
constexpr std::array<std::string_view, onboardingPageCount> kRawValues = {
    "start",
    "notifications",
    "personalGoal",
    "experience",
    "selling",
    "reminders",
    "account",
    "emailVerification",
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
    "alcoholAffects",
    "alcoholMotives",
    "smokingHowLong",
    "smokingReasons",
    "smokingMotives",
    "gamblingGames",
    "gamblingBiggestBet",
    "gamblingMotives",
    "gender",
    "age",
    "exerciseFrequency",
    "exerciseDuration",
    "infoPreferences",
    "chooseLanguage",
    "personalisation",
    "welcomeScreen",
};

}  // namespace

std::string_view rawValue(OnboardingPage page) { return kRawValues.at(static_cast<std::size_t>(page)); }

std::optional<OnboardingPage> onboardingPage(std::string_view rawValue) {
    for (std::size_t index = 0; index < kRawValues.size(); ++index)
        if (kRawValues[index] == rawValue) return static_cast<OnboardingPage>(index);
    return std::nullopt;
}

bool isQuestionPage(OnboardingPage page) {
    if (page == OnboardingPage::personalGoal || page == OnboardingPage::experience ||
        page == OnboardingPage::chooseLanguage)
        return true;
    // Compares enum positions, 8 to 36, so a page declared between these two counts as a question
    // page by its place alone.
    return page >= OnboardingPage::sleepIssues && page <= OnboardingPage::infoPreferences;
}

}  // namespace zova
