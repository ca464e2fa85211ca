// The shortcuts screen: its five tips in order under their title, the link below, the paddings
// of a phone and of a tablet, and a bar that stays transparent and dark.
#include <gtest/gtest.h>

#include "../AppShell/Base/ShellTestSupport.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/Intents/AppIntents.hpp"
#include "Presentation/Intents/ShortcutsViewController.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "ui/UILabel.hpp"
#include "ui/UINavigationBar.hpp"

namespace zova {
namespace {

const testsupport::ProcessSetUp answers([] {
    Locator::shared().registerShared<IDebugLogsService>(
        [] { return DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

// Walks the tree parent first, then the children in subview order, so the texts come out in that
// order. A hidden label is left out, but its subviews are still visited, and other hidden views
// are not checked.
void collectTexts(const std::shared_ptr<ui::UIView>& view, std::vector<std::string>& texts) {
    if (auto label = std::dynamic_pointer_cast<ui::UILabel>(view); label && !label->isHidden())
        texts.push_back(label->text());
    for (const auto& child : view->subviews()) collectTexts(child, texts);
}

struct ShortcutsScreenTest : ::testing::Test, shelltest::AppFixture {
    // Member initialisers run before SetUp, so the screen object is made before the intents are
    // registered; it is shown only afterwards.
    std::shared_ptr<ShortcutsViewController> screen = ShortcutsViewController::make(ScreenServices{});
    std::shared_ptr<ui::UINavigationController> navigation =
        NavigationController::make(ui::UIViewController::make());

    // The intents are registered before the screen is pushed, since its list is built from them.
    // The push is not animated, so settling is enough to have the views in place.
    void SetUp() override {
        registerAppIntents(intents::AppIntentCenter::shared());
        show(navigation);
        navigation->pushViewController(screen, false);
        settle();
    }
    // The center outlives the test, so its intents are taken out again.
    void TearDown() override { intents::AppIntentCenter::shared().reset(); }
};

TEST_F(ShortcutsScreenTest, ListsTheFiveShortcutsInOrderUnderTheirTitleThenTheLink) {
    std::vector<std::string> texts;
    collectTexts(screen->view(), texts);
    // One heading, then a title and a command line for each intent, then two texts for the link.
    // With five intents that makes 13, and a text too many fails as well as a missing one.
    std::vector<std::string> expected{localized("shortcuts_examples")};
    for (const auto& intent : listedIntents()) {
        expected.push_back(localized(intent->titleKey()));
        expected.push_back("zova --intent " + std::string(intent->persistentIdentifier()));
    }
    expected.push_back(localized("shortcuts_manageShortcuts"));
    expected.push_back("Shortcuts");
    EXPECT_EQ(texts, expected);
    // Both sides of the comparison above use the same lookup, so they would agree even if it
    // returned bare keys. This literal rules that out.
    EXPECT_EQ(expected[1], "Start daily practice") << "the texts are the table's, not their keys";
}

TEST_F(ShortcutsScreenTest, TheBarIsTransparentAtRestAndScrolledAndStaysDark) {
    EXPECT_EQ(screen->navigationItem().title(), localized("profile_siriShortcuts"));
    const auto& bar = *navigation->navigationBar();
    // Both appearances are dereferenced in the loop below, so a missing one has to end the test
    // here.
    ASSERT_TRUE(bar.standardAppearance());
    ASSERT_TRUE(bar.scrollEdgeAppearance());
    for (const auto* appearance : {&*bar.standardAppearance(), &*bar.scrollEdgeAppearance()}) {
        EXPECT_FALSE(appearance->backgroundColor);
        EXPECT_FALSE(appearance->backgroundEffect);
        EXPECT_FALSE(appearance->shadowColor);
    }
    EXPECT_EQ(bar.overrideUserInterfaceStyle(), ui::UIUserInterfaceStyle::dark);
    // The hosted list has to cover the whole view, including the area under the transparent bar.
    EXPECT_EQ(screen->hostingController()->view()->frame(), screen->view()->bounds())
        << "the list fills the screen";
}

TEST(ShortcutsListPadding, IsAPhonesOnAPhoneAndLargerOnATablet) {
    struct Case {
        ui::UIUserInterfaceIdiom idiom;
        declarative::EdgeInsets padding;
    };
    const Case cases[] = {
        {ui::UIUserInterfaceIdiom::phone, {32, 24, 48, 24}},
        {ui::UIUserInterfaceIdiom::pad, {48, 80, 80, 80}},
    };
    // The main screen is shared by the process, so it is kept here and put back after the loop.
    // The check inside does not stop the test on failure, so the last line is still reached.
    const auto original = ui::UIScreen::main();
    for (const auto& [idiom, padding] : cases) {
        // A copy in which only the idiom changes, so a different padding can come only from the
        // idiom and not from another screen size.
        auto configuration = original->configuration();
        configuration.idiom = idiom;
        ui::UIScreen::setMain(ui::UIScreen::make(configuration));
        EXPECT_EQ(ShortcutsListView::padding(), padding);
    }
    ui::UIScreen::setMain(original);
}

}  // namespace
}  // namespace zova
