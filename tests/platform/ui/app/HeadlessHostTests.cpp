/*
 * Checks how the headless host turns an application's windows into frames and pictures, and how
 * the input router delivers touches, wheel and keys to views. Snapshots and screenshots work
 * without starting the host, whereas counted frames come between start() and stop(). Time is
 * manual: runUntilIdle() lets through what is due now and run() moves the clock on, so refresh
 * limits and quiet intervals are tested without real waiting. The input tests give the router the
 * window scene directly and leave the host stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "foundation/RunLoop.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CALayer.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/HostInputRouter.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIKeyInput.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollEvent.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace ui;
using namespace std::chrono_literals;

// A tiny screen (4 × 3 points at scale 2) whose every pixel the tests can name.
std::shared_ptr<UIScreen> tinyScreen() {
    UIScreenConfiguration tiny;
    // At scale 2 this makes 8 × 6 pixels, so the last pixel is (7, 5).
    tiny.size = {4, 3};
    tiny.scale = 2;
    tiny.safeAreaInsets = {};
    return UIScreen::make(tiny);
}

struct HostFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIApplication> app =
        std::make_shared<UIApplication>(tinyScreen(), [](const foundation::URL&) { return false; });
    std::shared_ptr<HeadlessHost> host = HeadlessHost::make(app);
    std::shared_ptr<UIWindow> window = UIWindow::make();

    void SetUp() override {
        // Opaque red over the whole screen: a pixel that nothing else covers must read as red.
        window->setBackgroundColor(UIColor(1, 0, 0, 1));
        app->windowScene()->makeKeyAndVisible(window);
    }
};

void expectPixel(const CGImage& image, std::size_t x, std::size_t y, CGColor expected) {
    const auto pixel = image.pixel(x, y);
    // The tolerance leaves room for rounding to 8 bits, where one level is about 0.004: a half
    // stored as 128 of 255 reads 0.502 and passes.
    EXPECT_NEAR(pixel.red, expected.red, 0.01) << x << "," << y;
    EXPECT_NEAR(pixel.green, expected.green, 0.01) << x << "," << y;
    EXPECT_NEAR(pixel.blue, expected.blue, 0.01) << x << "," << y;
    EXPECT_NEAR(pixel.alpha, expected.alpha, 0.01) << x << "," << y;
}

TEST_F(HostFixture, TheScreenshotIsThePNGOfTheWindowsStackedByLevel) {
    auto corner = UIView::make({0, 0, 2, 1});
    corner->setBackgroundColor(UIColor(0, 0, 1, 1));
    window->addSubview(corner);
    // An alert-level window over the right column, half transparent.
    auto alert = UIWindow::make({3, 0, 1, 3});
    // The column from x = 3 covers pixels 6 and 7. Half green over opaque red gives (0.5, 0.5, 0)
    // with alpha 1.
    alert->setBackgroundColor(UIColor(0, 1, 0, 0.5));
    app->windowScene()->setWindowLevel(alert, windowLevel::alert);
    app->windowScene()->makeKeyAndVisible(alert);
    // Makes the lower window key again, so the blended pixel below shows that the level decides
    // the stacking and not which window is key.
    app->windowScene()->makeKey(window);

    const auto path = std::filesystem::path(std::getenv("ZOVA_HOME")) / "screen.png";
    ASSERT_TRUE(host->screenshot(path));
    auto read = UIImage::fromFile(path);
    ASSERT_TRUE(read);
    auto image = read->cgImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 8u);
    EXPECT_EQ(image->height(), 6u);
    expectPixel(*image, 0, 0, {0, 0, 1, 1});  // the subview, at scale 2: pixels 0…3 × 0…1
    expectPixel(*image, 3, 1, {0, 0, 1, 1});
    expectPixel(*image, 4, 0, {1, 0, 0, 1});  // the window beside it
    expectPixel(*image, 0, 2, {1, 0, 0, 1});
    expectPixel(*image, 6, 5, {0.5, 0.5, 0, 1});  // the alert over the red, blended
}

TEST_F(HostFixture, AScreenshotWaitsForQueuedChangesAndLayout) {
    auto child = UIView::make();
    child->setBackgroundColor(UIColor(0, 0, 1, 1));
    child->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    window->addSubview(child);
    // Only queued here, and the test never runs the loop itself. The last pixel turns blue only if
    // snapshot() lets the queue run and the frame take effect before it draws. The block refers to
    // locals, so it has to run before the test returns.
    foundation::RunLoop::main().perform([&] { child->setFrame(window->bounds()); });
    auto image = host->snapshot();
    ASSERT_TRUE(image);
    expectPixel(*image, 7, 5, {0, 0, 1, 1});
}

TEST_F(HostFixture, AScreenshotThatCannotBeWrittenIsAnError) {
    // Relies on this folder being absent; the failure comes back as a value with a description
    // instead of an exception.
    auto written = host->screenshot("/nonexistent-folder/screen.png");
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.error().localizedDescription.empty());
}

TEST_F(HostFixture, FramesAreDrawnOnlyWhenSomethingChangedAndAtMostOncePerRefresh) {
    host->start();
    time.runUntilIdle();
    EXPECT_EQ(host->framesPresented(), 1u) << "the first frame comes at once";
    time.run(1s);
    EXPECT_EQ(host->framesPresented(), 1u) << "nothing changed, nothing drawn";

    // Three changes within one refresh: one frame, at the refresh.
    window->setBackgroundColor(UIColor(0, 1, 0, 1));
    // A whole second has passed since the first frame, so this change is drawn at once. The next
    // two come within one interval of that frame and share the third.
    time.runUntilIdle();
    EXPECT_EQ(host->framesPresented(), 2u);
    window->setBackgroundColor(UIColor(0, 0, 1, 1));
    time.runUntilIdle();
    window->setAlpha(0.5);
    time.runUntilIdle();
    EXPECT_EQ(host->framesPresented(), 2u) << "too soon after the last frame";
    time.run(foundation::seconds(Host::frameInterval));
    EXPECT_EQ(host->framesPresented(), 3u);
    auto frame = host->lastFrame();
    ASSERT_TRUE(frame);
    expectPixel(*frame, 0, 0, {0, 0, 0.5, 1});  // the last change (half-transparent blue over black)

    host->stop();
    // A change after stop() must bring no frame, however long the clock runs.
    window->setAlpha(1);
    time.run(1s);
    EXPECT_EQ(host->framesPresented(), 3u);
}

// A layer that counts how often its contents are drawn.
class CountingLayer : public CALayer {
public:
    int draws = 0;
    // Leaves the context untouched; only the number of calls matters.
    void draw(CGContext&) override { ++draws; }
};

TEST_F(HostFixture, FramesWithoutPixelsCountButDrawNothingUntilPixelsAreWanted) {
    auto counted = std::make_shared<CountingLayer>();
    counted->setFrame({0, 0, 2, 2});
    window->layer()->addSublayer(counted);
    // Makes a drawing due. Without it a count of 0 would not show that the host had held the
    // drawing back.
    counted->setNeedsDisplay();
    // Set before start(), because the first frame comes at once and would otherwise draw the
    // layer.
    host->setDrawsFramePixels(false);
    host->start();
    time.runUntilIdle();
    window->setBackgroundColor(UIColor(0, 1, 0, 1));
    time.run(1s);
    // One frame for the start and one for the new background.
    EXPECT_EQ(host->framesPresented(), 2u) << "frames come and count as before";
    EXPECT_EQ(counted->draws, 0) << "but nothing is drawn for them";
    EXPECT_FALSE(host->lastFrame());
    time.run(1s);
    EXPECT_EQ(host->framesPresented(), 2u) << "and nothing left undrawn makes more of them";

    host->setDrawsFramePixels(true);
    // The scene has not changed since the last frame, so a frame is requested explicitly. It draws
    // the layer's waiting contents once and shows the green set while pixels were off.
    host->setNeedsFrame();
    time.runUntilIdle();
    EXPECT_EQ(host->framesPresented(), 3u);
    EXPECT_EQ(counted->draws, 1);
    auto frame = host->lastFrame();
    ASSERT_TRUE(frame);
    expectPixel(*frame, 7, 5, {0, 1, 0, 1});  // the scene as it is now
    host->stop();
}

TEST_F(HostFixture, ARunningAnimationDrawsEveryRefreshUntilItEnds) {
    host->start();
    time.runUntilIdle();
    // Leaves the frame from the start out of the count.
    const auto before = host->framesPresented();
    UIView::animate(0.5, [&] { window->setAlpha(0); });
    // Runs for twice the animation's length: if frames went on after its end there would be about
    // 60, far over the upper bound.
    time.run(1s);
    const auto during = host->framesPresented() - before;
    EXPECT_GE(during, 25u);
    EXPECT_LE(during, 32u) << "about 30 frames in half a second, and none after the end";
}

// A view that scrolls: it writes what it hears.
class Scroller : public UIView, public UIScrollEventHandling {
public:
    using UIView::UIView;
    std::vector<UIScrollEvent> events;
    bool handleScrollEvent(const UIScrollEvent& event) override {
        events.push_back(event);
        // Returning true takes the event, so it is not offered further.
        return true;
    }
};

TEST_F(HostFixture, TheMouseTapsAndTheWheelScrollsTheViewUnderThePointer) {
    // The inner view covers x from 1 to 3 and y from 1 to 2 inside the scroller, so the point (2,
    // 1.5) used throughout is its centre.
    auto scroller = std::make_shared<Scroller>(CGRect{0, 0, 4, 2});
    auto inner = UIView::make({1, 1, 2, 1});
    scroller->addSubview(inner);
    window->addSubview(scroller);
    int taps = 0;
    addGestureRecognizer(inner, std::make_shared<UITapGestureRecognizer>([&](UIGestureRecognizer& r) {
                             // The action may run for other states as well; counting only the end
                             // gives one per tap.
                             if (r.state() == UIGestureRecognizerState::ended) ++taps;
                         }));
    HostInputRouter input(app->windowScene());

    input.touch(HostInputRouter::pointerTouch, UITouchPhase::began, {2, 1.5});
    input.touch(HostInputRouter::pointerTouch, UITouchPhase::began, {2, 1.5});  // a repeat changes nothing
    input.touch(HostInputRouter::pointerTouch, UITouchPhase::ended, {2, 1.5});
    // The repeated end, like the repeated start, must not make a second tap.
    input.touch(HostInputRouter::pointerTouch, UITouchPhase::ended, {2, 1.5});
    time.runUntilIdle();
    EXPECT_EQ(taps, 1);

    // Two notches down over the inner view: it does not scroll, so its scrolling superview does.
    EXPECT_TRUE(input.scroll({2, 1.5}, {0, 40}, false));
    EXPECT_TRUE(input.scroll({2, 1.5}, {0, 40}, false));
    // Half a quiet interval is too short to end the scroll, so only the two notches have arrived.
    time.run(foundation::seconds(UIScrollEvent::quietInterval / 2));
    EXPECT_EQ(scroller->events.size(), 2u);
    // Now one and a half intervals have passed since the last notch, and the router adds the end
    // itself, with a zero delta.
    time.run(foundation::seconds(UIScrollEvent::quietInterval));
    ASSERT_EQ(scroller->events.size(), 3u);
    EXPECT_EQ(scroller->events[0].phase, UIScrollEventPhase::began);
    EXPECT_EQ(scroller->events[1].phase, UIScrollEventPhase::changed);
    EXPECT_EQ(scroller->events[2].phase, UIScrollEventPhase::ended);
    // Each event carries its own notch and not a running sum: 40, not 80.
    EXPECT_EQ(scroller->events[1].delta, (CGVector{0, 40}));
    EXPECT_EQ(scroller->events[2].delta, (CGVector{0, 0}));

    // Outside every view nothing takes the wheel.
    window->setHidden(true);
    EXPECT_FALSE(input.scroll({2, 1.5}, {0, 40}, false));
}

// The least a text input is: it takes the first-responder role, shows the keyboard and
// keeps what it is typed.
class Field : public UIView, public UIKeyInput {
public:
    using UIView::UIView;
    std::string text;
    std::vector<UIKey> keys;
    bool canBecomeFirstResponder() const override { return true; }
    bool showsKeyboard() const override { return true; }
    bool hasText() const override { return !text.empty(); }
    void insertText(std::string_view typed) override { text += typed; }
    void deleteBackward() override {
        if (!text.empty()) text.pop_back();
    }
    // Keeps the key and claims it, which is what makes the router's key() return true.
    bool pressKey(UIKey key, UIKeyModifierFlags) override {
        keys.push_back(key);
        return true;
    }
};

TEST_F(HostFixture, KeysAndTextReachTheFirstResponderOnlyWhileThereIsOne) {
    HostInputRouter input(app->windowScene());
    // With no first responder, text and keys are refused and dropped: "lost" does not turn up in
    // the field made later.
    EXPECT_FALSE(HostInputRouter::wantsTextInput());
    EXPECT_FALSE(input.text("lost"));
    EXPECT_FALSE(input.key(UIKey::returnKey, UIKeyModifierFlags::none));

    auto field = std::make_shared<Field>(CGRect{0, 0, 4, 1});
    window->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(HostInputRouter::wantsTextInput());
    EXPECT_TRUE(input.text("Hé"));
    EXPECT_TRUE(input.key(UIKey::returnKey, UIKeyModifierFlags::none));
    EXPECT_EQ(field->text, "Hé");
    EXPECT_EQ(field->keys, std::vector<UIKey>{UIKey::returnKey});

    // Giving up the role ends the wish for text input. The question is asked of the class and not
    // of one router, so this also leaves no responder behind for a later test.
    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_FALSE(HostInputRouter::wantsTextInput());
}

}  // namespace
