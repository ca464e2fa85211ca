/*
 * Checks two coroutine waits on a subject: one for true, one for the first value that is present.
 * Either returns at once if the subject already holds a fitting value. Otherwise it suspends, and
 * the main run loop has to turn before the launched task finishes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "Core/Runtime/WaitUntil.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/TaskHandle.hpp"

namespace zova {
namespace {

TEST(WaitUntilTrue, ReturnsOnceTheSubjectTurnsTrue) {
    reactive::CurrentValueSubject<bool> already(true);
    foundation::runBlocking(waitUntilTrue(already));

    reactive::CurrentValueSubject<bool> subject(false);
    auto waiting = foundation::launch(foundation::mainExecutor(), waitUntilTrue(subject));
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(waiting.isFinished());
    // A value that does not fit must leave the wait suspended.
    subject.send(false);
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(waiting.isFinished());
    subject.send(true);
    subject.send(true);  // resumes once only
    EXPECT_TRUE(
        foundation::RunLoop::main().runUntil([&] { return waiting.isFinished(); }, std::chrono::seconds(5)));
}

TEST(WaitUntilValue, ReturnsAPresentValueAtOnceAndOtherwiseTheFirstPresentOneFromAnyThread) {
    reactive::CurrentValueSubject<std::optional<int>> present(7);
    EXPECT_EQ(foundation::runBlocking(waitUntilValue(present)), 7);

    // The wait subscribes first; the values then come from another thread.
    reactive::CurrentValueSubject<std::optional<int>> later(std::nullopt);
    std::optional<int> received;
    auto handle = foundation::launch(foundation::mainExecutor(), [&]() -> foundation::Task<void> {
        received = co_await waitUntilValue(later);
    });
    // Lets the task run up to its suspension, so it has subscribed before the worker sends
    // anything.
    foundation::RunLoop::main().runUntilIdle();
    ASSERT_FALSE(received);
    std::atomic<bool> sent{false};
    foundation::DispatchQueue::global()->async([&later, &sent] {
        later.send(std::nullopt);  // absent values are skipped
        later.send(1);
        later.send(2);
        sent = true;
    });
    // Waits for the worker as well as the task, because the worker uses locals of this test by
    // reference and may still be sending 2 when the task is done.
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return handle.isFinished() && sent; }));
    // The result is 1 although 2 followed: the first present value decides.
    EXPECT_EQ(received, 1);
}

}  // namespace
}  // namespace zova
