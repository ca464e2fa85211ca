/*
 * Tests the two kinds of subject that feed the streams: one keeps a current value and replays it
 * to new subscribers, the other passes on only what is sent while someone listens. Beyond plain
 * delivery, the cases send, subscribe, cancel and destroy objects from inside a running
 * subscriber, and send from several threads. The rule behind them is that values are delivered one
 * at a time and in order, with nested sends waiting their turn.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestRecorder.hpp"
#include "reactive/CancellableSet.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/PassthroughSubject.hpp"

using reactive::AnyCancellable;
using reactive::Completion;
using reactive::CurrentValueSubject;
using reactive::PassthroughSubject;
using reactive_test::Recorder;
using reactive_test::TestError;

namespace {

TEST(CurrentValueSubject, NewSubscriberGetsCurrentValueFirstThenChanges) {
    CurrentValueSubject<int> subject{1};
    subject.send(2);
    Recorder early(subject);
    subject.send(3);
    Recorder late(subject);
    // Publishes just as send does: both recorders receive the 4.
    subject.setValue(4);

    EXPECT_EQ(subject.value(), 4);
    EXPECT_EQ(early.values, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(late.values, (std::vector<int>{3, 4}));
}

TEST(PassthroughSubject, KeepsNothingForLaterSubscribers) {
    PassthroughSubject<std::string> subject;
    subject.send("lost");
    Recorder recorder(subject);
    subject.send("kept");
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"kept"}));
}

TEST(Subjects, NothingIsDeliveredAfterCompletion) {
    CurrentValueSubject<int, TestError> current{1};
    PassthroughSubject<int, TestError> passthrough;
    Recorder currentBefore(current);
    Recorder passthroughBefore(passthrough);

    current.send(Completion<TestError>::failure(TestError{7}));
    passthrough.send(Completion<TestError>::finished());
    current.send(2);
    passthrough.send(2);
    // The subject has already failed, so this second completion is ignored, and late subscribers
    // still get the original failure with code 7.
    current.send(Completion<TestError>::finished());
    Recorder currentAfter(current);
    Recorder passthroughAfter(passthrough);

    EXPECT_EQ(currentBefore.values, (std::vector<int>{1}));
    ASSERT_EQ(currentBefore.completions.size(), 1u);
    EXPECT_EQ(*currentBefore.completions[0].error(), TestError{7});
    EXPECT_TRUE(passthroughBefore.finished());
    EXPECT_TRUE(passthroughBefore.values.empty());
    // A value sent after the end changes nothing; late subscribers get only the completion.
    EXPECT_EQ(current.value(), 1);
    EXPECT_TRUE(currentAfter.values.empty());
    ASSERT_EQ(currentAfter.completions.size(), 1u);
    EXPECT_EQ(*currentAfter.completions[0].error(), TestError{7});
    EXPECT_TRUE(passthroughAfter.finished());
}

TEST(Subjects, VoidSubjectSendsEventsToHandlersWithoutArguments) {
    PassthroughSubject<reactive::Void> fired;
    int count = 0;
    auto token = fired.sink([&] { ++count; });
    fired.send();
    fired.send();
    EXPECT_EQ(count, 2);
}

TEST(Subjects, ReentrantSendsReachEverySubscriberInOrder) {
    CurrentValueSubject<int> subject{0};
    std::vector<int> first;
    std::vector<int> second;
    auto a = subject.sink([&](int v) {
        first.push_back(v);
        // The nested 2 has to wait until the second subscriber has seen the 1. Delivered at once,
        // it would reach that subscriber before the 1 and break the expected order {1, 2}.
        if (v == 1) subject.send(2);  // sent while 1 is still being delivered
    });
    auto b = subject.sink([&](int v) {
        second.push_back(v);
        if (v == 1) {
            EXPECT_EQ(subject.value(), 2) << "the value is set at once, also when sent from a subscriber";
        }
    });
    // Removes the 0 replayed on subscription, which is why only the first list still begins with
    // 0.
    second.clear();
    subject.send(1);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(second, (std::vector<int>{1, 2}));
}

TEST(Subjects, SubscriberJoiningDuringDeliveryGetsTheCurrentValueOnce) {
    CurrentValueSubject<int> subject{0};
    std::vector<int> joined;
    // Declared ahead of the trigger because the trigger's closure assigns it, and kept outside
    // that closure so that the new subscription outlives the call.
    AnyCancellable late;
    auto trigger = subject.sink([&](int v) {
        if (v == 1) {
            subject.send(2);  // queued behind 1
            // The current value is already 2, so the new subscriber receives 2 on joining. The
            // queued delivery of that same 2 must then pass it by, or the list would read {2, 2,
            // 3}.
            late = subject.sink([&](int x) { joined.push_back(x); });
        }
    });
    subject.send(1);
    subject.send(3);
    EXPECT_EQ(joined, (std::vector<int>{2, 3}));
}

TEST(Subjects, CancellingDuringDeliveryStopsTheCancelledSubscribersAtOnce) {
    struct Case {
        const char* name;
        bool cancelSelf;
    };
    for (const Case& test : {Case{"self", true}, Case{"other", false}}) {
        SCOPED_TRACE(test.name);
        PassthroughSubject<int> subject;
        std::vector<int> first;
        std::vector<int> second;
        // Both tokens exist before either sink is created, because the first closure refers to
        // both and picks one to cancel.
        AnyCancellable a;
        AnyCancellable b;
        a = subject.sink([&](int v) {
            first.push_back(v);
            // In the "other" case this runs before b has had its turn, since a subscribed first.
            // The delivery therefore has to check for cancellation right before each call and not
            // just when it begins.
            if (v == 1) (test.cancelSelf ? a : b).cancel();
        });
        b = subject.sink([&](int v) { second.push_back(v); });
        subject.send(1);
        subject.send(2);
        if (test.cancelSelf) {
            EXPECT_EQ(first, (std::vector<int>{1}));
            EXPECT_EQ(second, (std::vector<int>{1, 2}));
        } else {
            EXPECT_EQ(first, (std::vector<int>{1, 2}));
            EXPECT_TRUE(second.empty()) << "cancelled before its turn in the same delivery";
        }
    }
}

TEST(Subjects, OwnerDestroyedDuringDeliveryIsSafe) {
    struct Owner {
        // Members are destroyed in reverse order, so the bag cancels its subscriptions before the
        // subject goes away.
        CurrentValueSubject<int> subject{0};
        reactive::CancellableSet bag;
    };
    auto owner = std::make_shared<Owner>();
    std::vector<int> survivor;
    auto outside = owner->subject.sink([&](int v) { survivor.push_back(v); });
    owner->subject
        .sink([&](int v) {
            // Drops the last owning reference while send is still running on the owner's own
            // subject. What the rest of that delivery needs must therefore live outside the owner.
            if (v == 1) owner.reset();  // destroys the subject and this subscription's own token
        })
        .store(owner->bag);

    owner->subject.send(1);

    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(survivor, (std::vector<int>{0, 1})) << "the delivery in progress still reaches everybody";
}

TEST(Subjects, PublisherDestroyedByItsNewSubscriberIsSafe) {
    struct Owner {
        CurrentValueSubject<int> subject{1};
        // Built from the subject above, so the order of these two members matters.
        reactive::AnyPublisher<int> doubled = subject.map([](int v) { return v * 2; });
        AnyCancellable token;
    };
    auto owner = std::make_shared<Owner>();
    int received = 0;
    // The token is a local and not a member of the owner, because the owner is already gone when
    // sink returns and the token is stored. The replayed 1 arrives doubled, so received is 2.
    AnyCancellable token = owner->doubled.sink([&](int v) {
        received = v;
        owner.reset();  // the subject and the publisher go while the first value is delivered
    });
    EXPECT_EQ(received, 2);
    EXPECT_EQ(owner, nullptr);
}

TEST(Subjects, DroppingTheTokenReleasesTheSubscribersClosure) {
    auto captured = std::make_shared<int>(0);
    PassthroughSubject<int> subject;
    {
        auto token = subject.sink([captured](int) {});
        // One reference is the local and one is the copy inside the sink's closure. It drops back
        // to 1 as soon as the token goes, although the subject is still alive.
        EXPECT_EQ(captured.use_count(), 2);
    }
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(Subjects, SendsFromManyThreadsAreAllDeliveredOneAtATime) {
    constexpr int threads = 4;
    constexpr int perThread = 2000;
    CurrentValueSubject<int> subject{0};
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    long long sum = 0;  // unsynchronised on purpose: delivery must be serialised
    int count = 0;
    auto token = subject.sink([&](int v) {
        // The counter is above zero only while a call is in progress, so finding it so on entry
        // means that two deliveries overlapped.
        if (inside.fetch_add(1) != 0) overlapped = true;
        sum += v;
        ++count;
        inside.fetch_sub(1);
    });
    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t) {
        senders.emplace_back([&] {
            for (int i = 1; i <= perThread; ++i) subject.send(i);
        });
    }
    // The totals are plain variables, so they may be read only once all senders have been joined.
    for (auto& sender : senders) sender.join();

    EXPECT_FALSE(overlapped);
    // The extra 1 is the 0 replayed on subscription, giving 1 + 4 * 2000 = 8001 calls. That 0 adds
    // nothing to the sum, which is 4 * (2000 * 2001 / 2) = 8004000.
    EXPECT_EQ(count, 1 + threads * perThread);
    EXPECT_EQ(sum, static_cast<long long>(threads) * perThread * (perThread + 1) / 2);
}

TEST(Subjects, ValuesArriveOnTheSendingThread) {
    PassthroughSubject<int> subject;
    std::thread::id deliveredOn;
    auto token = subject.sink([&](int) { deliveredOn = std::this_thread::get_id(); });
    std::thread sender([&] { subject.send(1); });
    const auto senderId = sender.get_id();
    // Joining first makes the id written on the sender thread visible here; the sender's own id is
    // taken beforehand because a joined thread object no longer has one.
    sender.join();
    EXPECT_EQ(deliveredOn, senderId);
}

}  // namespace
