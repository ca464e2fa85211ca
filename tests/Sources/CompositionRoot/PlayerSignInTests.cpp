// The player's sign-in route: an anonymous user's favourite or download tap shows the sign-in
// screen over the player; what waited for the sign-in goes on only after a sign-in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "CompositionRoot/PlayerMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "FixtureCards.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/13.Login/Controller/LoginViewController.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"
#include "Presentation/UserStories/8.Main/Views/IPageCollectionRouter.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "foundation/JSONDecoder.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

// The answers are registered on the shared locator, so every test in this file works with the one
// set.
const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

// AppFixture supplies the window, show and settle. The tab stands in for the app's own navigation,
// and each test gets a new one.
struct PlayerSignInTest : ::testing::Test, shelltest::AppFixture {
    std::shared_ptr<ui::UINavigationController> tab =
        NavigationController::make(ui::UIViewController::make());

    // The player opened from a tapped story card (no one is signed in).
    std::shared_ptr<ui::UINavigationController> openPlayer() {
        // The router call is not handed the tab, so the tab has to be on screen first; the player
        // is then looked up as whatever the tab presents.
        show(tab);
        makePageCollectionRouter()->openCard(storyCard(), MetricsFrom::home,
                                             IPageCollectionRouter::cardPresentation, nullptr);
        settle();
        // Null when nothing was presented or when it is not a navigation controller, so callers
        // assert on the result before using it.
        return std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
    }
    // Answers the login screen at the top of the navigation controller that the given screen
    // presents, or null where any link of that chain is absent. A wrong presentation style fails
    // the test but still answers the screen, so the caller's later checks run too.
    static std::shared_ptr<LoginViewController> signInOver(
        const std::shared_ptr<ui::UIViewController>& screen) {
        auto navigation =
            std::dynamic_pointer_cast<ui::UINavigationController>(screen->presentedViewController());
        if (!navigation) return nullptr;
        EXPECT_EQ(navigation->modalPresentationStyle, ui::UIModalPresentationStyle::fullScreen);
        return std::dynamic_pointer_cast<LoginViewController>(navigation->topViewController());
    }
    void savePNG(const std::string& name) {
        auto folder = std::filesystem::path(std::getenv("ZOVA_HOME"));
        // A folder named by ZOVA_SCREEN_PNG_DIR replaces the ZOVA_HOME one.
        if (const char* wanted = std::getenv("ZOVA_SCREEN_PNG_DIR")) folder = wanted;
        const auto png = window->renderedImage(3).pngData();
        // A fatal assertion leaves only this method: the test is marked as failed, yet its
        // remaining steps still run.
        ASSERT_TRUE(png.has_value());
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
};

TEST_F(PlayerSignInTest, AnAnonymousFavouriteTapShowsTheSignInScreenOverThePlayer) {
    auto player = openPlayer();
    ASSERT_TRUE(player);
    auto screen = std::dynamic_pointer_cast<PlayerViewController>(player->topViewController());
    ASSERT_TRUE(screen);
    savePNG("player-before-sign-in.png");
    screen->presenter()->favouriteTapped();
    settle();
    auto login = signInOver(player);
    ASSERT_TRUE(login) << "the sign-in screen is presented from the player";
    savePNG("player-sign-in.png");
    // Closed without signing in: back on the player.
    login->closeButtonTapped();
    settle();
    EXPECT_FALSE(player->presentedViewController());
    // Together with the check before it, this shows that closing took away one level only: the
    // login is gone while the tab still presents the same player.
    EXPECT_EQ(tab->presentedViewController(), player);
}

// What waits for the sign-in (a download) goes on once a sign-in closed the screen, and not
// when it was closed without one.
TEST_F(PlayerSignInTest, TheRoutesCompletionRunsOnlyAfterASignIn) {
    // The route is taken straight from the dependencies, so a plain navigation controller can
    // stand in for the player.
    auto route = makePlayerDependencies().router.signIn;
    ASSERT_TRUE(route);
    auto player = NavigationController::make(ui::UIViewController::make());
    show(player);
    struct Case {
        const char* name;
        bool signIn;
    };
    // Both cases use the same player, so the second relies on the first having left nothing
    // presented over it.
    for (const auto& c : {Case{"closed", false}, Case{"signed in", true}}) {
        // A new count for each case: closing must leave it at 0 and a sign-in must bring it to
        // exactly 1, so a completion run twice fails as well.
        int completions = 0;
        route(player, [&] { ++completions; });
        settle();
        auto login = signInOver(player);
        ASSERT_TRUE(login) << c.name;
        if (c.signIn)
            login->finishAuthentication(LoginAssemblyState::defaultFlow, false);
        else
            login->closeButtonTapped();
        settle();
        EXPECT_FALSE(player->presentedViewController()) << c.name;
        EXPECT_EQ(completions, c.signIn ? 1 : 0) << c.name;
    }
}

}  // namespace
}  // namespace zova
