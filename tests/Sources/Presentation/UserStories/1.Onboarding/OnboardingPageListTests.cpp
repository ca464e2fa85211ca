// The onboarding's page list as the answers, flags and settings of the moment make it, and the
// page that follows another.
#include <gtest/gtest.h>

#include "Presentation/UserStories/1.Onboarding/Model/OnboardingPageList.hpp"

using zova::OnboardingGoal;
using zova::OnboardingPage;
namespace PageList = zova::OnboardingPageList;
using P = OnboardingPage;

namespace {

struct PageListCase {
    const char* name;
    PageList::Inputs inputs;
    std::vector<OnboardingPage> expected;
};

// The baseline for the cases below: a new user on a device with a supported language, no goal yet
// and every extra switched off. It gives the shortest list that has a welcome page, five pages
// long.
PageList::Inputs anonymousFirstLaunch() {
    return {.deviceHasSupportedLanguage = true,
            .shouldShowWelcomeScreen = true,
            .genderAgeAvailable = false,
            .goal = OnboardingGoal::notAnswered,
            .extendedQuestions = false,
            .needsEmailVerification = false,
            .shouldSkipQuestions = false};
}

// Takes the inputs by value and returns the changed copy, so `base` stays untouched and no case
// affects another.
PageList::Inputs with(PageList::Inputs inputs, auto change) {
    change(inputs);
    return inputs;
}

}  // namespace

// Whole lists are compared, so a page that is missing, extra or out of place fails the case. Each
// case changes one or two inputs of the baseline, which ties a difference in the list to those
// inputs.
TEST(OnboardingPageList, PagesFollowTheAnswersFlagsAndSettings) {
    const auto base = anonymousFirstLaunch();
    const std::vector<PageListCase> cases = {
        {"first launch",
         base,
         {P::welcomeScreen, P::personalGoal, P::selling, P::personalisation, P::reminders}},
        {"after the sleep goal",
         with(base, [](auto& in) { in.goal = OnboardingGoal::sleep; }),
         {P::welcomeScreen, P::personalGoal, P::sleepIssues, P::sleepAnxiety, P::sleepPreparation, P::selling,
          P::personalisation, P::reminders}},
        {"signed-in user: no welcome",
         with(base, [](auto& in) { in.shouldShowWelcomeScreen = false; }),
         {P::personalGoal, P::selling, P::personalisation, P::reminders}},
        {"no single device language: language first, welcome after it",
         with(base, [](auto& in) { in.deviceHasSupportedLanguage = false; }),
         {P::chooseLanguage, P::welcomeScreen, P::personalGoal, P::selling, P::personalisation,
          P::reminders}},
        {"gender and age after the goal's questions",
         with(base,
              [](auto& in) {
                  // Two inputs at once show the order between them: the three gambling questions
                  // come first, then gender and age, then selling.
                  in.genderAgeAvailable = true;
                  in.goal = OnboardingGoal::gambling;
              }),
         {P::welcomeScreen, P::personalGoal, P::gamblingGames, P::gamblingBiggestBet, P::gamblingMotives,
          P::gender, P::age, P::selling, P::personalisation, P::reminders}},
        {"extended questions keep experience and follow it",
         with(base, [](auto& in) { in.extendedQuestions = true; }),
         {P::welcomeScreen, P::personalGoal, P::experience, P::exerciseFrequency, P::exerciseDuration,
          P::infoPreferences, P::selling, P::personalisation, P::reminders}},
        {"e-mail verification after the welcome page",
         with(base, [](auto& in) { in.needsEmailVerification = true; }),
         {P::welcomeScreen, P::emailVerification, P::personalGoal, P::selling, P::personalisation,
          P::reminders}},
        {"e-mail verification after selling once questions are skipped",
         with(base,
              [](auto& in) {
                  // Skipping moves the verification page from right after the welcome to between
                  // selling and personalisation. The goal page stays in the list even so; passing
                  // over it is not the list's work.
                  in.needsEmailVerification = true;
                  in.shouldSkipQuestions = true;
              }),
         {P::welcomeScreen, P::personalGoal, P::selling, P::emailVerification, P::personalisation,
          P::reminders}},
        {"e-mail verification needs a welcome page to follow",
         with(base,
              [](auto& in) {
                  // Verification is asked for, but without a welcome page it is left out and the
                  // list equals that of a signed-in user.
                  in.needsEmailVerification = true;
                  in.shouldShowWelcomeScreen = false;
              }),
         {P::personalGoal, P::selling, P::personalisation, P::reminders}},
    };
    for (const auto& item : cases) EXPECT_EQ(PageList::pages(item.inputs), item.expected) << item.name;
}

// Covers the goals that the test above does not, which has sleep and gambling. The entry without
// an answer shows that no goal opens no questions.
TEST(OnboardingPageList, EveryGoalOpensItsThreeQuestionsRightAfterTheGoal) {
    const std::vector<std::pair<OnboardingGoal, std::vector<OnboardingPage>>> goals = {
        {OnboardingGoal::stress, {P::stressType, P::stressAreaOfWorries, P::stressConsequences}},
        {OnboardingGoal::focus, {P::focusDevelopmentWish, P::focusAttentionArea, P::focusSkillPriority}},
        {OnboardingGoal::selfEsteem,
         {P::selfEsteemAreaOfWorries, P::selfEsteemRoleModel, P::selfEsteemUnderminingReason}},
        {OnboardingGoal::happiness,
         {P::happinessAreaOfWorries, P::happinessOftenEncounters, P::happinessImportance}},
        {OnboardingGoal::alcohol, {P::alcoholWhatTriggers, P::alcoholAffects, P::alcoholMotives}},
        {OnboardingGoal::smoking, {P::smokingHowLong, P::smokingReasons, P::smokingMotives}},
        {OnboardingGoal::notAnswered, {}},
    };
    for (const auto& [goal, opened] : goals) {
        auto inputs = anonymousFirstLaunch();
        // Leaves out the welcome page, so each list starts with the goal and the opened questions
        // are expected from index 1.
        inputs.shouldShowWelcomeScreen = false;
        inputs.goal = goal;
        // Built from the fixed pages around the goal's own: stress gives 1 + 3 + 3 = 7 pages, no
        // answer gives 4.
        std::vector<OnboardingPage> expected{P::personalGoal};
        expected.insert(expected.end(), opened.begin(), opened.end());
        expected.insert(expected.end(), {P::selling, P::personalisation, P::reminders});
        EXPECT_EQ(PageList::pages(inputs), expected) << static_cast<int>(goal);
    }
}

TEST(OnboardingPageList, NextIsTheElementAfterTheLastOccurrence) {
    const std::vector<OnboardingPage> list{P::welcomeScreen, P::personalGoal, P::selling, P::reminders};
    EXPECT_EQ(PageList::next(list, P::welcomeScreen), P::personalGoal);
    EXPECT_EQ(PageList::next(list, P::selling), P::reminders);
    // Both ways of having no next page give the same empty result: standing on the last page and
    // asking about a page that is not in the list.
    EXPECT_EQ(PageList::next(list, P::reminders), std::nullopt) << "the last page ends the flow";
    EXPECT_EQ(PageList::next(list, P::start), std::nullopt) << "a page outside the list ends the flow";
    // Selling stands at index 0 and 2. Counting from the last one gives age at index 3; counting
    // from the first would give gender and lead back to selling.
    EXPECT_EQ(PageList::next({P::selling, P::gender, P::selling, P::age}, P::selling), P::age);
}
