// A shortcut's card opens the player over the selected tab's stack; one with nothing to play
// reports that nothing opened, so the intents service stops there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/IntentsMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "FixtureCards.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetViewController.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"
#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "Views/CardSetViews/CardSetViewController.hpp"
#include "foundation/JSONDecoder.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

// The registration is handed over while the test program's globals are built, ahead of the first
// test body; opening a card relies on the app's answers in the shared locator.
const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

struct ShortcutCardOpeningTest : ::testing::Test, shelltest::AppFixture {
    // gtest builds the fixture anew for each test, so a screen presented over this stack in one
    // test is not there in the next.
    std::shared_ptr<ui::UINavigationController> tab =
        NavigationController::make(ui::UIViewController::make());
};

TEST_F(ShortcutCardOpeningTest, APlayableCardOpensThePlayerOverTheSelectedTabsStack) {
    show(tab);
    EXPECT_TRUE(openCardFromScreen(fixtureCard("c-story"), MetricsFrom::shortcut, tab));
    settle();
    // The player comes in a navigation stack of its own, so the check goes first to the presented
    // stack and then to its top screen. A null cast, from nothing presented or from another kind
    // of controller, stops the test before the pointer is used.
    auto player = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
    ASSERT_TRUE(player);
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerViewController>(player->topViewController()));
}

TEST_F(ShortcutCardOpeningTest, ACardWithNothingToPlayOrNoScreenOpensNothing) {
    show(tab);
    EXPECT_FALSE(openCardFromScreen(fixtureCard("c-untyped"), MetricsFrom::shortcut, tab));
    // The same card opens in the test above, so the false here comes from the missing screen
    // alone; the line before keeps the screen and changes the card.
    EXPECT_FALSE(openCardFromScreen(fixtureCard("c-story"), MetricsFrom::shortcut, nullptr));
    settle();
    EXPECT_FALSE(tab->presentedViewController());
}

TEST_F(ShortcutCardOpeningTest, ASetCardOpensItsSetScreenAsATapDoes) {
    show(tab);
    // The fixture's course still carries its legacy id: it opens the meditation set screen.
    EXPECT_TRUE(openCardFromScreen(fixtureCard("c-course"), MetricsFrom::shortcut, tab));
    settle();
    auto stack = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
    ASSERT_TRUE(stack);
    EXPECT_TRUE(std::dynamic_pointer_cast<MeditationSetViewController>(stack->topViewController()));
    // Both cards open over the same tab, so the first stack has to be gone, and its dismissal
    // settled, before the second opens; otherwise the lookup below could still find the course's
    // screen.
    stack->dismiss(false);
    settle();
    EXPECT_TRUE(openCardFromScreen(fixtureCard("c-soundset"), MetricsFrom::shortcut, tab));
    settle();
    stack = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
    ASSERT_TRUE(stack);
    EXPECT_TRUE(std::dynamic_pointer_cast<CardSetViewController>(stack->topViewController()));
}

}  // namespace
}  // namespace zova
