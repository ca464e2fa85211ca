/*
 * Drives a navigation controller through pushes, pops, edge swipes and changes of the whole stack,
 * and checks the bar, the status bar and the transition coordinator along the way. Most tests
 * start from a window showing a stack with A at its root, often push B, act, let time run, and
 * then compare the journal, the stack and the view tree. The recorders share one journal, so
 * clearing it marks where the step under test begins. An animated change finishes only as time
 * runs, so checks made before that see the transition under way.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NavigationTestSupport.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/UserDefaults.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIStatusBarManager.hpp"

namespace {

using namespace ui;
using navtest::Journal;

// The order of the members matters: navigation is built from a, so a has to be declared before it.
// The constructor then puts the stack on screen.
struct Stack : navtest::WindowFixture {
    std::shared_ptr<navtest::Recorder> a = recorder("A");
    std::shared_ptr<navtest::Recorder> b = recorder("B");
    std::shared_ptr<UINavigationController> navigation = UINavigationController::make(a);

    Stack() { show(navigation); }
    // Gives how far a screen's centre is from the middle of the 390 wide window: 0 at rest, and
    // 585 - 195 = 390 when it is just off the right edge. It reads the presentation layer because
    // the model layer does not show the values of a running animation. The view must already be
    // loaded.
    CGFloat x(const UIViewController& c) const {
        return c.viewIfLoaded()->layer()->presentation()->position().x - 195;
    }
    // Clears the journal after settling, so a test sees just what happens after B is in place.
    void pushB() {
        navigation->pushViewController(b, false);
        settle();
        journal.clear();
    }
};

struct NavigationTest : ::testing::Test, Stack {};

TEST_F(NavigationTest, AnAnimatedPushSlidesOverTheScreenBelowThenSettles) {
    navigation->pushViewController(b, true);
    // The stack and the parent link change at once, before any time has run. What waits for the
    // end of the slide is the did callbacks and the removal of the covered view.
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{a, b}));
    EXPECT_EQ(navigation->topViewController(), b);
    EXPECT_EQ(b->navigationController(), navigation);
    EXPECT_EQ(journal, (Journal{"B.willMoveToParent", "A.willDisappear", "B.willAppear"}));
    EXPECT_TRUE(navigation->isTransitioning());

    run(UINavigationController::transitionDuration / 2);
    EXPECT_GT(x(*b), 0) << "the new screen is still coming in from the right";
    EXPECT_LT(x(*b), 390);
    EXPECT_LT(x(*a), 0) << "the screen below moves a little to the left";
    // The screen below shifts left by at most parallax times the width, and the bound allows one
    // more point of slack.
    EXPECT_GT(x(*a), -390 * UINavigationController::parallax - 1);

    run(1);
    EXPECT_EQ(journal, (Journal{"B.willMoveToParent", "A.willDisappear", "B.willAppear", "A.didDisappear",
                                "B.didAppear", "B.didMoveToParent"}));
    EXPECT_FALSE(navigation->isTransitioning());
    EXPECT_EQ(b->viewIfLoaded()->frame(), navigation->view()->bounds());
    EXPECT_EQ(a->viewIfLoaded()->superview(), nullptr) << "the covered screen leaves the view tree";
    EXPECT_EQ(navigation->navigationBar()->backButtonTitle(), "A");
}

TEST(NavigationPopTest, PoppingByCallOrByTheBackButtonReturnsToTheScreenBelow) {
    struct Case {
        const char* name;
        std::function<void(Stack&)> pop;
    };
    // The two calls also check what they return: popViewController gives the controller removed,
    // popToRootViewController a list of them. The back button goes through a real touch, so it
    // covers hit testing as well.
    const std::vector<Case> cases{
        {"popViewController", [](Stack& s) { EXPECT_EQ(s.navigation->popViewController(true), s.b); }},
        {"the back button",
         [](Stack& s) { s.touches.tap(s.centreInWindow(*s.navigation->navigationBar()->backButton())); }},
        {"popToRootViewController",
         [](Stack& s) {
             EXPECT_EQ(s.navigation->popToRootViewController(true),
                       (std::vector<std::shared_ptr<UIViewController>>{s.b}));
         }},
    };
    for (const auto& c : cases) {
        Stack s;
        s.pushB();
        c.pop(s);
        s.run(1);
        // The move out of the stack encloses the appearance callbacks: B hears willMoveToNil
        // first, and didMoveToNil after both screens have finished.
        EXPECT_EQ(s.journal, (Journal{"B.willMoveToNil", "B.willDisappear", "A.willAppear", "B.didDisappear",
                                      "A.didAppear", "B.didMoveToNil"}))
            << c.name;
        EXPECT_EQ(s.navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{s.a}))
            << c.name;
        EXPECT_EQ(s.b->parent(), nullptr) << c.name;
        EXPECT_EQ(s.navigation->navigationBar()->backButton(), nullptr) << c.name;
    }
}

TEST_F(NavigationTest, PoppingTheRootOrToAStrangerChangesNothing) {
    EXPECT_EQ(navigation->popViewController(true), nullptr);
    EXPECT_TRUE(navigation->popToViewController(recorder("X"), true).empty());
    EXPECT_TRUE(navigation->popToRootViewController(true).empty());
    // Lets time pass before looking at the journal, so that a callback sent late would be caught
    // too.
    settle();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(NavigationTest, PushingTheSameControllerTwiceIsAProgrammingError) {
    foundation::ScopedFatalErrorCapture capture;
    // A repeat in a push is fatal, whereas setViewControllers drops repeats quietly. The capture
    // above lets the fatal error surface as an exception.
    EXPECT_THROW(navigation->pushViewController(a, false), foundation::FatalErrorRaised);
}

TEST_F(NavigationTest, APushAskedForDuringATransitionWaitsForItsEnd) {
    auto c = recorder("C");
    navigation->pushViewController(b, true);
    navigation->pushViewController(c, true);
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "the second push waits";
    // Long enough for two slides one after the other, since the second starts when the first has
    // ended.
    run(2);
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{a, b, c}));
    EXPECT_EQ(c->appearance(), UIViewController::Appearance::appeared);
    EXPECT_EQ(b->appearance(), UIViewController::Appearance::disappeared);
}

TEST_F(NavigationTest, SettingTheStackKeepsWhatStaysAndReleasesTheRest) {
    auto c = recorder("C");
    pushB();
    navigation->setViewControllers({a, c}, false);
    settle();
    // A is covered both before and after, so it has no entry. The change runs as one transition
    // from B to C: both moves are announced, the screens swap, and then both moves are completed.
    EXPECT_EQ(journal, (Journal{"B.willMoveToNil", "C.willMoveToParent", "B.willDisappear", "C.willAppear",
                                "B.didDisappear", "C.didAppear", "B.didMoveToNil", "C.didMoveToParent"}));
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{a, c}));
    EXPECT_EQ(b->parent(), nullptr);

    // Nulls, repeats and the controller itself are dropped.
    navigation->setViewControllers({c, nullptr, c, navigation}, false);
    // The list is right as soon as the call returns, without settling. Of the four entries only
    // the first c remains, so A is released as well.
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{c}));
    EXPECT_EQ(a->parent(), nullptr);
}

// The edge swipe pops when it ends past half way or fast, and otherwise puts everything back,
// with the appearance callbacks of either outcome.
TEST(NavigationSwipeTest, TheEdgeSwipeCompletesOrCancels) {
    struct Case {
        const char* name;
        CGFloat to;
        double duration;
        bool pops;
    };
    // Half the width is 195. The first drag covers 260 - 4 = 256 points and pops by distance. The
    // second covers 116 points in a second, too short and too slow. The third covers just 126
    // points but takes 0.08 seconds, about 1575 points a second, and pops by speed.
    const std::vector<Case> cases{
        {"slowly past half way", 260, 1.0, true},
        {"slowly short of half way", 120, 1.0, false},
        {"a quick flick", 130, 0.08, true},
    };
    for (const auto& c : cases) {
        Stack s;
        s.pushB();
        s.touches.drag({4, 400}, {c.to, 400}, c.duration, 12);
        s.run(1);
        if (c.pops) {
            EXPECT_EQ(s.journal, (Journal{"B.willMoveToNil", "B.willDisappear", "A.willAppear",
                                          "B.didDisappear", "A.didAppear", "B.didMoveToNil"}))
                << c.name;
            EXPECT_EQ(s.navigation->topViewController(), s.a) << c.name;
        } else {
            // Cancelling turns the callbacks round before either screen has finished: B gets a new
            // willAppear and A a willDisappear, and the did callbacks follow that second pair. B
            // ends with didMoveToParent, which answers the willMoveToNil sent at the start.
            EXPECT_EQ(s.journal,
                      (Journal{"B.willMoveToNil", "B.willDisappear", "A.willAppear", "B.willAppear",
                               "A.willDisappear", "B.didAppear", "A.didDisappear", "B.didMoveToParent"}))
                << c.name;
            EXPECT_EQ(s.navigation->viewControllers(),
                      (std::vector<std::shared_ptr<UIViewController>>{s.a, s.b}))
                << c.name;
            // A cancelled swipe must leave no trace: B fills the view again, A is out of the view
            // tree, and the bar is back to B's items.
            EXPECT_EQ(s.b->viewIfLoaded()->frame(), s.navigation->view()->bounds()) << c.name;
            EXPECT_EQ(s.a->viewIfLoaded()->superview(), nullptr) << c.name;
            EXPECT_EQ(s.navigation->navigationBar()->backButtonTitle(), "A") << c.name;
        }
        EXPECT_FALSE(s.navigation->isTransitioning()) << c.name;
    }
}

TEST_F(NavigationTest, TheEdgeSwipeDoesNothingAtTheRootOrWhenDisabled) {
    // The drag covers 296 points, far enough to pop if there were a screen below.
    touches.drag({4, 400}, {300, 400}, 0.5, 10);
    run(1);
    EXPECT_TRUE(journal.empty());

    pushB();
    // B now has A below it, so the disabled recognizer is what stops the same drag from popping.
    navigation->interactivePopGestureRecognizer()->setEnabled(false);
    touches.drag({4, 400}, {300, 400}, 0.5, 10);
    run(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(navigation->topViewController(), b);
}

TEST_F(NavigationTest, TheBarAddsToTheScreensSafeAreaUnlessHidden) {
    const auto bar = navigation->navigationBar();
    EXPECT_EQ(UINavigationBar::height(), UINavigationBar::glassHeight)
        << "the simulated system is version 26";
    EXPECT_EQ(bar->frame(), (CGRect{0, 47, 390, UINavigationBar::height()}));
    // The bar's height is added to the 47 points inherited from the window. The screen's frame
    // stays full size, so content learns about the bar from its safe area and not from its frame.
    EXPECT_EQ(a->view()->safeAreaInsets(), (UIEdgeInsets{47 + UINavigationBar::height(), 0, 34, 0}));
    EXPECT_EQ(a->view()->frame(), (CGRect{0, 0, 390, 844})) << "the screen lies under the bar";

    navigation->setNavigationBarHidden(true, true);
    run(1);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    // A hidden bar ends at or above the top edge of the window, and its share of the inset goes
    // with it.
    EXPECT_LE(bar->frame().maxY(), 0);
    EXPECT_EQ(a->view()->safeAreaInsets(), (UIEdgeInsets{47, 0, 34, 0}));
}

TEST(NavigationBarTest, TheBarShowsTheTopItemAndTheBackTitleRules) {
    struct Case {
        const char* name;
        // Receives the items of A and B in that order. The back title comes from the item below,
        // so the cases leave the top one alone.
        std::function<void(UINavigationItem& below, UINavigationItem& top)> configure;
        std::string back;
    };
    const std::vector<Case> cases{
        {"the title of the screen below", [](UINavigationItem&, UINavigationItem&) {}, "A"},
        {"a long title becomes Back",
         [](UINavigationItem& below, UINavigationItem&) { below.setTitle("A title far too long to fit"); },
         "Back"},
        {"the back title given below",
         [](UINavigationItem& below, UINavigationItem&) { below.setBackButtonTitle(""); }, ""},
        {"a back item below",
         [](UINavigationItem& below, UINavigationItem&) {
             below.setBackBarButtonItem(UIBarButtonItem::make("Close", UIBarButtonItemStyle::plain, nullptr));
         },
         "Close"},
    };
    for (const auto& c : cases) {
        Stack s;
        s.pushB();
        // The items change after the push has ended, so the bar has to pick up changes to screens
        // already in the stack.
        c.configure(s.a->navigationItem(), s.b->navigationItem());
        s.settle();
        const auto& bar = s.navigation->navigationBar();
        ASSERT_NE(bar->backButton(), nullptr) << c.name;
        EXPECT_EQ(bar->backButtonTitle(), c.back) << c.name;
        EXPECT_EQ(bar->titleLabel()->text(), "B") << c.name;
    }

    // Hiding the back button, and a right item that runs its action when tapped.
    Stack s;
    s.pushB();
    int taps = 0;
    auto item = UIBarButtonItem::make(UIBarButtonSystemItem::close, [&](UIBarButtonItem&) { ++taps; });
    s.b->navigationItem().setRightBarButtonItem(item);
    // Hiding the button affects the bar alone; B still has A below it in the stack.
    s.b->navigationItem().setHidesBackButton(true);
    s.settle();
    const auto& bar = s.navigation->navigationBar();
    EXPECT_EQ(bar->backButton(), nullptr);
    auto button = bar->viewForItem(*item);
    ASSERT_NE(button, nullptr);
    EXPECT_GT(button->frame().minX(), 195) << "on the trailing side";
    s.touches.tap(s.centreInWindow(*button));
    EXPECT_EQ(taps, 1);
    item->setEnabled(false);
    s.settle();
    // The item's view is looked up again after the change, so the test does not depend on the bar
    // keeping the same view.
    s.touches.tap(s.centreInWindow(*bar->viewForItem(*item)));
    EXPECT_EQ(taps, 1) << "a disabled item does nothing";
}

// The platform's own words follow the language the app's texts use, and stay English where the
// language is English.
TEST(NavigationBarTest, StockWordsFollowTheAppsLanguage) {
    struct Case {
        const char* language;
        const char* back;
        const char* cancel;
    };
    for (const Case c : {Case{"en", "Back", "Cancel"}, Case{"de", "Zurück", "Abbrechen"},
                         Case{"ja", "戻る", "キャンセル"}}) {
        // The language is set before the stack and its bar are built.
        foundation::UserDefaults::standard()->set("AppleLanguages",
                                                  foundation::PropertyList::Array{c.language});
        Stack s;
        s.pushB();
        // A title this long makes the bar fall back to its stock word, which is the text being
        // checked.
        s.a->navigationItem().setTitle("A title far too long to fit");
        s.settle();
        EXPECT_EQ(s.navigation->navigationBar()->backButtonTitle(), c.back) << c.language;
        EXPECT_EQ(UIBarButtonItem::make(UIBarButtonSystemItem::cancel, nullptr)->title(), c.cancel)
            << c.language;
    }
    // The standard defaults are shared by the whole process, so the key is removed to keep the
    // last language from reaching other tests.
    foundation::UserDefaults::standard()->removeObject("AppleLanguages");
}

TEST_F(NavigationTest, ShowPushesInsideAStackAndPresentsOutsideOne) {
    a->show(b);
    run(1);
    EXPECT_EQ(navigation->topViewController(), b);
    auto c = recorder("C");
    // Asking the navigation controller itself pushes too, just like asking a screen inside it.
    navigation->show(c);
    run(1);
    EXPECT_EQ(navigation->topViewController(), c);
}

TEST(ShowTest, OutsideAStackShowPresents) {
    // There is no navigation controller around the root here, so show has no stack to push onto
    // and presents instead.
    navtest::WindowFixture plain;
    auto root = plain.recorder("Root");
    auto shown = plain.recorder("Shown");
    plain.show(root);
    root->show(shown);
    plain.run(1);
    EXPECT_EQ(root->presentedViewController(), shown);
}

TEST_F(NavigationTest, TheStatusBarFollowsTheTopScreen) {
    // The style is set before B is shown, and the status bar keeps A's style until B is on top.
    b->style = UIStatusBarStyle::lightContent;
    EXPECT_EQ(scene->statusBarManager().statusBarStyle(), UIStatusBarStyle::defaultStyle);
    pushB();
    EXPECT_EQ(scene->statusBarManager().statusBarStyle(), UIStatusBarStyle::lightContent);
}

// A bar that does not take touches on its empty parts. The normal search runs first, and a hit on
// the bar itself becomes null, while a hit on a view inside it is passed on unchanged.
class PassThroughBar : public UINavigationBar {
public:
    std::shared_ptr<UIView> hitTest(CGPoint point) override {
        auto hit = UINavigationBar::hitTest(point);
        return hit.get() == this ? nullptr : hit;
    }
};

TEST(NavigationBarClassTest, TheBarClassIsTheCallersAndDelegateHearsEachShow) {
    struct Watcher : UINavigationControllerDelegate {
        Journal seen;
        void willShow(UINavigationController&, UIViewController& c, bool animated) override {
            seen.push_back("will " + c.title + (animated ? " animated" : ""));
        }
        void didShow(UINavigationController&, UIViewController& c, bool) override {
            seen.push_back("did " + c.title);
        }
    };
    navtest::WindowFixture f;
    auto navigation = UINavigationController::makeWithNavigationBarClass<PassThroughBar>();
    auto watcher = std::make_shared<Watcher>();
    navigation->delegate = watcher;
    EXPECT_NE(dynamic_cast<PassThroughBar*>(navigation->navigationBar().get()), nullptr);
    navigation->setViewControllers({f.recorder("A")});
    f.show(navigation);
    navigation->pushViewController(f.recorder("B"), true);
    f.run(1);
    // Setting the stack before the window shows it gives one pair for A, not one for each step,
    // and that pair is not animated.
    EXPECT_EQ(watcher->seen, (Journal{"will A", "did A", "will B animated", "did B"}));

    // The subclass lets touches between the items through, and keeps those on them.
    const auto& bar = navigation->navigationBar();
    EXPECT_EQ(bar->hitTest({300, 22}), nullptr);
    const auto back = bar->backButton();
    // hitTest takes a point in the bar's own coordinates, so the centre of the back button is
    // converted from the button's.
    const CGPoint onBack = back->convert(CGPoint{back->bounds().midX(), back->bounds().midY()}, bar.get());
    auto hit = bar->hitTest(onBack);
    ASSERT_NE(hit, nullptr);
    // The deepest view under the point is returned, which may be a view inside the button.
    EXPECT_TRUE(hit == back || hit->isDescendant(*back));
}

}  // namespace

namespace {

// Supplies an animator for each transition and records the operation it was asked about. The
// animator takes the value of completes when it is made, so a change affects the next transition.
struct FadingDelegate : UINavigationControllerDelegate {
    bool completes = true;
    std::vector<UINavigationControllerOperation> asked;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationController(
        UINavigationController&, UINavigationControllerOperation operation, UIViewController&,
        UIViewController&) override {
        asked.push_back(operation);
        return std::make_shared<navtest::FadeAnimator>(completes);
    }
};

TEST_F(NavigationTest, TheDelegatesAnimatorRunsPushesAndPopsAndMayCancelThem) {
    auto fading = std::make_shared<FadingDelegate>();
    navigation->delegate = fading;
    navigation->pushViewController(b, true);
    run(0.1);
    // The slide would still have B to the right of its place at this point, so 0 shows that the
    // built-in animation is not running.
    EXPECT_EQ(x(*b), 0) << "no slide: the animator fades instead";
    run(1);
    EXPECT_EQ(navigation->topViewController(), b);
    EXPECT_EQ(b->appearance(), UIViewController::Appearance::appeared);
    navigation->popViewController(true);
    run(1);
    EXPECT_EQ(navigation->topViewController(), a);
    EXPECT_EQ(fading->asked,
              (std::vector{UINavigationControllerOperation::push, UINavigationControllerOperation::pop}));

    // An animator that gives up leaves the stack as it was, with the callbacks undone.
    fading->completes = false;
    journal.clear();
    navigation->pushViewController(b, true);
    run(1);
    // The push had already added B to the stack, so giving up has to take it out again, clear its
    // parent and bring A back to appeared.
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{a}));
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(a->appearance(), UIViewController::Appearance::appeared);
    EXPECT_EQ(b->appearance(), UIViewController::Appearance::disappeared);
    // A's view has to be directly in the navigation view again, and B's has to be out of it.
    EXPECT_EQ(a->viewIfLoaded()->superview(), navigation->view());
    EXPECT_EQ(b->viewIfLoaded()->superview(), nullptr);
}

}  // namespace

#include "ui/UIAlertController.hpp"
#include "ui/UIApplication.hpp"

namespace {

TEST(BarButtonMenuTest, AButtonWithAMenuShowsItsActionsAndRunsTheChosenOne) {
    // Declared first so that it is destroyed last, after the application, window and controllers
    // made below.
    testsupport::ManualTime time;
    auto app =
        std::make_shared<UIApplication>(UIScreen::main(), [](const foundation::URL&) { return false; });
    UIApplication::setShared(app);
    auto window = UIWindow::make(UIScreen::main()->bounds());
    auto screen = UIViewController::make();
    auto navigation = UINavigationController::make(screen);
    app->windowScene()->setRootViewController(window, navigation);
    app->windowScene()->makeKeyAndVisible(window);
    std::vector<std::string> chosen;
    auto item = UIBarButtonItem::make(UIBarButtonSystemItem::add,
                                      [&](UIBarButtonItem&) { chosen.push_back("action"); });
    item->menu = UIMenu::make("Sort", {UIAction::make("By name", std::nullopt, "name",
                                                      [&](UIAction&) { chosen.push_back("name"); }),
                                       UIAction::make("By length", std::nullopt, "length",
                                                      [&](UIAction&) { chosen.push_back("length"); })});
    screen->navigationItem().setRightBarButtonItem(item);
    time.run(foundation::seconds(1));
    // Gives the button its final frame before its position is read for the tap.
    window->layoutIfNeeded();

    TouchDriver touches(window);
    auto button = navigation->navigationBar()->viewForItem(*item);
    ASSERT_NE(button, nullptr);
    // Converting to a null view gives window coordinates, which the tap uses.
    const CGRect frame = button->convert(button->bounds(), nullptr);
    touches.tap({frame.midX(), frame.midY()});
    time.run(foundation::seconds(1));
    auto sheet = std::dynamic_pointer_cast<UIAlertController>(navigation->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title, "Sort");
    // Two actions come from the menu, in its order, and the sheet adds the third itself.
    ASSERT_EQ(sheet->actions().size(), 3u);
    EXPECT_EQ(sheet->actions()[1]->title(), "By length");
    sheet->selectAction(sheet->actions()[1]);
    time.run(foundation::seconds(1));
    EXPECT_EQ(chosen, (std::vector<std::string>{"length"})) << "the menu replaces the item's own action";
    // The shared application is global, so it is taken away again before other tests run.
    UIApplication::setShared(nullptr);
}

}  // namespace

namespace {

TEST_F(NavigationTest, AFullScreenPresentationDecidesTheStatusBarUntilDismissed) {
    struct Case {
        UIModalPresentationStyle style;
        UIStatusBarStyle expected;
    };
    // The two full screen styles hand the status bar to the modal. A page sheet does not, so the
    // style stays that of the screen behind it.
    const std::vector<Case> cases{
        {UIModalPresentationStyle::fullScreen, UIStatusBarStyle::lightContent},
        {UIModalPresentationStyle::overFullScreen, UIStatusBarStyle::lightContent},
        {UIModalPresentationStyle::pageSheet, UIStatusBarStyle::defaultStyle},
    };
    for (const auto& c : cases) {
        auto modal = recorder("Modal");
        modal->style = UIStatusBarStyle::lightContent;
        modal->modalPresentationStyle = c.style;
        navigation->present(modal, false);
        run(1);
        EXPECT_EQ(scene->statusBarManager().statusBarStyle(), c.expected);
        // The cases share one fixture, so each modal is dismissed and the default style confirmed
        // before the next is presented.
        navigation->dismiss(false);
        run(1);
        EXPECT_EQ(scene->statusBarManager().statusBarStyle(), UIStatusBarStyle::defaultStyle);
    }
}

}  // namespace

#include "ui/UIViewControllerTransitionCoordinator.hpp"

namespace {

// Animates its own view alongside the push that shows it, as screens do from viewWillAppear.
class AlongsideScreen : public UIViewController {
public:
    // Keeps a reference, so the journal has to outlive the screen. The fixture's own journal is
    // passed in, which puts these entries in order with those of A.
    explicit AlongsideScreen(Journal& journal) : journal_(journal) {}
    void viewWillAppear(bool) override {
        // A coordinator exists only while a transition is under way, so it is asked for here, and
        // a missing one is recorded instead of used.
        auto coordinator = transitionCoordinator();
        if (!coordinator) {
            journal_.push_back("no coordinator");
            return;
        }
        journal_.push_back(coordinator->isAnimated() ? "animated coordinator" : "coordinator");
        // The first function sets the values to animate to, and the second runs when the
        // transition ends, whether completed or cancelled. Both use this, so the screen must live
        // until then.
        coordinator->animateAlongsideTransition(
            [this](const auto&) { view()->setAlpha(0.5); },
            [this](const auto& context) {
                journal_.push_back(context.isCancelled() ? "cancelled" : "alongside done");
            });
    }
    void viewDidAppear(bool) override { journal_.push_back("didAppear"); }

private:
    Journal& journal_;
};

TEST_F(NavigationTest, ScreensSeeTheTransitionCoordinatorOfAnAnimatedPush) {
    auto screen = std::make_shared<AlongsideScreen>(journal);
    navigation->pushViewController(screen, true);
    // The screen and its navigation controller give the same coordinator, so work can be attached
    // through either.
    EXPECT_EQ(screen->transitionCoordinator(), navigation->transitionCoordinator());
    run(1);
    // The function given for the end of the transition runs before the did callbacks of both
    // screens.
    EXPECT_EQ(journal, (Journal{"A.willDisappear", "animated coordinator", "alongside done", "A.didDisappear",
                                "didAppear"}));
    // The value set alongside the push stays after the animation is over.
    EXPECT_EQ(screen->view()->alpha(), 0.5);
    EXPECT_EQ(navigation->transitionCoordinator(), nullptr) << "gone once the push has ended";
}

}  // namespace

namespace {

TEST(NavigationSwipeFollowTest, TheScreenFollowsTheFingerUnderAnInteractiveCoordinator) {
    Stack s;
    s.pushB();
    const auto finger = s.touches.down({4, 400});
    for (CGFloat x : {30.0, 80.0, 130.0, 180.0}) {
        s.touches.move(finger, {x, 400});
        s.touches.wait(0.02);
    }
    s.window->layoutIfNeeded();
    // The finger has gone from 4 to 180, so the screen should be about 176 points to the right,
    // within 15.
    EXPECT_NEAR(s.x(*s.b), 176, 15) << "the top screen sits under the finger";
    EXPECT_LT(s.x(*s.a), 0);
    auto coordinator = s.b->transitionCoordinator();
    ASSERT_NE(coordinator, nullptr);
    EXPECT_TRUE(coordinator->isInteractive());
    // The finger rests before it lifts, so it lets go slowly.
    for (int i = 0; i < 3; ++i) {
        // The moves above went 50 points in 0.02 seconds, or 2500 points a second, which would
        // count as a flick. Repeating the same position for 0.3 seconds brings the speed down, so
        // distance decides: 176 is less than 195.
        s.touches.wait(0.1);
        s.touches.move(finger, {180, 400});
    }
    s.touches.up(finger, {180, 400});
    s.run(1);
    EXPECT_EQ(s.navigation->topViewController(), s.b)
        << "let go short of half way, slowly: the pop is cancelled";
    // The screen is back at rest, and the coordinator has gone with the cancelled transition.
    EXPECT_EQ(s.x(*s.b), 0);
    EXPECT_EQ(s.b->transitionCoordinator(), nullptr);
}

}  // namespace
