/*
 * Presents alerts and action sheets on a simulated phone and checks their order of buttons,
 * layout, answers to taps and keys, and looks. alert() builds a controller whose actions write
 * their own names to the journal, show() presents it and discards the entries made so far, and
 * take() then returns what the action under test wrote. Time moves only when a test runs the
 * clock, so a tap or a dismissal has to be followed by time.run() before its effect is checked.
 * Most cases end by dismissing what is shown, so that root can present again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "PresentationTestSupport.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UIAlertController.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIKeyboard.hpp"
#include "ui/UISheetPresentationController.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace presentationtest;

struct AlertTest : ::testing::Test, PresentationFixture {
    // Makes the controller without presenting it, so a test can still disable an action or choose
    // a preferred one.
    std::shared_ptr<UIAlertController> alert(UIAlertControllerStyle style,
                                             std::vector<std::pair<std::string, UIAlertActionStyle>> actions,
                                             std::string title = "Delete the download?",
                                             std::string message = "It will no longer play offline.") {
        auto controller = UIAlertController::make(std::move(title), std::move(message), style);
        for (auto& [name, actionStyle] : actions) {
            // The controller owns its actions and they own their handlers, so a strong pointer
            // here would be a cycle that never frees the alert.
            std::weak_ptr<UIAlertController> weak = controller;
            controller->addAction(
                UIAlertAction::make(name, actionStyle, [this, weak, name = name](UIAlertAction&) {
                    // The handler runs once the alert is gone.
                    auto shown = weak.lock();
                    // The suffix appears only if the alert is still presented when the handler
                    // runs. Comparing the journal with the bare name therefore checks the order of
                    // dismissal and handler as well.
                    journal.push_back(name +
                                      (shown && shown->presentingViewController() ? " (still shown)" : ""));
                }));
        }
        return controller;
    }
    // Waits out the presentation and then empties the journal, so the next take() holds only what
    // happened afterwards.
    void show(const std::shared_ptr<UIViewController>& controller) {
        root->present(controller, true);
        time.run(1s);
        take();
    }
    // The centre in window coordinates, where the touches are placed.
    CGPoint centerOf(const UIView& view) {
        const CGRect frame = view.convert(view.bounds(), nullptr);
        return {frame.midX(), frame.midY()};
    }
};

TEST_F(AlertTest, ATapOnAnActionDismissesTheAlertThenRunsItsHandler) {
    using S = UIAlertActionStyle;
    // Two styles and three buttons make six runs, each with a new controller.
    for (auto style : {UIAlertControllerStyle::alert, UIAlertControllerStyle::actionSheet}) {
        for (const char* tapped : {"Keep", "Delete", "Cancel"}) {
            SCOPED_TRACE(std::string(tapped) +
                         (style == UIAlertControllerStyle::alert ? " in an alert" : " in a sheet"));
            auto shown =
                alert(style, {{"Keep", S::defaultStyle}, {"Delete", S::destructive}, {"Cancel", S::cancel}});
            show(shown);
            // The result is dereferenced without a check, so the tapped title has to be one of the
            // three actions above.
            auto action = *std::find_if(shown->actions().begin(), shown->actions().end(),
                                        [&](const auto& a) { return a->title() == tapped; });
            fingers.tap(centerOf(*shown->buttonFor(*action)));
            time.run(1s);
            // Exactly one entry without a suffix: only the tapped action ran, and it ran after the
            // alert had gone.
            EXPECT_EQ(take(), Journal{tapped});
            EXPECT_EQ(root->presentedViewController(), nullptr);
        }
    }
}

TEST_F(AlertTest, ADisabledActionIgnoresTaps) {
    auto shown = alert(UIAlertControllerStyle::alert, {{"Save", UIAlertActionStyle::defaultStyle}});
    shown->actions().front()->isEnabled = false;
    show(shown);
    fingers.tap(centerOf(*shown->buttonFor(*shown->actions().front())));
    time.run(1s);
    EXPECT_EQ(take(), Journal{});
    // A disabled action neither runs its handler nor closes the alert.
    EXPECT_EQ(root->presentedViewController(), shown);
}

TEST_F(AlertTest, ATapWhileTheAlertIsStillComingIsIgnoredNotLost) {
    auto shown = alert(UIAlertControllerStyle::alert, {{"OK", UIAlertActionStyle::defaultStyle}});
    root->present(shown, true);
    // Stops part of the way through the presentation, which show() would have run to its end.
    time.run(100ms);
    // Calls the selection directly, so the result does not depend on where the moving button
    // happens to be.
    shown->selectAction(shown->actions().front());
    time.run(1s);
    EXPECT_EQ(take(), Journal{});
    EXPECT_EQ(root->presentedViewController(), shown);
    // Once it is up, the alert still answers.
    fingers.tap(centerOf(*shown->buttonFor(*shown->actions().front())));
    time.run(1s);
    EXPECT_EQ(take(), Journal{"OK"});
}

TEST_F(AlertTest, ActionsAreShownInThePlatformsOrder) {
    using S = UIAlertActionStyle;
    struct Case {
        const char* name;
        UIAlertControllerStyle style;
        std::vector<std::pair<std::string, S>> actions;
        std::vector<std::string> shown;
    };
    // Cancel moves to the front only when two buttons share a row; with three actions, or in an
    // action sheet, it goes last. The other actions keep the order in which they were added.
    const Case cases[] = {
        {"two side by side: cancel first",
         UIAlertControllerStyle::alert,
         {{"OK", S::defaultStyle}, {"Cancel", S::cancel}},
         {"Cancel", "OK"}},
        {"a stack: cancel last",
         UIAlertControllerStyle::alert,
         {{"A", S::defaultStyle}, {"Cancel", S::cancel}, {"B", S::destructive}},
         {"A", "B", "Cancel"}},
        {"an action sheet: cancel last",
         UIAlertControllerStyle::actionSheet,
         {{"Cancel", S::cancel}, {"Delete", S::destructive}, {"Share", S::defaultStyle}},
         {"Delete", "Share", "Cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order can be read without presenting the controller.
        auto controller = alert(c.style, c.actions);
        std::vector<std::string> titles;
        for (const auto& action : controller->displayedActions()) titles.push_back(action->title());
        EXPECT_EQ(titles, c.shown);
    }
}

TEST_F(AlertTest, TheLayoutPlacesThePanelsWhereThePlatformDoes) {
    using S = UIAlertActionStyle;
    auto centered = alert(UIAlertControllerStyle::alert, {{"OK", S::defaultStyle}, {"Cancel", S::cancel}});
    show(centered);
    const CGRect panel = centered->panelView()->frame();
    EXPECT_EQ(panel.size.width, UIAlertController::alertWidth);
    // The panel is centred on the 390 by 844 screen: half of each is 195 and 422.
    EXPECT_NEAR(panel.midX(), 195, 1);
    EXPECT_NEAR(panel.midY(), 422, 1);
    // Converts to the panel's own coordinates, so that a button's bottom edge can be compared with
    // the panel's height.
    auto inPanel = [&](const std::shared_ptr<UIAlertAction>& action) {
        auto button = centered->buttonFor(*action);
        return button->convert(button->bounds(), centered->panelView().get());
    };
    // actions() keeps the order of adding, so Cancel is at index 1 although it is shown first.
    const CGRect cancel = inPanel(centered->actions()[1]);
    const CGRect ok = inPanel(centered->actions()[0]);
    EXPECT_EQ(cancel.minY(), ok.minY()) << "two buttons share a row";
    EXPECT_LT(cancel.minX(), ok.minX());
    EXPECT_EQ(ok.maxY(), panel.size.height) << "the buttons close the panel";
    root->dismiss(false);
    time.run(1s);

    auto sheet =
        alert(UIAlertControllerStyle::actionSheet, {{"Share", S::defaultStyle}, {"Cancel", S::cancel}});
    show(sheet);
    const CGPoint cancelCenter = centerOf(*sheet->buttonFor(*sheet->actions()[1]));
    const CGPoint shareCenter = centerOf(*sheet->buttonFor(*sheet->actions()[0]));
    // Cancel rests on the 34 point bottom inset, so its centre lies half a button height above
    // that line.
    EXPECT_NEAR(cancelCenter.y, 844 - 34 - UIAlertController::sheetButtonHeight / 2, 1);
    // More than one button height lies between the two centres, which leaves a gap between Share
    // and Cancel when both have that height.
    EXPECT_LT(shareCenter.y, cancelCenter.y - UIAlertController::sheetButtonHeight);
    // The sheet spans the width of the screen less one margin on each side.
    EXPECT_EQ(sheet->panelView()->frame().size.width, 390 - 2 * UIAlertController::sheetMargin);
}

// Button titles wider than their buttons: two such buttons stack, and each title shrinks, then
// is cut at its end, inside its button's padding (never overflowing it on both sides).
TEST_F(AlertTest, LongButtonTitlesStackShrinkAndStayInsideTheirButtons) {
    using S = UIAlertActionStyle;
    // Two actions would normally sit side by side; only the length of these titles makes them
    // stack.
    auto controller = alert(UIAlertControllerStyle::alert,
                            {{"Продолжить и разрешить отслеживание активности", S::defaultStyle},
                             {"Попросить приложение не отслеживать", S::cancel}});
    show(controller);
    for (const auto& action : controller->actions()) {
        auto button = controller->buttonFor(*action);
        ASSERT_TRUE(button);
        SCOPED_TRACE(action->title());
        // This frame is relative to the button, so it can be compared with the button's inset
        // directly.
        const CGRect title = button->titleLabel()->frame();
        EXPECT_EQ(button->frame().width(), UIAlertController::alertWidth)
            << "stacked, each as wide as the alert";
        // The tiny tolerance absorbs floating point rounding in the layout.
        EXPECT_GE(title.minX(), UIAlertController::alertButtonTitleInset - 1e-6);
        EXPECT_LE(title.maxX(),
                  UIAlertController::alertWidth - UIAlertController::alertButtonTitleInset + 1e-6);
    }
    // The picture is written only when a folder is given in the environment; the checks above do
    // not depend on it.
    if (const char* keep = std::getenv("ZOVA_SNAPSHOT_DIR")) {
        ASSERT_TRUE(host->screenshot(std::filesystem::path(keep) / "long-titles-alert.png").has_value());
    }
}

TEST_F(AlertTest, ActionsThatDoNotFitScrollAndStayReachable) {
    // Twenty tracks and a Cancel make 21 actions, far more than the height of the screen can hold.
    std::vector<std::pair<std::string, UIAlertActionStyle>> many;
    for (int i = 1; i <= 20; ++i)
        many.emplace_back("Track " + std::to_string(i), UIAlertActionStyle::defaultStyle);
    many.emplace_back("Cancel", UIAlertActionStyle::cancel);
    for (auto style : {UIAlertControllerStyle::actionSheet, UIAlertControllerStyle::alert}) {
        SCOPED_TRACE(style == UIAlertControllerStyle::alert ? "alert" : "action sheet");
        auto shown = alert(style, many);
        show(shown);
        const CGRect panel = shown->panelView()->frame();
        EXPECT_GE(panel.minY(), 47) << "inside the safe area";
        EXPECT_LE(panel.maxY(), 844 - 34);
        // The last track is out of sight until the list is scrolled up to it.
        auto last = shown->actions()[19];
        // A button has a frame even while it is scrolled out of sight, so its distance below the
        // panel can be measured.
        const CGPoint hidden = centerOf(*shown->buttonFor(*last));
        EXPECT_GT(hidden.y, panel.maxY());
        // The finger moves up from near the bottom of the panel, which scrolls the list towards
        // its end. The same drag is made twice to get there.
        fingers.drag({195, panel.maxY() - 30}, {195, panel.minY() + 100}, 0.5, 15);
        fingers.wait(0.5);
        fingers.drag({195, panel.maxY() - 30}, {195, panel.minY() + 100}, 0.5, 15);
        // Leaves time for the scrolling to come to rest before positions are read again.
        time.run(3s);
        const CGPoint visible = centerOf(*shown->buttonFor(*last));
        // An assertion that stops the test, because a tap at a point outside the panel would not
        // reach the track.
        ASSERT_LT(visible.y, panel.maxY());
        fingers.tap(visible);
        time.run(1s);
        EXPECT_EQ(take(), Journal{"Track 20"});
    }
}

TEST_F(AlertTest, ATapBesideAnActionSheetIsItsCancelActionButNotBesideAnAlert) {
    using S = UIAlertActionStyle;
    auto sheet =
        alert(UIAlertControllerStyle::actionSheet, {{"Share", S::defaultStyle}, {"Cancel", S::cancel}});
    show(sheet);
    // This point is above the action sheet, which sits at the bottom, and above the centred alert
    // used below.
    fingers.tap({195, 150});
    time.run(1s);
    // The Cancel handler runs just as if its button had been tapped.
    EXPECT_EQ(take(), Journal{"Cancel"});

    auto centered = alert(UIAlertControllerStyle::alert, {{"OK", S::defaultStyle}, {"Cancel", S::cancel}});
    show(centered);
    fingers.tap({195, 150});
    time.run(1s);
    // An alert needs a real answer: the same tap runs no handler and leaves it on screen.
    EXPECT_EQ(take(), Journal{});
    EXPECT_EQ(root->presentedViewController(), centered);
}

TEST_F(AlertTest, EscapeCancelsAndReturnChoosesThePreferredAction) {
    using S = UIAlertActionStyle;
    struct Case {
        const char* name;
        UIKey key;
        std::vector<std::pair<std::string, S>> actions;
        int preferred;  // index, or -1
        Journal chosen;
    };
    // Return takes the preferred action if there is one, and otherwise the only action that is not
    // Cancel, even a destructive one. With A and B and no preference it does nothing, just as
    // Escape does without a cancel action.
    const Case cases[] = {
        {"escape", UIKey::escape, {{"Delete", S::destructive}, {"Cancel", S::cancel}}, -1, {"Cancel"}},
        {"return with one other action",
         UIKey::returnKey,
         {{"Delete", S::destructive}, {"Cancel", S::cancel}},
         -1,
         {"Delete"}},
        {"return with a preferred one",
         UIKey::returnKey,
         {{"A", S::defaultStyle}, {"B", S::defaultStyle}},
         1,
         {"B"}},
        {"return with no clear choice",
         UIKey::returnKey,
         {{"A", S::defaultStyle}, {"B", S::defaultStyle}},
         -1,
         {}},
        {"escape without a cancel action", UIKey::escape, {{"OK", S::defaultStyle}}, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = alert(UIAlertControllerStyle::alert, c.actions);
        // Set before the alert is shown; -1 leaves it without a preferred action.
        if (c.preferred >= 0) shown->setPreferredAction(shown->actions()[std::size_t(c.preferred)]);
        show(shown);
        UIKeyboard::sendKey(c.key, UIKeyModifierFlags{});
        time.run(1s);
        EXPECT_EQ(take(), c.chosen);
        // The alert has to be gone exactly when an action was chosen, so a key without effect must
        // leave it up.
        EXPECT_EQ(root->presentedViewController() == nullptr, !c.chosen.empty());
        // Alerts that ignored the key are closed here, so that the next case can be presented.
        if (root->presentedViewController()) {
            root->dismiss(false);
            time.run(1s);
        }
    }
}

TEST_F(AlertTest, ASecondCancelActionIsAProgrammingError) {
    // While this object lives, a fatal error is raised as an exception that the test can catch,
    // and does not end the process.
    foundation::ScopedFatalErrorCapture capture;
    auto controller = UIAlertController::make("", "", UIAlertControllerStyle::alert);
    controller->addAction(UIAlertAction::make("Cancel", UIAlertActionStyle::cancel));
    EXPECT_THROW(controller->addAction(UIAlertAction::make("Close", UIAlertActionStyle::cancel)),
                 foundation::FatalErrorRaised);
    // The refused action was not added, so the check comes before the list is changed.
    EXPECT_EQ(controller->actions().size(), 1u);
}

TEST_F(AlertTest, APreferredActionMustBeOneOfTheAlertsOwn) {
    auto controller = alert(UIAlertControllerStyle::alert, {{"OK", UIAlertActionStyle::defaultStyle}});
    // An action that was never added to this alert is ignored without an error, and the preference
    // stays empty.
    controller->setPreferredAction(UIAlertAction::make("Stranger"));
    EXPECT_EQ(controller->preferredAction(), nullptr);
    controller->setPreferredAction(controller->actions().front());
    EXPECT_EQ(controller->preferredAction(), controller->actions().front());
}

// What the alert, the action sheet and a page sheet look like: the presenter behind them is
// darkened and the panels are light. With ZOVA_SNAPSHOT_DIR set, the frames are kept as PNGs.
TEST_F(AlertTest, AlertsAndSheetsDarkenWhatIsBehindThem) {
    using S = UIAlertActionStyle;
    // The tests below read the blue channel of this colour, which is 0.9 when nothing covers it.
    root->view()->setBackgroundColor(UIColor(0.2, 0.5, 0.9, 1));
    auto label = UILabel::make({20, 80, 350, 40});
    label->setText("Tonight's sleep story");
    label->setFont(UIFont::systemFont(28, UIFontWeight::bold));
    label->setTextColor(UIColor::white());
    root->view()->addSubview(label);

    auto page = UIViewController::make();
    page->view()->setBackgroundColor(UIColor::systemBackground());
    page->sheetPresentationController()->prefersGrabberVisible = true;
    page->sheetPresentationController()->setDetents({UISheetPresentationController::Detent::medium()});
    auto large = UIViewController::make();
    large->view()->setBackgroundColor(UIColor::systemBackground());

    auto dark = alert(UIAlertControllerStyle::alert, {{"OK", S::defaultStyle}});
    // The override is set on this alert's view alone, so root and the other controllers stay
    // light.
    dark->view()->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark);

    // The two points are in screen points, one on the panel and one on the presenter. The default
    // (10, 300) and the (195, 45) used for the large sheet both miss the label, so they read plain
    // background.
    struct Case {
        const char* file;
        std::shared_ptr<UIViewController> controller;
        CGPoint panelPoint;
        bool lightPanel = true;
        // Where the presenter shows (behind a large sheet, only its top edge peeks out).
        CGPoint behindPoint{10, 300};
    };
    const Case cases[] = {
        {"alert.png",
         alert(UIAlertControllerStyle::alert, {{"Keep", S::cancel}, {"Delete", S::destructive}}),
         {195, 422}},
        {"action-sheet.png",
         alert(UIAlertControllerStyle::actionSheet,
               {{"Share", S::defaultStyle}, {"Delete", S::destructive}, {"Cancel", S::cancel}}),
         {30, 700}},
        {"page-sheet.png", page, {195, 700}},
        {"large-page-sheet.png", large, {195, 300}, true, {195, 45}},
        {"dark-alert.png", dark, {70, 380}, false},
    };
    // Null when the variable is not set, in which case no files are written.
    const char* keep = std::getenv("ZOVA_SNAPSHOT_DIR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        show(c.controller);
        auto image = host->snapshot();
        ASSERT_TRUE(image.has_value());
        // The points have to be turned into pixels: at a scale of 3, (195, 422) would be read at
        // pixel (585, 1266).
        const CGFloat scale = UIScreen::main()->scale();
        const auto behind =
            image->pixel(std::size_t(c.behindPoint.x * scale), std::size_t(c.behindPoint.y * scale));
        // Both limits count: undimmed blue would be 0.9 and fail the first, while a presenter
        // darkened almost to black would fail the second.
        EXPECT_LT(behind.blue, 0.85) << "the presenter is dimmed";
        EXPECT_GT(behind.blue, 0.4);
        const auto panel =
            image->pixel(std::size_t(c.panelPoint.x * scale), std::size_t(c.panelPoint.y * scale));
        if (c.lightPanel)
            EXPECT_GT(panel.red, 0.6) << "the panel is light";
        else
            EXPECT_LT(panel.red, 0.4) << "the panel is dark";
        if (keep) {
            ASSERT_TRUE(host->screenshot(std::filesystem::path(keep) / c.file).has_value());
        }
        // Root can present one controller at a time, so the current one goes before the next case.
        root->dismiss(false);
        time.run(1s);
    }
}

}  // namespace
