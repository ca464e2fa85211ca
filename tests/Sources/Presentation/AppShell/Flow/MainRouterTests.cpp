// The main tab's router: the gift-sharing screen in its own stack over the main tab, closed
// by the screen's close event only, and nothing once the tab's stack has gone.
#include <gtest/gtest.h>

#include "AppShellFixture.hpp"
#include "Presentation/AppShell/Flow/Routing/MainRouter.hpp"

using namespace zova;

namespace {

TEST(MainRouter, PresentsTheGiftScreenInItsOwnStackAndClosesOnlyOnClose) {
    appshelltest::ShellFixture shell;
    auto window = shell.mainWindow();
    auto tab = NavigationController::make(std::make_shared<ui::UIViewController>());
    shell.app->windowScene()->rootViewController(*window)->present(tab, false);
    shell.settle();

    std::function<void(ShareGiftOutputEvent)> output;
    auto gift = std::make_shared<ui::UIViewController>();
    auto router = MainRouter::make({}, [&](auto handler) {
        output = std::move(handler);
        return gift;
    });
    router->transitionHandler = tab;
    router->showShareGift();
    shell.settle();
    auto stack = std::dynamic_pointer_cast<NavigationController>(tab->presentedViewController());
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->viewControllers().front(), gift);

    output(ShareGiftOutputEvent::shared);
    shell.settle();
    EXPECT_TRUE(tab->presentedViewController()) << "sharing leaves the screen open";
    output(ShareGiftOutputEvent::close);
    shell.settle();
    EXPECT_FALSE(tab->presentedViewController());

    router.reset();
    output(ShareGiftOutputEvent::close);  // a router that has gone does nothing
}

TEST(MainRouter, WithoutItsTabNothingIsMade) {
    appshelltest::ShellFixture shell;
    int made = 0;
    auto router = MainRouter::make({}, [&](auto) {
        ++made;
        return std::make_shared<ui::UIViewController>();
    });
    router->showShareGift();
    {
        auto tab = NavigationController::make(std::make_shared<ui::UIViewController>());
        router->transitionHandler = tab;
    }
    router->showShareGift();
    EXPECT_EQ(made, 0);
}

}  // namespace
