// A set card opens its set screen in a stack of its own: growing out of the card when the card
// view handed on its expand info, else covering the screen; each opening is recorded once.
#include <gtest/gtest.h>

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/8.Main/Router/CardSetRouter.hpp"
#include "ShellTestSupport.hpp"
#include "Transitions/CardExpansion/CardTransitioningDelegate.hpp"

namespace zova {
namespace {

// Each test gets a new tab stack and an empty record. The setOpened closure writes into the
// fixture through this, so dependencies must not be used after the fixture is gone.
struct CardSetRouterTest : ::testing::Test, shelltest::AppFixture {
    std::shared_ptr<ui::UINavigationController> tab =
        NavigationController::make(ui::UIViewController::make());
    std::vector<std::pair<std::string, MetricsFrom>> opened;
    CardSetRouter::Dependencies dependencies;

    CardSetRouterTest() {
        dependencies.setOpened = [this](const AppDomain::Card& card, MetricsFrom from) {
            opened.emplace_back(card.documentId, from);
        };
    }
    static AppDomain::Card course() {
        AppDomain::Card card;
        card.documentId = "course";
        card.title = "Course";
        return card;
    }
};

TEST_F(CardSetRouterTest, OpensTheSetScreenOutOfItsCardOrCoveringTheScreen) {
    show(tab);
    const auto transitions = CardTransitioningDelegate::make();
    const auto info = CardExpandInfo::make();
    info->cardFrameInWindow.set({20, 300, 160, 200});
    // Both cases pass the same transitions object, so the expand info alone decides between the
    // custom and the full-screen style.
    const struct {
        const char* name;
        CardRouter::CardExpansion expansion;
        ui::UIModalPresentationStyle style;
    } cases[] = {
        {"from a card view",
         {.transitions = transitions, .expandInfo = info},
         ui::UIModalPresentationStyle::custom},
        {"without card state",
         {.transitions = transitions, .expandInfo = nullptr},
         ui::UIModalPresentationStyle::fullScreen},
    };
    for (const auto& c : cases) {
        // The cases share one fixture; without the clear, the second would compare two records
        // with the single one expected.
        opened.clear();
        ASSERT_TRUE(CardSetRouter::open(course(), MetricsFrom::home, tab, dependencies, c.expansion))
            << c.name;
        settle();
        auto stack = tab->presentedViewController();
        ASSERT_TRUE(stack) << c.name;
        EXPECT_EQ(stack->modalPresentationStyle, c.style) << c.name;
        EXPECT_EQ(opened, (std::vector<std::pair<std::string, MetricsFrom>>{{"course", MetricsFrom::home}}))
            << c.name;
        // The tab has to be free again before the next case can present its own stack over it.
        tab->dismiss(false, nullptr);
        settle();
    }
    // The second case passed no expand info, yet the delegate still holds the one from the first.
    EXPECT_EQ(transitions->cardExpandInfo, info);
    // With both screens dismissed the card must be fully opaque, or it would be missing from the
    // page behind.
    EXPECT_EQ(info->cardAlpha.get(), 1);
}

// The null stack makes open return false before setOpened is called, so a failed opening leaves no
// record.
TEST_F(CardSetRouterTest, WithoutAStackToOpenOverNothingOpensOrIsRecorded) {
    EXPECT_FALSE(CardSetRouter::open(course(), MetricsFrom::home, nullptr, dependencies));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace zova
