// The bar helpers a pushed screen dresses its bar with: the clear look, the back button with
// only its arrow, and the close item whose tap the screen handles itself.
#include <gtest/gtest.h>

#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "ui/UIButton.hpp"
#include "ui/UINavigationBar.hpp"
#include "ui/UINavigationItem.hpp"

namespace zova {
namespace {

TEST(NavigationBarHelpers, ClearLookAndEmptyBackTitleReachTheBarOfTheScreensNavigation) {
    auto screen = std::make_shared<ui::UIViewController>();
    auto navigation = NavigationController::make(screen);
    applyClearNavigationBarAppearance(*screen);
    configureBackBarButton(*screen);
    const auto& bar = *navigation->navigationBar();
    EXPECT_TRUE(bar.isTranslucent());
    EXPECT_TRUE(bar.shadowImage().has_value());
    EXPECT_TRUE(bar.backgroundImage().has_value());
    EXPECT_EQ(bar.barStyle(), ui::UIBarStyle::defaultStyle);
    EXPECT_EQ(screen->navigationItem().backButtonTitle(), "");

    auto alone = std::make_shared<ui::UIViewController>();
    applyClearNavigationBarAppearance(*alone);  // no bar: nothing to do, nothing breaks
    configureBackBarButton(*alone);
    EXPECT_EQ(alone->navigationItem().backButtonTitle(), "");
}

TEST(NavigationBarHelpers, CloseItemWithACustomActionHandsOverTheScreenWhileItLives) {
    auto screen = std::make_shared<ui::UIViewController>();
    int closed = 0;
    auto item = makeCloseBarButtonItem(*screen, [&](ui::UIViewController& from) {
        EXPECT_EQ(&from, screen.get());
        ++closed;
    });
    EXPECT_TRUE(item->closesOnEscape);
    const auto tap = [&] {
        if (auto button = std::dynamic_pointer_cast<ui::UIButton>(item->customView()))
            button->sendActions(ui::UIControlEvents::touchUpInside);
        else
            item->perform();
    };
    tap();
    EXPECT_EQ(closed, 1);
    screen.reset();
    tap();
    EXPECT_EQ(closed, 1) << "a screen already gone hears nothing";
}

}  // namespace
}  // namespace zova
