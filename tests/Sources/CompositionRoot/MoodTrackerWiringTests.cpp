// The app's ways into a mood check-in: the log-a-mood intent (through the navigation service,
// from the selected tab) and the check-in before a session (the promotion's flow maker), each
// opening the mood tracker sheet with the app's own dependencies.
#include <gtest/gtest.h>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/AppShell/Flow/Routing/NavigationService.hpp"
#include "Presentation/UserStories/13.Login/Controller/LoginViewController.hpp"
#include "Presentation/UserStories/19.Walkthrough/Controller/WalkthroughViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerFlows.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

// The navigation service and the coordinator's dependencies come from the shared locator, so the
// app's answers are registered before the tests ask for them.
const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

// Stands in for the tab bar: the navigation service asks it for the selected screen and opens the
// sheet over whatever it returns.
struct Tab : INavigationServiceDelegate {
    std::shared_ptr<ui::UIViewController> screen;
    std::shared_ptr<ui::UIViewController> selectedScreen() const override { return screen; }
};

// Each test gets a new fixture and with it a new stack, but the user settings persist, so every
// test writes the walkthrough flag itself.
struct MoodTrackerWiringTest : ::testing::Test, shelltest::AppFixture {
    std::shared_ptr<ui::UINavigationController> stack =
        NavigationController::make(ui::UIViewController::make());

    // Returns the base type because the sheet may start with the walkthrough, the tracker or
    // another screen; callers cast to the one they expect. Null means that no navigation sheet is
    // up.
    std::shared_ptr<ui::UIViewController> sheetTop() const {
        auto sheet = std::dynamic_pointer_cast<ui::UINavigationController>(stack->presentedViewController());
        return sheet ? sheet->topViewController() : nullptr;
    }
};

TEST_F(MoodTrackerWiringTest, TheLogAMoodIntentOpensTheCheckInOverTheSelectedTab) {
    // The pass without the walkthrough comes first and ends by dismissing its sheet, so the second
    // pass starts with the stack uncovered.
    for (const bool walkthroughShown : {false, true}) {
        SCOPED_TRACE(walkthroughShown);
        show(stack);
        // Written before the intent is sent, as it decides which screen the sheet begins with.
        Locator::shared().resolve<UserSettings>()->set(walkthroughShown,
                                                       UserSettingsKey::moodWalkthroughShown);
        // The local pointer keeps the delegate alive until the pass ends, while the service uses
        // it to find the screen.
        auto tab = std::make_shared<Tab>();
        tab->screen = stack;
        auto navigation = Locator::shared().resolve<INavigationService>();
        navigation->add(tab);
        navigation->openMoodTracker(MetricsFrom::shortcut);
        time.run(3s);
        if (walkthroughShown) {
            auto tracker = std::dynamic_pointer_cast<MoodTrackerViewController>(sheetTop());
            ASSERT_TRUE(tracker) << "the picker at once";
            EXPECT_EQ(tracker->presenter()->from(), MetricsFrom::shortcut);
        } else {
            EXPECT_TRUE(std::dynamic_pointer_cast<WalkthroughViewController>(sheetTop()))
                << "the walkthrough first";
        }
        // Dismissed without animation and then settled; a sheet left over from this pass would
        // still be the stack's presented controller in the next one.
        stack->dismiss(false);
        settle();
    }
}

TEST_F(MoodTrackerWiringTest, TheCheckInBeforeASessionGoesOnWhenTheSheetCloses) {
    show(stack);
    Locator::shared().resolve<UserSettings>()->set(true, UserSettingsKey::moodWalkthroughShown);
    // The maker takes a function rather than a finished set, so the dependencies are resolved when
    // it calls that function.
    auto maker = moodTrackerFlowMaker(
        [] { return *Locator::shared().resolve<MoodTrackerCoordinator::Dependencies>(); });
    // A list rather than a flag, so the test sees how often the flow reported back as well as what
    // it said.
    std::vector<bool> answers;
    handleMoodTrackerPromoAction(
        MoodTrackerPromoAction::showMoodTracker, stack, MetricsFrom::set,
        [&](bool saved) { answers.push_back(saved); }, maker);
    settle();
    auto tracker = std::dynamic_pointer_cast<MoodTrackerViewController>(sheetTop());
    ASSERT_TRUE(tracker);
    // Nothing may be reported while the sheet is open, or the session would start underneath it.
    EXPECT_TRUE(answers.empty());
    tracker->closeButtonAction();
    time.run(2s);
    EXPECT_FALSE(stack->presentedViewController());
    // One entry, false: closing without saving still lets the caller go on, and does so exactly
    // once.
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the session opens after the sheet, nothing saved";
}

// An anonymous save opens the sign-up screen over the sheet; closing it, saving again and
// closing again each time leaves the sheet uncovered.
TEST_F(MoodTrackerWiringTest, TheSignUpScreenOfAnAnonymousSaveClosesEveryTime) {
    show(stack);
    Locator::shared().resolve<UserSettings>()->set(true, UserSettingsKey::moodWalkthroughShown);
    auto maker = moodTrackerFlowMaker(
        [] { return *Locator::shared().resolve<MoodTrackerCoordinator::Dependencies>(); });
    handleMoodTrackerPromoAction(
        MoodTrackerPromoAction::showMoodTracker, stack, MetricsFrom::set, [](bool) {}, maker);
    settle();
    auto tracker = std::dynamic_pointer_cast<MoodTrackerViewController>(sheetTop());
    ASSERT_TRUE(tracker);
    // Kept to compare against later: the sign-up screen must close on its own and leave this same
    // sheet in place.
    auto sheet = stack->presentedViewController();
    // Closed while it still slides in, then once it has arrived, then while it slides in again.
    for (const auto closeAfter : {100ms, 2000ms, 100ms}) {
        SCOPED_TRACE(closeAfter.count());
        tracker->presenter()->save();
        time.run(closeAfter);
        // The sign-up screen is looked for over the sheet, not over the stack, since the sheet is
        // what presents it.
        auto signUp = std::dynamic_pointer_cast<ui::UINavigationController>(sheet->presentedViewController());
        ASSERT_TRUE(signUp) << "the sign-up screen covers the sheet";
        auto login = std::dynamic_pointer_cast<LoginViewController>(signUp->topViewController());
        ASSERT_TRUE(login);
        login->closeButtonTapped();
        // Gives the closing time to finish before the check, also when it began during the opening
        // animation.
        time.run(2s);
        EXPECT_FALSE(sheet->presentedViewController()) << "closed";
        // Comparing the pointers shows that the sheet was neither dismissed along with the sign-up
        // screen nor replaced by a new one.
        EXPECT_EQ(stack->presentedViewController(), sheet);
    }
}

}  // namespace
}  // namespace zova
