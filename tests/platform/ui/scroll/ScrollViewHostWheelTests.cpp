/*
 * Sends wheel input through the host's router to a sideways strip nested in a vertical page, and
 * checks that each notch moves the view able to scroll in its direction. Successive notches belong
 * to one gesture, which ends after a quiet spell in simulated time.
 */
#include <gtest/gtest.h>

#include "testsupport/ManualTime.hpp"
#include "ui/HostInputRouter.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace ui;

// The host's wheel, through its input router, over a horizontal strip inside a vertical page.
TEST(ScrollHostWheel, NotchesScrollTheViewThatScrollsTheirWayUnderThePointer) {
    // Declared first so that it is destroyed last, after the app, the views and the router.
    testsupport::ManualTime time;
    UIScreenConfiguration phone;
    phone.size = {390, 844};
    phone.scale = 1;
    phone.safeAreaInsets = {};
    auto app =
        std::make_shared<UIApplication>(UIScreen::make(phone), [](const foundation::URL&) { return false; });
    auto window = UIWindow::make({0, 0, 390, 844});
    auto page = UIScrollView::make({0, 0, 390, 844});
    page->setContentSize({390, 3000});
    auto strip = UIScrollView::make({0, 100, 390, 200});
    strip->setContentSize({1600, 200});
    page->addSubview(strip);
    window->addSubview(page);
    app->windowScene()->makeKeyAndVisible(window);
    window->layoutIfNeeded();
    HostInputRouter input(app->windowScene());

    // The pointer is over the strip, but the strip's content is no taller than the strip, so both
    // notches of 40 go to the page.
    EXPECT_TRUE(input.scroll({200, 200}, {0, 40}, false));
    EXPECT_TRUE(input.scroll({200, 200}, {0, 40}, false));
    EXPECT_EQ(page->contentOffset().y, 80) << "a vertical wheel over the strip scrolls the page";
    EXPECT_EQ(strip->contentOffset().x, 0);
    // These calls carry no end marker, so only silence longer than the quiet interval closes the
    // gesture.
    time.run(foundation::seconds(UIScrollEvent::quietInterval * 2));
    EXPECT_FALSE(page->isDragging()) << "the wheel gesture ended once the wheel rested";

    // The strip is now at window y 20…220 (the page moved 80).
    EXPECT_TRUE(input.scroll({200, 150}, {30, 0}, true));
    EXPECT_EQ(strip->contentOffset().x, 30);
    EXPECT_EQ(page->contentOffset().y, 80);
    time.run(foundation::seconds(1));
}

}  // namespace
