/*
 * Sends coroutine calls to one shared actor and checks that calls never overlap between suspension
 * points, yet do interleave while one of them sleeps. The test actor's methods first await hop()
 * and then touch plain, unlocked fields, so the hop is what protects the data. One test floods the
 * actor from the global queue and compares totals. The other runs two sleeping calls under manual
 * time and checks the order they finish in.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "foundation/Actor.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/TaskGroup.hpp"
#include "foundation/TaskSleep.hpp"
#include "testsupport/ManualTime.hpp"

using namespace foundation;
using namespace std::chrono_literals;

namespace {

class Ledger final : public Actor {
public:
    Ledger() : Actor("com.zovahome.test.ledger") {}

    // A read-modify-write with no lock: only the actor's serialisation keeps it whole.
    Task<int> deposit() {
        co_await hop();
        const int inside = ++inside_;
        // If a second call got in before the decrement below, inside would be 2 here, and the
        // maximum keeps that evidence after inside_ drops back. There must be no co_await between
        // the increment and the decrement, because suspending would let another call in.
        maxInside_ = std::max(maxInside_, inside);
        const int next = balance_ + 1;
        balance_ = next;
        --inside_;
        co_return next;
    }

    // Gives up the actor while it sleeps, so other calls run meanwhile.
    Task<void> note(std::string text, Duration wait) {
        co_await hop();
        co_await sleep(wait);
        // The coroutine must be back on the actor after the sleep, since the push below has no
        // other protection.
        EXPECT_TRUE(isIsolated());
        notes_.push_back(std::move(text));
    }

    Task<std::pair<int, int>> totals() {
        co_await hop();
        co_return std::pair{balance_, maxInside_};
    }
    Task<std::vector<std::string>> notes() {
        co_await hop();
        co_return notes_;
    }

private:
    int balance_ = 0;
    int inside_ = 0;
    int maxInside_ = 0;
    std::vector<std::string> notes_;
};

}  // namespace

TEST(Actor, CallsFromManyThreadsNeverOverlap) {
    auto ledger = std::make_shared<Ledger>();
    constexpr int kCalls = 200;
    std::vector<TaskHandle<int>> handles;
    for (int i = 0; i < kCalls; ++i) handles.push_back(launch(DispatchQueue::global(), ledger->deposit()));
    // Waiting for all the handles first matters: totals() could otherwise run ahead of some
    // deposits and report less than 200.
    for (auto& handle : handles) runBlocking(handle, 20s);
    const auto [balance, maxInside] = runBlocking(ledger->totals(), 20s);
    EXPECT_EQ(balance, kCalls);
    EXPECT_EQ(maxInside, 1);
}

TEST(Actor, CallsInterleaveAtAwaitsAndTheCallerComesBackToItsExecutor) {
    testsupport::ManualTime time;
    auto ledger = std::make_shared<Ledger>();
    auto onMainAfter = runBlocking([&]() -> Task<bool> {
        co_await withTaskGroup<void>([&](TaskGroup<void>& group) -> Task<void> {
            // The slower note is added first, so the result "quick", "slow" shows that the 5s
            // sleep did not keep the 1s call out.
            group.addTask(ledger->note("slow", 5s));
            group.addTask(ledger->note("quick", 1s));
            co_return;
        });
        co_return RunLoop::isMainThread() && !ledger->isIsolated();
    });
    EXPECT_TRUE(onMainAfter);
    EXPECT_EQ(runBlocking(ledger->notes()), (std::vector<std::string>{"quick", "slow"}));
}
