/*
 * Checks how a notification center routes a post to its observers: by name and sender, for as long
 * as the observer's token lives, while the observer list changes during delivery, and through a
 * queue. All tests but the last build a center of their own with make(), so posts in one cannot
 * reach observers in another. The callbacks capture locals by reference and append to a vector or
 * raise a counter, which the test compares with an exact order or count. Tokens are held in locals
 * because an observer is dropped when its token is destroyed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "foundation/DispatchQueue.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/RunLoop.hpp"

using foundation::Notification;
using foundation::NotificationCenter;
using foundation::NotificationObserver;

TEST(NotificationCenter, DeliversByNameAndSenderWithTheUserInfo) {
    auto center = NotificationCenter::make();
    auto sender = std::make_shared<int>(1);
    auto otherSender = std::make_shared<int>(2);
    std::vector<std::string> received;
    // Without a sender filter this hears both posts of the name. The second post carries the
    // integer 5, which value<std::string> does not convert, so "?" is recorded.
    auto byName =
        center->addObserver("UserSettingsMeditationMarkedAsListened", [&](const Notification& notification) {
            received.push_back("name:" + notification.value<std::string>("MeditationID").value_or("?"));
        });
    // The filter is the sender's address, so a post from otherSender is skipped although it is
    // also an int. The null queue means the callback runs inside post().
    auto bySender = center->addObserver("UserSettingsMeditationMarkedAsListened", sender.get(), nullptr,
                                        [&](const Notification&) { received.push_back("sender"); });
    auto everything = center->addObserver(
        "", [&](const Notification& notification) { received.push_back("all:" + notification.name); });

    center->post("UserSettingsMeditationMarkedAsListened", sender, {{"MeditationID", std::string("long-1")}});
    center->post("UserSettingsMeditationMarkedAsListened", otherSender, {{"MeditationID", 5}});
    center->post("appDataSourceDidUpdate");

    // Observers of one post are called in the order they were added, which is why name, sender and
    // all appear in that sequence for the first post.
    EXPECT_EQ(received, (std::vector<std::string>{
                            "name:long-1", "sender", "all:UserSettingsMeditationMarkedAsListened", "name:?",
                            "all:UserSettingsMeditationMarkedAsListened", "all:appDataSourceDidUpdate"}));
}

TEST(NotificationCenter, AnObserverEndsWithItsToken) {
    auto center = NotificationCenter::make();
    int calls = 0;
    {
        auto observer = center->addObserver("ping", [&](const Notification&) { ++calls; });
        center->post("ping");
        // The registration moves along with the token: the second ping is still counted, and only
        // the end of moved at the closing brace stops delivery. The third ping therefore leaves
        // the count at 2.
        NotificationObserver moved = std::move(observer);
        center->post("ping");
        EXPECT_FALSE(observer.isActive());
        EXPECT_TRUE(moved.isActive());
    }
    center->post("ping");
    EXPECT_EQ(calls, 2);
}

TEST(NotificationCenter, ObserversMayRemoveThemselvesAndOthersDuringDelivery) {
    auto center = NotificationCenter::make();
    std::vector<std::string> calls;
    // Optionals let a callback destroy a token early through reset(). They are declared before the
    // lambdas because those capture them by reference.
    std::optional<NotificationObserver> first, second, third, added;
    first = center->addObserver("ping", [&](const Notification&) {
        calls.push_back("first");
        // The lines after this still use the lambda's captures, so the center has to keep a
        // running callback alive even though its registration has just ended.
        first.reset();  // itself
        third.reset();  // one still waiting for this delivery
        // An observer added during a delivery waits for the next post, so "added" is missing from
        // the first list and comes last in the second.
        added = center->addObserver("ping", [&](const Notification&) { calls.push_back("added"); });
    });
    second = center->addObserver("ping", [&](const Notification&) {
        calls.push_back("second");
        // The nested post is delivered in full before this call returns, which puts "pong"
        // directly after "second".
        center->post("pong");  // re-entrant post
    });
    third = center->addObserver("ping", [&](const Notification&) { calls.push_back("third"); });
    auto pong = center->addObserver("pong", [&](const Notification&) { calls.push_back("pong"); });

    center->post("ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "pong"}));
    calls.clear();
    center->post("ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "pong", "added"}));
}

TEST(NotificationCenter, AnObserverWithAQueueIsCalledThere) {
    auto center = NotificationCenter::make();
    int calls = 0;
    auto observer =
        center->addObserver("ping", nullptr, foundation::DispatchQueue::main(), [&](const Notification&) {
            EXPECT_TRUE(foundation::RunLoop::isMainThread());
            ++calls;
        });
    auto removed = center->addObserver("ping", nullptr, foundation::DispatchQueue::main(),
                                       [&](const Notification&) { ++calls; });
    // Posting from another thread and joining it proves that post() only queues the callback: the
    // count is still 0 once the thread has ended.
    std::thread([&] { center->post("ping"); }).join();
    removed.remove();  // queued but not yet run: never runs
    EXPECT_EQ(calls, 0);
    // Drains the main queue on this thread, which lets the one remaining callback run and pass its
    // main thread check.
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenter, TheDefaultCenterIsOneForTheProcess) {
    EXPECT_EQ(NotificationCenter::defaultCenter(), NotificationCenter::defaultCenter());
    EXPECT_NE(NotificationCenter::defaultCenter(), NotificationCenter::make());
}
