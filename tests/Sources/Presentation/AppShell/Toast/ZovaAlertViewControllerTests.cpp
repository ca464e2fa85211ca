/*
 * Shows toasts over a test screen and checks their layout, the touches they let through, when they
 * leave and who keeps them alive. Time moves only by the fixture's `time.run`, so a test can stop
 * just before or after a deadline. A toast's view is a subview of the view it is shown in, hence
 * the tests look at the superview or count subviews. A timed toast is held by its scheduled
 * dismissal, while one that keeps showing lives only as long as its caller holds it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Toast/ZovaAlertViewController.hpp"
#include "ShellTestSupport.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIImage.hpp"

namespace {

using namespace std::chrono_literals;
using zova::ZovaAlertViewController;

// A screen with a button-sized target in the middle, where the toast's box lies.
struct ToastFixture : shelltest::AppFixture {
    std::shared_ptr<ui::UIViewController> screen = std::make_shared<ui::UIViewController>();
    // Its centre is (195, 422), from 95 + 200 / 2 and 372 + 100 / 2, which is the point the touch
    // test uses.
    std::shared_ptr<ui::UIView> underneath = ui::UIView::make({95, 372, 200, 100});
    int taps = 0;

    ToastFixture() {
        screen->view()->setBackgroundColor(ui::UIColor(0.09, 0.13, 0.26, 1));
        underneath->setBackgroundColor(ui::UIColor(0.35, 0.34, 0.89, 1));
        // The screen's only subview besides a toast, so a count of 1 later means that the toast's
        // view has gone.
        screen->view()->addSubview(underneath);
        show(screen);
    }

    // Without a message the label is hidden, not just left empty. The toast is returned unshown,
    // so a caller can still change its width or title.
    std::shared_ptr<ZovaAlertViewController> toast(bool withMessage = true) {
        auto alert = ZovaAlertViewController::make();
        alert->imageView()->setImage(ui::UIImage::named("success_icon"));
        alert->titleLabel()->setText("Saved");
        if (withMessage)
            alert->messageLabel()->setText("Your check-in reminder is on.");
        else
            alert->messageLabel()->setHidden(true);
        return alert;
    }
    // Uses `viewIfLoaded` so that asking doesn't itself load the view of a toast that was never
    // shown.
    bool shown(const std::shared_ptr<ZovaAlertViewController>& alert) const {
        return alert->viewIfLoaded() && alert->viewIfLoaded()->superview() == screen->view();
    }
};

TEST(ZovaAlertViewController, NothingIsBuiltUntilTheViewLoadsAndMembersAreKept) {
    auto alert = ZovaAlertViewController::make();
    EXPECT_FALSE(alert->isViewLoaded());
    // The same label must come back each time, or a text set before the toast is shown would be
    // lost.
    EXPECT_EQ(alert->titleLabel(), alert->titleLabel());
    EXPECT_EQ(alert->titleLabel()->numberOfLines(), 0);
    EXPECT_EQ(alert->backgroundView()->layer()->cornerRadius(), 10);
    EXPECT_TRUE(alert->backgroundView()->clipsToBounds());
    // Asked again after the label and the box were used: setting up a toast's content must not
    // load its view.
    EXPECT_FALSE(alert->isViewLoaded());
}

TEST(ZovaAlertViewController, TheBoxIsCentredAndTakesItsHeightFromItsContent) {
    ToastFixture f;
    auto alert = f.toast();
    alert->show(f.screen->view(), 1.5, false);
    ASSERT_TRUE(f.shown(alert));
    EXPECT_EQ(alert->view()->frame(), f.screen->view()->bounds());
    EXPECT_EQ(alert->modalPresentationStyle, ui::UIModalPresentationStyle::overFullScreen);
    EXPECT_EQ(alert->modalTransitionStyle, ui::UIModalTransitionStyle::crossDissolve);
    // Long enough for the toast to finish appearing, as the alpha check at the end confirms, and
    // well short of its 1.5 seconds.
    f.time.run(300ms);
    const ui::CGRect box = alert->backgroundView()->frame();
    const ui::CGRect root = f.screen->view()->bounds();
    EXPECT_DOUBLE_EQ(box.width(), 220);
    EXPECT_DOUBLE_EQ(box.midX(), root.midX());
    EXPECT_NEAR(box.midY(), root.midY(), 0.5);
    // Insets 24 above, 32 below, the image, 24, the title, 12, the message.
    const ui::CGRect image =
        alert->imageView()->convert(alert->imageView()->bounds(), alert->backgroundView().get());
    const ui::CGRect message =
        alert->messageLabel()->convert(alert->messageLabel()->bounds(), alert->backgroundView().get());
    // Both rectangles were converted into the box's own coordinates, so the distances are measured
    // from the box's edges wherever it lies on the screen.
    EXPECT_NEAR(image.minY(), 24, 0.5);
    EXPECT_NEAR(box.height() - message.maxY(), 32, 0.5);
    // The sum leaves out the title and the message, so a box that made room for them must be
    // taller than it.
    EXPECT_GT(box.height(), 24 + image.height() + 24 + 32);
    EXPECT_LT(box.height(), 400) << "the box hugs its content instead of filling the screen";
    EXPECT_DOUBLE_EQ(alert->backgroundView()->alpha(), 1);
}

TEST(ZovaAlertViewController, TouchesOnTheToastReachTheScreenUnderneath) {
    ToastFixture f;
    auto alert = f.toast();
    alert->show(f.screen->view(), 1.5, false);
    f.time.run(300ms);
    const ui::CGPoint centre{195, 422};
    // Makes sure the box covers the point. Otherwise the hit test below would find the target
    // without proving anything about the toast.
    ASSERT_TRUE(alert->backgroundView()->frame().contains(centre));
    EXPECT_EQ(f.window->hitTest(centre), f.underneath);
}

TEST(ZovaAlertViewController, ItGoesByItselfAfterItsTimeUnlessItKeepsShowing) {
    struct Case {
        bool keepsShowing;
        double duration;
    };
    // Two durations show that the caller's time is used, and the third case shows that the same
    // 1.5 seconds mean nothing to a toast that keeps showing.
    for (const Case c : {Case{false, 1.5}, Case{false, 3.0}, Case{true, 1.5}}) {
        ToastFixture f;
        std::shared_ptr<ZovaAlertViewController> kept;  // only a keep-showing caller holds it
        std::weak_ptr<ZovaAlertViewController> weak;
        {
            auto alert = f.toast(false);
            alert->show(f.screen->view(), c.duration, c.keepsShowing);
            weak = alert;
            if (c.keepsShowing) kept = alert;
        }
        EXPECT_FALSE(weak.expired()) << "the scheduled dismissal holds it";
        // Stops 10 ms early: for 1.5 seconds the clock stands at 1490 ms and the toast must still
        // be up.
        f.time.run(
            std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(c.duration)) -
            10ms);
        ASSERT_FALSE(weak.expired());
        EXPECT_TRUE(f.shown(weak.lock())) << "still up just before its time: " << c.duration;
        // The first 10 ms reach the deadline and the other 260 ms leave time for the hiding
        // animation.
        f.time.run(10ms + 260ms);
        if (!c.keepsShowing) {
            EXPECT_TRUE(weak.expired()) << "gone, and nothing keeps it: " << c.duration;
            // Only the target view is left, so the toast took its view away and didn't merely
            // become invisible.
            EXPECT_EQ(f.screen->view()->subviews().size(), 1u);
            continue;
        }
        EXPECT_TRUE(f.shown(kept)) << "a toast that keeps showing stays";
        f.time.run(60s);
        EXPECT_TRUE(f.shown(kept));
        // Hiding by hand is animated too: the view is still there after 100 ms and gone after 300
        // ms in all.
        kept->onTapAction();
        f.time.run(100ms);
        EXPECT_TRUE(f.shown(kept)) << "hiding animates first";
        f.time.run(200ms);
        EXPECT_FALSE(f.shown(kept));
    }
}

TEST(ZovaAlertViewController, AKeptToastThatIsDroppedTakesItsViewAlong) {
    ToastFixture f;
    auto alert = f.toast();
    alert->show(f.screen->view(), 1.5, true);
    f.time.run(300ms);
    // This was the last owner, as no dismissal is scheduled for a toast that keeps showing. The
    // view must go at once, with no time passing.
    alert.reset();
    EXPECT_EQ(f.screen->view()->subviews().size(), 1u);
}

TEST(ZovaAlertViewController, ATabletGivesTheBoxAndTheStackMoreRoom) {
    // The main screen is shared by the whole process, so it is kept here and put back at the end.
    // Checks in between should not leave the test early, or later tests would run on a tablet.
    const auto phone = ui::UIScreen::main();
    ui::UIScreen::Configuration pad;
    pad.idiom = ui::UIUserInterfaceIdiom::pad;
    // Set before the fixture is made, so that its window and the toast are both built for the
    // tablet.
    ui::UIScreen::setMain(ui::UIScreen::make(pad));
    {
        ToastFixture f;
        auto alert = f.toast();
        alert->show(f.screen->view(), 1.5, false);
        f.time.run(300ms);
        const ui::CGRect image =
            alert->imageView()->convert(alert->imageView()->bounds(), alert->backgroundView().get());
        // The image starts 36 points below the box's top, against 24 on a phone.
        EXPECT_NEAR(image.minY(), 36, 0.5);
    }
    ui::UIScreen::setMain(phone);
}

// A caller's width, and a screen too narrow for it: the box keeps its side room.
TEST(ZovaAlertViewController, TheBoxWidthCanChangeAndNarrowScreensKeepTheSideRoom) {
    ToastFixture f;
    auto alert = f.toast(false);
    alert->setBoxWidth(200);
    alert->show(f.screen->view(), 1.5, false);
    f.time.run(300ms);
    EXPECT_DOUBLE_EQ(alert->backgroundView()->frame().width(), 200);

    auto narrow = ui::UIView::make({0, 0, 240, 500});
    auto wide = f.toast();
    // The usual width of 220 doesn't fit: 240 less 24 on each side leaves 192. The frame is read
    // right after `show`, so the layout has to be done by then.
    wide->show(narrow, 1.5, false);
    EXPECT_DOUBLE_EQ(wide->backgroundView()->frame().minX(), 24);
    EXPECT_DOUBLE_EQ(wide->backgroundView()->frame().width(), 192);
}

// A failed assertion here returns from this helper only, and the calling test goes on.
void savePNG(const std::shared_ptr<ui::UIWindow>& window, const std::string& name) {
    const auto png = window->renderedImage(2).pngData();
    ASSERT_TRUE(png.has_value());
    auto path = std::filesystem::path(std::getenv("ZOVA_HOME")) / name;
    if (const char* folder = std::getenv("ZOVA_SCREEN_PNG_DIR")) path = std::filesystem::path(folder) / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
}

// Renders the mood-saved toast (over the key window) and a toast with a message (over a
// screen) for a look, under ZOVA_SCREEN_PNG_DIR or the test's home folder.
TEST(ZovaAlertViewController, RendersBothKindsOfToast) {
    ToastFixture f;
    auto saved = f.toast(false);
    saved->titleLabel()->setText(zova::localized("successes_moodSaved"));
    saved->setBoxWidth(200);
    // This toast goes straight into the window next to the screen's view, and the high z position
    // draws it above its siblings.
    saved->view()->layer()->setZPosition(1001);
    saved->show(f.window, 1.5, false);
    f.time.run(300ms);
    savePNG(f.window, "toast-saved.png");
    // With the 300 ms before, 2.3 seconds have passed, so the first toast has outlived its 1.5
    // seconds and its fade and can't show up in the second picture.
    f.time.run(2s);

    auto message = f.toast();
    message->show(f.screen->view(), 3, false);
    f.time.run(300ms);
    savePNG(f.window, "toast-message.png");
}

}  // namespace
