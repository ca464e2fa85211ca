/*
 * Checks when values arrive through a dispatch queue or a timer, as well as which ones. Each test
 * creates its ManualTime first, subscribes, and then turns the run loop with runUntilIdle or moves
 * time on with run. Expectations placed before such a step prove that delivery was held back;
 * those after it prove that it came. The intervals are chosen to fall on either side of a
 * deadline.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "TestRecorder.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunLoop.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/PassthroughSubject.hpp"
#include "reactive/TimerPublisher.hpp"
#include "testsupport/ManualTime.hpp"

using namespace std::chrono_literals;
using foundation::DispatchQueue;
using foundation::RunLoop;
using reactive::Completion;
using reactive::Never;
using reactive::PassthroughSubject;
using reactive_test::Recorder;

namespace {

TEST(ReceiveOn, MainQueueDeliversOnlyWhenTheRunLoopTurns) {
    testsupport::ManualTime time;
    reactive::CurrentValueSubject<int> subject{1};
    Recorder recorder(subject.receive(DispatchQueue::main()));
    subject.send(2);
    subject.send(Completion<Never>::finished());
    // Even the subject's initial 1, due on subscribing, has to wait for the loop, so nothing is
    // delivered from inside sink or send.
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_TRUE(recorder.completions.empty());

    time.runUntilIdle();
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));
    EXPECT_TRUE(recorder.finished());
}

TEST(ReceiveOn, BackgroundSendsArriveOnTheMainThreadInOrder) {
    testsupport::ManualTime time;
    PassthroughSubject<int> subject;
    std::vector<int> received;
    bool allOnMain = true;
    auto token = subject.receive(DispatchQueue::main()).sink([&](int v) {
        allOnMain = allOnMain && RunLoop::isMainThread();
        received.push_back(v);
    });
    std::thread sender([&] {
        for (int i = 0; i < 100; ++i) subject.send(i);
    });
    // Joining first puts all 100 sends before the loop runs, so delivery has to hop from the
    // sender's thread to this one.
    sender.join();
    time.runUntilIdle();
    ASSERT_EQ(received.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(received[i], i);
    EXPECT_TRUE(allOnMain);
}

TEST(ReceiveOn, NothingArrivesAfterCancelEvenIfAlreadyQueued) {
    testsupport::ManualTime time;
    PassthroughSubject<int> subject;
    std::vector<int> received;
    auto token = subject.receive(DispatchQueue::main()).sink([&](int v) { received.push_back(v); });
    subject.send(1);
    // The 1 is already queued for the main queue here, so stopping later sends would not be
    // enough: the queued delivery must be dropped as well.
    token.cancel();
    time.runUntilIdle();
    EXPECT_TRUE(received.empty());
}

TEST(Debounce, PassesOnTheLastValueOfABurstOnceItIsQuiet) {
    testsupport::ManualTime time;
    PassthroughSubject<int> subject;
    Recorder recorder(subject.debounce(300ms, DispatchQueue::main()));
    subject.send(1);
    time.run(200ms);
    subject.send(2);  // restarts the wait
    time.run(200ms);
    // 400ms have passed since 1 but only 200ms since 2. Without the restart, 1 would have come
    // through at 300ms.
    EXPECT_TRUE(recorder.values.empty());
    time.run(100ms);
    EXPECT_EQ(recorder.values, (std::vector<int>{2}));

    subject.send(3);
    time.run(1s);
    EXPECT_EQ(recorder.values, (std::vector<int>{2, 3}));
}

TEST(Debounce, FinishingDeliversTheWaitingValueFirst) {
    testsupport::ManualTime time;
    PassthroughSubject<int> subject;
    Recorder recorder(subject.debounce(300ms, DispatchQueue::main()));
    subject.send(1);
    subject.send(Completion<Never>::finished());
    time.run(100ms);
    // The finish waits along with the value: neither is due until 300ms after the send, which the
    // next run reaches (100 + 200).
    EXPECT_TRUE(recorder.completions.empty());
    time.run(200ms);
    EXPECT_EQ(recorder.values, (std::vector<int>{1}));
    EXPECT_TRUE(recorder.finished());
}

TEST(Debounce, CancelledBeforeTheTimeDeliversNothing) {
    testsupport::ManualTime time;
    PassthroughSubject<int> subject;
    std::vector<int> received;
    auto token = subject.debounce(300ms, DispatchQueue::main()).sink([&](int v) { received.push_back(v); });
    subject.send(1);
    token.cancel();
    time.run(1s);
    EXPECT_TRUE(received.empty());
}

TEST(Delay, ShiftsValuesAndCompletionByTheInterval) {
    testsupport::ManualTime time;
    PassthroughSubject<int> subject;
    Recorder recorder(subject.delay(100ms, DispatchQueue::main()));
    subject.send(1);
    time.run(50ms);
    subject.send(2);
    subject.send(Completion<Never>::finished());
    // The clock now stands at 110ms: 1 was due at 100ms, while 2 and the completion, sent at 50ms,
    // are due at 150ms. The next run ends at 160ms.
    time.run(60ms);
    EXPECT_EQ(recorder.values, (std::vector<int>{1}));
    EXPECT_TRUE(recorder.completions.empty());
    time.run(50ms);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));
    EXPECT_TRUE(recorder.finished());
}

TEST(TimerPublisher, TicksOnAFixedGridUntilCancelled) {
    testsupport::ManualTime time;
    const auto start = foundation::Date::now();
    std::vector<double> ticks;
    auto token = reactive::TimerPublisher(300ms).autoconnect().sink(
        [&](const foundation::Date& date) { ticks.push_back(date - start); });
    time.run(1000ms);
    // Ticks fall at 300, 600 and 900ms; the fourth would be at 1200ms, within the second run, so
    // the last check shows that cancelling stopped it.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[0], 0.3, 1e-6);
    EXPECT_NEAR(ticks[2], 0.9, 1e-6);

    token.cancel();
    time.run(1s);
    EXPECT_EQ(ticks.size(), 3u);
}

}  // namespace
