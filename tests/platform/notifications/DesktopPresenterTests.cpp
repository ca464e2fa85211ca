/*
 * Runs the desktop presenter against a real dbus-daemon started for the test and a notification
 * service that lives in the same process. The bus has to come first, because it puts its address
 * into the environment, and as the first local it is also destroyed last. Notices travel from the
 * presenter to the service, whose record the tests read back; clicks travel the other way, as
 * signals that end in the activation handler.
 */
#include <gtest/gtest.h>

#include "FakeNotificationServer.hpp"
#include "foundation/RunLoop.hpp"
#include "notifications/DesktopNotificationPresenter.hpp"

using namespace notifications;
using namespace notifications::testing;
using namespace std::chrono_literals;

TEST(DesktopNotificationPresenter, NeedsASessionBus) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(DesktopNotificationPresenter::makeIfAvailable(), nullptr);
}

TEST(DesktopNotificationPresenter, ShowsThroughTheServiceAndHearsClicksOnItsOwnNotices) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << "no dbus-daemon here (scripts/bootstrap installs it)";
    FakeNotificationServer server;
    ASSERT_TRUE(server.isUp());
    auto presenter = DesktopNotificationPresenter::makeIfAvailable("Zova");
    ASSERT_NE(presenter, nullptr);
    // Guards the list both in the handler and in the checks, so the test does not depend on which
    // thread calls the handler.
    std::mutex mutex;
    std::vector<std::string> clicked;
    presenter->setActivationHandler([&](const std::string& identifier) {
        std::lock_guard lock(mutex);
        clicked.push_back(identifier);
    });
    UNNotificationContent content;
    content.body = "Breathe in & out <slowly>";  // no title: the app's name stands in
    presenter->present({{"affirmation_3", content, std::nullopt}, {}},
                       UNNotificationPresentationOption::banner);
    auto& loop = foundation::RunLoop::main();
    // present reports nothing back, so the test waits until the service has recorded the notice
    // before it reads the first entry.
    ASSERT_TRUE(loop.runUntil([&] { return server.shown().size() == 1; }, 30s));
    const auto shown = server.shown()[0];
    EXPECT_EQ(shown.appName, "Zova");
    EXPECT_EQ(shown.summary, "Zova");
    EXPECT_EQ(shown.body, "Breathe in &amp; out &lt;slowly&gt;") << "the service reads the body as markup";
    EXPECT_EQ(shown.desktopEntry, "app.zovahome.zova");

    // The service numbers notices from 1, so 99 belongs to none here. It is queued first, so its
    // signal has already gone out when the real click arrives.
    server.click(99);  // not one of ours
    server.click(shown.id);
    ASSERT_TRUE(loop.runUntil(
        [&] {
            std::lock_guard lock(mutex);
            return !clicked.empty();
        },
        30s));
    // Leaves a moment for an unwanted second call; the comparison then checks for exactly one
    // click.
    std::this_thread::sleep_for(100ms);
    std::lock_guard lock(mutex);
    EXPECT_EQ(clicked, std::vector<std::string>{"affirmation_3"});
}

TEST(DesktopNotificationPresenter, ANoticesImageGoesAsTheServicesImagePath) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << "no dbus-daemon here (scripts/bootstrap installs it)";
    FakeNotificationServer server;
    ASSERT_TRUE(server.isUp());
    auto presenter = DesktopNotificationPresenter::makeIfAvailable("Zova");
    ASSERT_NE(presenter, nullptr);
    UNNotificationContent content;
    content.title = "New";
    content.attachments = {{"cover", "/data/Attachments/Local_New_Content_Notification-0.png"}};
    presenter->present({{"Local New Content Notification", content, std::nullopt}, {}},
                       UNNotificationPresentationOption::banner);
    UNNotificationContent plain;
    plain.title = "Daily";
    presenter->present({{"reminder_1", plain, std::nullopt}, {}}, UNNotificationPresentationOption::banner);
    // Waits for both notices, since the checks below tell them apart by the order in which they
    // were recorded.
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return server.shown().size() == 2; }, 30s));
    EXPECT_EQ(server.shown()[0].imagePath, "/data/Attachments/Local_New_Content_Notification-0.png");
    EXPECT_EQ(server.shown()[1].imagePath, "") << "no image, no hint";
}

TEST(DesktopNotificationPresenter, DeliveryFailsWithTheReasonWhenNoServiceIsThere) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << "no dbus-daemon here (scripts/bootstrap installs it)";
    // The presenter is made although nobody owns the service's name yet: a bus is enough here, and
    // the lack of a service shows only on delivery.
    auto presenter = DesktopNotificationPresenter::makeIfAvailable("Zova");
    ASSERT_NE(presenter, nullptr);
    UNNotificationContent content;
    content.title = "Daily";
    const auto refused = presenter->deliver({{"reminder_1", content, std::nullopt}, {}},
                                            UNNotificationPresentationOption::banner);
    ASSERT_FALSE(refused);
    // ServiceUnknown is part of the name of the D-Bus error for a destination that nobody
    // provides.
    EXPECT_NE(refused.error().find("ServiceUnknown"), std::string::npos) << refused.error();

    FakeNotificationServer server;
    ASSERT_TRUE(server.isUp());
    // The same presenter is used again, so an earlier failure must not stick once a service has
    // appeared.
    EXPECT_TRUE(presenter->deliver({{"reminder_1", content, std::nullopt}, {}},
                                   UNNotificationPresentationOption::banner));
    // Needs no wait: the service records a notice before it replies, and deliver has already
    // reported success.
    EXPECT_EQ(server.shown().size(), 1u);
}
