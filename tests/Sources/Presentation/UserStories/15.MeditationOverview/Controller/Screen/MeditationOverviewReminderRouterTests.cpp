// The reminder offer's way into the reminders flow: presented full screen over the offer, kept
// by the router until the flow has closed, and nothing at all without a screen.
#include <gtest/gtest.h>

#include "Presentation/UserStories/12.Reminders/Controller/RemindersListViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Presenter/MeditationOverviewReminderRouter.hpp"
#include "ShellTestSupport.hpp"
#include "testsupport/FreshSettings.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

// Drives the reminder router with a real coordinator and list, standing in for the offer as the
// coordinator's delegate. Opening goes from the router to a navigation controller presented over
// the screen; closing comes back through the delegate, which asks the router to drop the
// coordinator. Offer holds the router strongly for that last step, and the router's hold on the
// coordinator is what keeps the flow alive in between.
struct Offer final : RemindersCoordinatorDelegate {
    std::shared_ptr<MeditationOverviewReminderRouter> router;
    int closed = 0;
    void remindersCoordinatorDidClose() override {
        ++closed;
        router->dropRemindersCoordinator();
    }
};

// The manager gets fresh settings, so reminders saved elsewhere do not leak in.
struct RouterTest : ::testing::Test, shelltest::AppFixture {
    std::shared_ptr<NotificationsManager> manager =
        NotificationsManager::make({.userSettings = testsupport::freshSettings()});
    int changed = 0;
    std::shared_ptr<MeditationOverviewReminderRouter> router = MeditationOverviewReminderRouter::make(
        {AppDependency{nullptr, manager, nullptr, nullptr}, [this] { ++changed; }});
    std::shared_ptr<Offer> offer = std::make_shared<Offer>();
    std::shared_ptr<ui::UIViewController> screen = ui::UIViewController::make();

    // Completes the link once router and offer both exist; without it the close callback would go
    // through a null router.
    void SetUp() override { offer->router = router; }
};

TEST_F(RouterTest, TheListOpensFullScreenOverTheOfferAndIsKeptUntilItCloses) {
    // The screen is put on show first, since it has to present the list.
    show(screen);
    router->setTransitionHandler(screen);
    router->openReminders(router->transitionHandler(), offer);
    settle();
    ASSERT_TRUE(router->remindersCoordinator());
    auto navigation =
        std::dynamic_pointer_cast<ui::UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(navigation);
    EXPECT_EQ(navigation->modalPresentationStyle, ui::UIModalPresentationStyle::fullScreen);
    auto list = std::dynamic_pointer_cast<RemindersListViewController>(navigation->topViewController());
    ASSERT_TRUE(list);

    // Closing dismisses the list; its disappearance tells the offer, which lets the flow go.
    std::weak_ptr<RemindersCoordinator> flow = router->remindersCoordinator();
    // The coordinator is watched through a weak pointer, so the test itself does not prolong its
    // life.
    router->remindersCoordinator()->closeReminders();
    // The close callback comes with the list's disappearance, so the dismissal has to run its
    // course before the checks.
    settle();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(offer->closed, 1);
    EXPECT_FALSE(router->remindersCoordinator());
    EXPECT_TRUE(flow.expired()) << "nothing else keeps the flow";
}

TEST_F(RouterTest, NothingOpensWhenTheOffersScreenIsGone) {
    router->setTransitionHandler(screen);
    // The screen was not shown here, so this drops the test's last strong reference and the router
    // is left with no screen to present on.
    screen.reset();
    router->openReminders(router->transitionHandler(), offer);
    EXPECT_FALSE(router->remindersCoordinator());
}

}  // namespace
}  // namespace zova
