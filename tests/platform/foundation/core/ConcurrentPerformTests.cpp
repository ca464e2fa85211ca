/*
 * Checks that a parallel loop calls its body once per index, really runs iterations side by side,
 * and does not return while an iteration is still going. Bodies update atomics captured by
 * reference from the test's stack, so an iteration outliving the call would touch dead variables.
 * The tests cover an empty range, nesting and an exception thrown from the body.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "foundation/DispatchQueue.hpp"

using namespace foundation;
using namespace std::chrono_literals;

TEST(ConcurrentPerform, RunsEveryIterationOnceAndReturnsAfterTheLast) {
    for (std::size_t iterations : {0u, 1u, 2u, 7u, 1000u}) {
        std::vector<std::atomic<int>> calls(iterations);
        std::atomic<std::size_t> finished{0};
        DispatchQueue::concurrentPerform(iterations, [&](std::size_t index) {
            // Delaying every third index makes iterations likely to finish out of order, so
            // returning after the last index instead of the last to finish would show up.
            if (index % 3 == 0) std::this_thread::sleep_for(100us);
            // at() throws on an index outside the range, where operator[] would be undefined.
            ++calls.at(index);
            ++finished;
        });
        EXPECT_EQ(finished.load(), iterations) << iterations;
        for (std::size_t i = 0; i < iterations; ++i)
            EXPECT_EQ(calls[i].load(), 1) << i << " of " << iterations;
    }
}

// Two iterations that each wait for the other can only both finish when they run side by side;
// also from inside another concurrentPerform, whose threads are all busy.
TEST(ConcurrentPerform, RunsIterationsSideBySideAlsoWhenNested) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one hardware thread";
    const auto meet = [](std::atomic<int>& arrived) {
        ++arrived;
        // The deadline turns a serial run into a failed check instead of an endless wait.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (arrived.load() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return arrived.load() >= 2;
    };
    std::atomic<int> outer{0};
    std::atomic<int> met{0};
    DispatchQueue::concurrentPerform(2, [&](std::size_t) {
        if (!meet(outer)) return;
        std::atomic<int> inner{0};
        std::atomic<int> innerMet{0};
        // Both outer iterations are still occupied here, so the inner pair can meet only if the
        // nested call also gets two threads going. Each outer iteration adds one to met, which
        // gives 2.
        DispatchQueue::concurrentPerform(2, [&](std::size_t) { innerMet += meet(inner) ? 1 : 0; });
        if (innerMet == 2) ++met;
    });
    EXPECT_EQ(met.load(), 2);
}

TEST(ConcurrentPerform, AThrowingIterationStopsTheRestAndNothingRunsAfterTheReturn) {
    std::atomic<int> running{0};
    std::atomic<int> started{0};
    try {
        DispatchQueue::concurrentPerform(1000, [&](std::size_t index) {
            ++started;
            if (index == 3) throw std::runtime_error("iteration 3");
            // Counted after the throw, so the failing iteration leaves no surplus, and zero after
            // the call means that no body is still between the two updates.
            ++running;
            std::this_thread::sleep_for(1ms);
            --running;
        });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "iteration 3");
    }
    EXPECT_EQ(running.load(), 0);
    const int startedAtReturn = started.load();
    EXPECT_LT(startedAtReturn, 1000);
    // Gives a stray iteration time to start, which would raise the count above the value saved at
    // the return.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(started.load(), startedAtReturn);
}
