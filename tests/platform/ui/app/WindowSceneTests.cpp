/*
 * Checks how screens, window scenes, windows and view controllers act on each other: traits and
 * insets flow from the screen to the windows, and showing, hiding or replacing a window's root
 * drives the controller's callbacks. Controllers write these callbacks to a shared journal, whose
 * order the tests compare. Time is manual in the scene tests, so layout and the end of an
 * appearance come only when a test runs the loop until idle. Tests that replace the main screen
 * change state shared by the whole process and put the default back at their end.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "AppTestSupport.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/NotificationCenter.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIStatusBarManager.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace ui;
using ui::testing::Journal;
using ui::testing::RecordingController;

// A scene on its own screen, without an application. The window is made but not shown, so each
// test decides when it appears. The scene is built from the screen, which must therefore stay
// declared before it.
struct SceneFixture : ::testing::Test {
    testsupport::ManualTime time;
    Journal journal;
    std::shared_ptr<UIScreen> screen = UIScreen::make();
    std::shared_ptr<UIWindowScene> scene = UIWindowScene::make(screen);
    std::shared_ptr<UIWindow> window = UIWindow::make();

    // All controllers of a test write to the same journal, so the entries of two of them show
    // their order relative to each other.
    std::shared_ptr<RecordingController> controller(const char* name) {
        return std::make_shared<RecordingController>(journal, name);
    }
    // Only the appearance callbacks, which are what these tests are about.
    Journal appearances() const {
        Journal only;
        for (const auto& entry : journal) {
            // Entries are dropped by a part of their text: A.viewWillLayoutSubviews and
            // A.traitCollectionDidChange go, while A.viewWillAppear stays.
            if (entry.find("Layout") == std::string::npos && entry.find("trait") == std::string::npos)
                only.push_back(entry);
        }
        return only;
    }
};

TEST(ScreenTest, TheMainScreenIsTheSimulatedPhoneAndCanBeReplaced) {
    auto main = UIScreen::main();
    EXPECT_EQ(main->bounds(), (CGRect{0, 0, 390, 844}));
    EXPECT_EQ(main->scale(), 3);
    // The native bounds are the points times the scale: 390 × 3 = 1170 and 844 × 3 = 2532.
    EXPECT_EQ(main->nativeBounds(), (CGRect{0, 0, 1170, 2532}));
    EXPECT_EQ(main->safeAreaInsets(), (UIEdgeInsets{47, 0, 34, 0}));
    EXPECT_EQ(main->displayCornerRadius(), 40);
    EXPECT_EQ(UIDevice::current().userInterfaceIdiom(), UIUserInterfaceIdiom::phone);

    UIScreenConfiguration tablet;
    tablet.size = {820, 1180};
    tablet.scale = 2;
    tablet.idiom = UIUserInterfaceIdiom::pad;
    tablet.systemVersion = "18.0";
    // The current device reports the model and system version of whichever screen is the main one,
    // so replacing the screen is enough to change them.
    UIScreen::setMain(UIScreen::make(tablet));
    EXPECT_EQ(UIScreen::main()->displayCornerRadius(), 56);
    EXPECT_EQ(UIDevice::current().model(), "iPad");
    EXPECT_EQ(UIDevice::current().systemVersion(), "18.0");
    // The major number decides: 26.1 and 27 reach 26, and 18.0 does not. A version that is empty
    // or has no number does not even reach 1.
    for (const auto& [version, major, atLeast] : {std::tuple{"26.1", 26, true},
                                                  {"27", 26, true},
                                                  {"18.0", 26, false},
                                                  {"", 1, false},
                                                  {"beta", 1, false}}) {
        tablet.systemVersion = version;
        UIScreen::setMain(UIScreen::make(tablet));
        EXPECT_EQ(UIDevice::current().isSystemVersionAtLeast(major), atLeast) << version;
    }
    // Null brings the default phone back. Without it, later tests in this process would run on the
    // tablet.
    UIScreen::setMain(nullptr);
    EXPECT_EQ(UIScreen::main()->bounds().size, (CGSize{390, 844}));
}

// A window no scene has shown yet, and a view in no window, take the device's idiom and size
// classes from the main screen, so that what they lay out on a pad is laid out as on a pad.
TEST(ScreenTest, NewWindowsAndLooseViewsTakeTheMainScreensIdiomAndSizeClasses) {
    struct Case {
        UIUserInterfaceIdiom idiom;
        CGSize size;
        UIUserInterfaceSizeClass horizontal, vertical;
    };
    // The size classes follow each side by its own measure: 820 points are regular as a width but
    // compact as a height, so turning the pad on its side changes its vertical class.
    for (const auto& c : {Case{UIUserInterfaceIdiom::phone,
                               {390, 844},
                               UIUserInterfaceSizeClass::compact,
                               UIUserInterfaceSizeClass::regular},
                          Case{UIUserInterfaceIdiom::pad,
                               {820, 1180},
                               UIUserInterfaceSizeClass::regular,
                               UIUserInterfaceSizeClass::regular},
                          Case{UIUserInterfaceIdiom::pad,
                               {1180, 820},
                               UIUserInterfaceSizeClass::regular,
                               UIUserInterfaceSizeClass::compact}}) {
        UIScreenConfiguration configuration;
        configuration.idiom = c.idiom;
        configuration.size = c.size;
        UIScreen::setMain(UIScreen::make(configuration));
        // The list holds copies of the traits, so they stay valid after the temporary window and
        // view are gone.
        for (const auto& traits : {UIWindow::make()->windowTraits(), UIView::make()->traitCollection()}) {
            EXPECT_EQ(traits.userInterfaceIdiom, c.idiom) << c.size.width;
            EXPECT_EQ(traits.horizontalSizeClass, c.horizontal) << c.size.width;
            EXPECT_EQ(traits.verticalSizeClass, c.vertical) << c.size.width;
            EXPECT_EQ(traits.userInterfaceStyle, UIUserInterfaceStyle::light);
        }
    }
    // Puts the default main screen back for the tests that follow.
    UIScreen::setMain(nullptr);
}

TEST(ScreenTest, SizeClassesFollowTheShapeAndResizingIsAnnounced) {
    struct Case {
        CGSize size;
        UIUserInterfaceSizeClass horizontal, vertical;
    };
    const std::vector<Case> cases{
        {{390, 844}, UIUserInterfaceSizeClass::compact, UIUserInterfaceSizeClass::regular},
        {{844, 390}, UIUserInterfaceSizeClass::regular, UIUserInterfaceSizeClass::compact},
        {{1024, 1366}, UIUserInterfaceSizeClass::regular, UIUserInterfaceSizeClass::regular},
    };
    auto screen = UIScreen::make();
    int announced = 0;
    // Counts announcements over all the cases: setting 390 by 844 leaves it at 0, 844 by 390 makes
    // it 1, and 1024 by 1366 makes it 2.
    auto observer = foundation::NotificationCenter::defaultCenter()->addObserver(
        UIScreen::modeDidChangeNotification, [&](const foundation::Notification&) { ++announced; });
    for (const auto& c : cases) {
        screen->setSize(c.size);
        const auto traits = screen->traitCollection();
        EXPECT_EQ(traits.horizontalSizeClass, c.horizontal) << c.size.width;
        EXPECT_EQ(traits.verticalSizeClass, c.vertical) << c.size.width;
        // A new size changes the classes but leaves the scale alone.
        EXPECT_EQ(traits.displayScale, 3);
    }
    screen->setSize({1024, 1366});
    EXPECT_EQ(announced, 2) << "the first case is the screen's own size, and the repeat changes nothing";
}

TEST_F(SceneFixture, AShownWindowFillsTheScreenWithItsTraitsAndInsetsAndBecomesKey) {
    scene->makeKeyAndVisible(window);
    EXPECT_EQ(window->frame(), screen->bounds());
    EXPECT_EQ(window->windowTraits(), screen->traitCollection());
    EXPECT_EQ(window->windowSafeAreaInsets(), screen->safeAreaInsets());
    EXPECT_EQ(scene->keyWindow(), window);
    EXPECT_TRUE(scene->isKeyWindow(*window));

    // A window that covers only the lower half keeps only the bottom inset.
    auto lower = UIWindow::make({0, 422, 390, 422});
    // The window spans 422 to 844. It starts below the 47 points of the top inset, so that one
    // becomes 0, and it reaches the bottom edge, so the 34 points there stay.
    scene->makeKeyAndVisible(lower);
    EXPECT_EQ(lower->windowSafeAreaInsets(), (UIEdgeInsets{0, 0, 34, 0}));
    EXPECT_FALSE(scene->isKeyWindow(*window));
}

TEST_F(SceneFixture, WindowsStackByLevelThenByTheOrderTheyWereShown) {
    auto alert = UIWindow::make();
    auto second = UIWindow::make();
    // The level is set before the window is shown, and it outweighs the order: alert is shown
    // first and still ends up in front.
    scene->setWindowLevel(alert, windowLevel::alert);
    scene->makeKeyAndVisible(alert);
    scene->makeKeyAndVisible(window);
    scene->makeKeyAndVisible(second);
    // The list runs from back to front. The other two share a level, so the one shown later stands
    // after the earlier one.
    EXPECT_EQ(scene->windows(), (std::vector{window, second, alert}));

    scene->setHidden(window, true);
    EXPECT_EQ(scene->visibleWindows(), (std::vector{second, alert}));
    scene->setHidden(window, false);
    EXPECT_EQ(scene->visibleWindows(), (std::vector{second, window, alert}))
        << "shown again: in front of its level";

    // This window was the last one made key, so removing it leaves the scene without a key window
    // until another is chosen.
    scene->removeWindow(second);
    EXPECT_EQ(scene->keyWindow(), alert) << "the frontmost visible window takes over as key";
}

TEST_F(SceneFixture, TheRootControllerLoadsOnceAndAppearsAfterLayout) {
    auto first = controller("A");
    scene->setRootViewController(window, first);
    // Setting the root loads its view and puts it in the window at once, even while the window is
    // hidden.
    EXPECT_EQ(appearances(), Journal{"A.viewDidLoad"}) << "a hidden window's root does not appear";
    EXPECT_EQ(first->view()->superview(), window);
    EXPECT_EQ(first->view()->frame(), window->bounds());

    scene->makeKeyAndVisible(window);
    // Showing the window announces the appearance right away. Layout and viewDidAppear wait until
    // the loop runs.
    EXPECT_EQ(appearances(), (Journal{"A.viewDidLoad", "A.viewWillAppear"}));
    time.runUntilIdle();
    // The whole journal is compared here, layout included, to show that viewDidAppear comes after
    // the first layout.
    EXPECT_EQ(journal, (Journal{"A.viewDidLoad", "A.viewWillAppear", "A.viewWillLayoutSubviews",
                                "A.viewDidLayoutSubviews", "A.viewDidAppear"}));
    EXPECT_EQ(scene->rootViewController(*window), first);
}

TEST_F(SceneFixture, ReplacingTheRootLetsOneDisappearAsTheOtherAppears) {
    auto first = controller("A");
    auto second = controller("B");
    scene->setRootViewController(window, first);
    scene->makeKeyAndVisible(window);
    time.runUntilIdle();
    journal.clear();

    scene->setRootViewController(window, second);
    time.runUntilIdle();
    // The old root is told first, before the new one even loads its view. The two closing
    // callbacks then come in the same order.
    EXPECT_EQ(appearances(), (Journal{"A.viewWillDisappear", "B.viewDidLoad", "B.viewWillAppear",
                                      "A.viewDidDisappear", "B.viewDidAppear"}));
    // Asking with viewIfLoaded cannot load a view by accident. The old controller still has its
    // view, which is merely out of the window.
    EXPECT_EQ(first->viewIfLoaded()->superview(), nullptr);

    journal.clear();
    scene->setHidden(window, true);
    // Both callbacks are there without running the loop, so hiding a window completes at once.
    EXPECT_EQ(appearances(), (Journal{"B.viewWillDisappear", "B.viewDidDisappear"}));
    scene->setHidden(window, true);
    // The journal was not cleared in between, so the count still holds the two entries of the
    // first hiding.
    EXPECT_EQ(appearances().size(), 2u) << "hiding a hidden window repeats nothing";
}

TEST_F(SceneFixture, AResizedScreenResizesFullScreenWindowsAndTellsTheirControllers) {
    auto root = controller("A");
    auto small = UIWindow::make({10, 10, 100, 100});
    scene->setRootViewController(window, root);
    scene->makeKeyAndVisible(window);
    scene->makeKeyAndVisible(small);
    time.runUntilIdle();
    journal.clear();

    // This has to be read before setSize, after which the screen gives the new bounds. The scene
    // is told the earlier ones.
    const auto old = screen->bounds();
    screen->setSize({844, 390});
    scene->screenDidChange(old);
    time.runUntilIdle();
    EXPECT_EQ(window->frame(), (CGRect{0, 0, 844, 390}));
    EXPECT_EQ(root->view()->frame(), (CGRect{0, 0, 844, 390}));
    // This window did not fill the old screen, so it keeps its frame.
    EXPECT_EQ(small->frame(), (CGRect{10, 10, 100, 100}));
    EXPECT_EQ(root->traitCollection().verticalSizeClass, UIUserInterfaceSizeClass::compact);
    // Other callbacks may be recorded as well, so the test looks for these two entries and leaves
    // their order open.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A.traitCollectionDidChange"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A.viewDidLayoutSubviews"), journal.end());
}

TEST_F(SceneFixture, TheStatusBarFollowsTheKeyWindowsRoot) {
    auto root = controller("A");
    scene->setRootViewController(window, root);
    scene->makeKeyAndVisible(window);
    // Held by reference, so the checks below see the manager's state as the root changes.
    const auto& bar = scene->statusBarManager();
    // The bar is as wide as the screen and as high as its top inset, 47 points.
    EXPECT_EQ(bar.statusBarFrame(), (CGRect{0, 0, 390, 47}));
    root->statusBarStyle = UIStatusBarStyle::lightContent;
    root->setNeedsStatusBarAppearanceUpdate();
    EXPECT_EQ(bar.statusBarStyle(), UIStatusBarStyle::lightContent);
    root->statusBarHidden = true;
    // No update call comes before this check, unlike for the style, yet the bar must already
    // report the root's new value and an empty frame.
    EXPECT_TRUE(bar.isStatusBarHidden());
    EXPECT_TRUE(bar.statusBarFrame().isEmpty());
}

TEST(ViewControllerTest, TheDefaultViewIsTheScreensSizeAndLoadsOnFirstAccess) {
    Journal journal;
    auto controller = std::make_shared<RecordingController>(journal, "A");
    EXPECT_FALSE(controller->isViewLoaded());
    EXPECT_EQ(controller->viewIfLoaded(), nullptr);
    const auto& view = controller->view();
    EXPECT_TRUE(controller->isViewLoaded());
    EXPECT_EQ(view->bounds().size, UIScreen::main()->bounds().size);
    (void)controller->view();
    // Two accesses to the view leave a single entry, so the second one did not load it again.
    EXPECT_EQ(journal, Journal{"A.viewDidLoad"});

    // Appearing needs the view; an end without a begin does nothing.
    auto fresh = std::make_shared<RecordingController>(journal, "B");
    // Nothing has begun, so this must record nothing. The first begin then loads the view and
    // announces the appearance, and the repeated begin adds no second entry before the end closes
    // the transition.
    fresh->endAppearanceTransition();
    fresh->beginAppearanceTransition(true, true);
    fresh->beginAppearanceTransition(true, true);
    fresh->endAppearanceTransition();
    EXPECT_EQ(journal, (Journal{"A.viewDidLoad", "B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear"}));
}

TEST(ViewControllerTest, ALoadViewThatInstallsNothingIsAProgrammingError) {
    // Overrides loadView without setting a view, so the controller still has none when the access
    // to view needs one.
    struct Empty : UIViewController {
        void loadView() override {}
    };
    auto controller = std::make_shared<Empty>();
    // While this object lives, a fatal error is raised as an exception that the test can catch, so
    // the process goes on.
    foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW((void)controller->view(), foundation::FatalErrorRaised);
}

}  // namespace
