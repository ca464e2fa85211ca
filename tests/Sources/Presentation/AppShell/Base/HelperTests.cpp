/*
 * Checks the small helpers that screens rely on: device names, phone classes by screen size,
 * window insets and presentation shortcuts. The first two are driven by tables of inputs and
 * expected results. The window tests start with no key window, where the helpers have to give
 * null, zero or false or do nothing, and then show a controller and ask again. They share the
 * fixture's application and window, and the main screen is process-wide state that is changed and
 * put back.
 */
#include <gtest/gtest.h>

#include <array>

#include "Presentation/AppShell/Base/Controllers/DeviceModelName.hpp"
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/AppShell/Base/Controllers/PresentationShortcuts.hpp"
#include "Presentation/AppShell/Base/Controllers/Screen.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "ShellTestSupport.hpp"

namespace {

using namespace zova;
using namespace shelltest;

TEST(DeviceModelNameTest, IdentifiersMapToPublishedNamesAndSimulatorsToTheSimulatedDevice) {
    struct Case {
        const char* identifier;
        // What the simulator variable holds, or nothing when it is not set.
        std::optional<std::string> simulated;
        const char* name;
    };
    // The rows cover four paths. A known identifier gives its name, an unknown one such as
    // iPhone99,1 comes back unchanged, a processor name such as x86_64 is replaced by the
    // simulated identifier, and without one the answer is iOS. A simulated identifier that is
    // unknown also comes back as it is.
    const std::vector<Case> cases{
        {"iPhone3,2", std::nullopt, "iPhone 4"},
        {"iPhone13,2", std::nullopt, "iPhone 12"},
        {"iPhone14,6", std::nullopt, "iPhone SE (3rd generation)"},
        {"iPad13,19", std::nullopt, "iPad (10th generation)"},
        {"iPad14,6", std::nullopt, "iPad Pro (12.9-inch) (6th generation)"},
        {"AudioAccessory5,1", std::nullopt, "HomePod mini"},
        {"iPhone99,1", std::nullopt, "iPhone99,1"},
        {"x86_64", "iPhone15,2", "iPhone 14 Pro"},
        {"arm64", std::nullopt, "iOS"},
        {"i386", "iPhone99,9", "iPhone99,9"},
    };
    for (const auto& c : cases) {
        // Only this exact variable name gets an answer, so a lookup under another name would find
        // nothing and the simulator rows would fail.
        const auto environment = [&](std::string_view variable) {
            return variable == "SIMULATOR_MODEL_IDENTIFIER" ? c.simulated : std::nullopt;
        };
        EXPECT_EQ(deviceModelName(c.identifier, environment), c.name) << c.identifier;
    }
    // The addresses are compared, not the texts: both calls have to return a reference to the same
    // stored string.
    EXPECT_EQ(&deviceModelName(), &deviceModelName()) << "found once";
    EXPECT_FALSE(deviceModelName().empty());
}

TEST(ScreenClassTest, TheMainScreensSizeGivesThePhonesClass) {
    struct Case {
        ui::CGSize size;
        Screen::iPhone expected;
    };
    // Sizes have to match exactly and in portrait. 393x852 is only 3 points wider and 8 taller
    // than 390x844 yet is unknown, and 844x390, the iPhone12 size on its side, is unknown too. Two
    // sizes share iPhoneProMax.
    const std::vector<Case> cases{
        {{320, 568}, Screen::iPhone::iPhone5},      {{375, 667}, Screen::iPhone::iPhone8},
        {{414, 736}, Screen::iPhone::iPhonePlus},   {{375, 812}, Screen::iPhone::iPhonePro},
        {{414, 896}, Screen::iPhone::iPhoneProMax}, {{428, 926}, Screen::iPhone::iPhoneProMax},
        {{390, 844}, Screen::iPhone::iPhone12},     {{393, 852}, Screen::iPhone::unknown},
        {{844, 390}, Screen::iPhone::unknown},      {{1024, 1366}, Screen::iPhone::unknown},
    };
    // The main screen is the process's: the next test gets it back as it was.
    struct RestoredMainScreen {
        std::shared_ptr<ui::UIScreen> previous = ui::UIScreen::main();
        // Restoring in the destructor covers an early exit from the test as well.
        ~RestoredMainScreen() { ui::UIScreen::setMain(previous); }
    } restored;
    auto screen = ui::UIScreen::make();
    ui::UIScreen::setMain(screen);
    for (const auto& c : cases) {
        // The same screen object changes its size between checks, so a class remembered from the
        // first call would fail from the second row on.
        screen->setSize(c.size);
        EXPECT_EQ(Screen::current(), c.expected) << c.size.width << "x" << c.size.height;
    }
    screen->setSize({320, 568});
    const std::array small{Screen::iPhone::iPhone5, Screen::iPhone::iPhone8};
    EXPECT_TRUE(Screen::isCurrent(small));
    // An empty set of classes contains no phone, whatever the current screen is.
    EXPECT_FALSE(Screen::isCurrent(std::span<const Screen::iPhone>{}));
    EXPECT_EQ(Screen::fromRawValue("iPhoneProMax"), Screen::iPhone::iPhoneProMax);
    EXPECT_EQ(Screen::rawValue(Screen::iPhone::iPhone12), "iPhone12");
    EXPECT_EQ(Screen::fromRawValue("iphone12"), std::nullopt) << "raw values match exactly";
}

struct WindowHelperTest : ::testing::Test, AppFixture {};

TEST_F(WindowHelperTest, InsetsAndTheNotchComeFromTheActiveWindow) {
    EXPECT_EQ(Interactor::activeWindow(), nullptr);
    EXPECT_FALSE(hasNotch());
    EXPECT_EQ(bottomSafeAreaInset(), 0);
    EXPECT_EQ(topSafeAreaInset(), 0);

    // The window joins the scene without being made key, which separates the fallback to the first
    // window from the usual choice of the key one.
    app->windowScene()->addWindow(window);
    EXPECT_EQ(Interactor::activeWindow(), window) << "the first window when none is key";
    show(ui::UIViewController::make());
    EXPECT_EQ(Interactor::activeWindow(), window);
    EXPECT_EQ(bottomSafeAreaInset(), 34);
    EXPECT_EQ(topSafeAreaInset(), 47);
    EXPECT_TRUE(hasNotch());

    auto interactor = Interactor::make();
    EXPECT_FALSE(interactor->hasStarted);
    EXPECT_FALSE(interactor->shouldFinish);
}

TEST_F(WindowHelperTest, ShortcutsPresentOnTheTopScreenAndFindIt) {
    auto detail = ui::UIViewController::make();
    // With nowhere to present, this call must leave detail untouched; the same controller is
    // presented for real further down.
    presentOnTopMost(detail, {});
    EXPECT_EQ(topScreen(), nullptr) << "no key window: nothing happens";

    auto root = ui::UIViewController::make();
    show(root);
    auto inner = ui::UIViewController::make();
    // One stack holds another, which holds inner. A search that stopped at the first stack's top
    // would return the second stack and not the screen.
    auto modal = NavigationController::make(NavigationController::make(inner));
    presentOnTopMost(modal,
                     {ui::UIModalPresentationStyle::fullScreen, ui::UIModalTransitionStyle::crossDissolve});
    settle();
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(modal->modalPresentationStyle, ui::UIModalPresentationStyle::fullScreen);
    EXPECT_EQ(modal->modalTransitionStyle, ui::UIModalTransitionStyle::crossDissolve);
    EXPECT_EQ(topScreen(), inner) << "through the nested stacks";

    auto pushed = ui::UIViewController::make();
    push(*inner, pushed);
    settle();
    // The pushed screen has to sit on top of the stack that inner belongs to, since push() starts
    // from the controller it is given.
    EXPECT_EQ(pushed->navigationController()->topViewController(), pushed);
    push(*root, ui::UIViewController::make());  // no navigation controller: nothing happens

    // Both calls below raise the same counter. It ends at 1 because the call with a null
    // controller presents nothing and runs no completion, while the second call presents detail
    // and runs its own.
    int shown = 0;
    presentFrom(ui::UIViewController::make(), nullptr, {}, [&] { ++shown; });
    presentController(*pushed, detail, {ui::UIModalPresentationStyle::overFullScreen, std::nullopt}, false,
                      [&] { ++shown; });
    settle();
    EXPECT_EQ(shown, 1);
    EXPECT_NE(detail->presentingViewController(), nullptr);
    EXPECT_EQ(detail->modalPresentationStyle, ui::UIModalPresentationStyle::overFullScreen);

    // Having a key window is not enough: the scene is found only once its activation state is
    // foregroundActive.
    EXPECT_EQ(foregroundActiveScene(), nullptr);
    app->windowScene()->setActivationState(ui::UISceneActivationState::foregroundActive);
    EXPECT_EQ(foregroundActiveScene(), app->windowScene());
}

}  // namespace
