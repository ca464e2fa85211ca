#include <gtest/gtest.h>

#include "CompositionRoot/AppShellDependencies.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"

namespace zova {
namespace {

// The walk saves its answers with the account, not in the settings: the tab bar's goal (which
// opens the Sleep tab for "sleep") is read from there.
TEST(TabBarGoal, TheGoalIsTheAccountsOnboardingAnswer) {
    auto settings = Locator::shared().resolve<UserSettings>();
    settings->setOnboardingAnswer(std::nullopt, "personalGoal");
    const auto goal = makeAppDelegateDependencies().coordinator.tabBar.personalGoal;
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal(), std::nullopt);
    Locator::shared().resolve<UserAccountService>()->setOnboardingAnswers(
        {{OnboardingQuestionID::personalGoal, "sleep"}, {OnboardingQuestionID::age, "30"}});
    EXPECT_EQ(goal(), "sleep");
    Locator::shared().resolve<UserAccountService>()->setOnboardingAnswers(
        {{OnboardingQuestionID::age, "30"}});
    EXPECT_EQ(goal(), std::nullopt);
}

}  // namespace
}  // namespace zova
