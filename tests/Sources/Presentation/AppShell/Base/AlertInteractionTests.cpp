// The one-button alert: shown from the controller named or the top-most one, and its owner told
// of the tap only while it still exists.
#include <gtest/gtest.h>

#include "Presentation/AppShell/Base/Prompts/AlertInteraction.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "ShellTestSupport.hpp"

namespace {

using namespace zova;
using namespace shelltest;

// The fixture's root is only made here; a test has to pass it to show() before anything can be
// presented in its window.
struct AlertInteractionTest : ::testing::Test, AppFixture {
    std::shared_ptr<ui::UIViewController> root = std::make_shared<ui::UIViewController>();

    // The cast gives null both when nothing is presented and when the presented controller is of
    // another type, so a single check on the result covers both.
    std::shared_ptr<ZovaAlertController> shown(const ui::UIViewController& from) {
        return std::dynamic_pointer_cast<ZovaAlertController>(from.presentedViewController());
    }
};

TEST_F(AlertInteractionTest, WithoutAPresenterTheTopMostShowsItAndTheTapReachesTheOwner) {
    show(root);
    auto top = std::make_shared<ui::UIViewController>();
    root->present(top, false);
    // The presentation of top has to be finished first, or the search for the top-most controller
    // could still end at root.
    settle();

    int completions = 0;
    auto interaction = AlertInteraction::make();
    interaction->onCompletion = [&] { ++completions; };
    interaction->showAlert();
    EXPECT_FALSE(top->presentedViewController()) << "the fallback waits for the main queue";
    settle();
    auto alert = shown(*top);
    ASSERT_TRUE(alert);
    // Neither title nor message was set on this interaction, so the empty title and the OK button
    // are its defaults.
    EXPECT_EQ(alert->title, "");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "OK");
    alert->selectAction(alert->actions()[0]);
    settle();
    EXPECT_EQ(completions, 1);
}

TEST_F(AlertInteractionTest, AnInteractionReleasedBeforeTheTapOnlyClosesTheAlert) {
    show(root);
    int completions = 0;
    auto interaction = AlertInteraction::make();
    interaction->title = "Title";
    interaction->message = "Message";
    interaction->onCompletion = [&] { ++completions; };
    interaction->showAlert(root);
    auto alert = shown(*root);
    ASSERT_TRUE(alert) << "a named presenter shows it at once";
    EXPECT_EQ(alert->title, "Title");
    settle();
    // The interaction goes while its alert is still on screen. If the alert or its action kept it
    // alive, the tap below would raise completions to 1.
    interaction.reset();
    alert->selectAction(alert->actions()[0]);
    settle();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(root->presentedViewController());
}

TEST_F(AlertInteractionTest, WithoutAKeyWindowNothingIsShown) {
    auto interaction = AlertInteraction::make();
    // No test step has called show(), so there is no presenter to fall back on, and the call has
    // to end quietly even after the queued work has run.
    interaction->showAlert();
    settle();
    EXPECT_FALSE(root->presentedViewController());
}

}  // namespace
