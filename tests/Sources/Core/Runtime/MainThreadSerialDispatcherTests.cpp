/*
 * Checks that dispatched blocks wait for the main run loop, run there in order, and are dropped if
 * their dispatcher has gone by then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/Runtime/MainThreadSerialDispatcher.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

TEST(MainThreadSerialDispatcher, RunsBlocksInOrderOnTheMainLoopAndCountsPending) {
    const auto dispatcher = MainThreadSerialDispatcher::make();
    std::vector<int> order;
    // Even on the main thread nothing runs inside dispatch(), so all three stay pending.
    for (int i = 0; i < 3; ++i) dispatcher->dispatch([&order, i] { order.push_back(i); });
    EXPECT_EQ(dispatcher->pendingCount(), 3);
    EXPECT_TRUE(order.empty());

    foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(dispatcher->pendingCount(), 0);
}

TEST(MainThreadSerialDispatcher, DropsBlocksOnceTheDispatcherIsGone) {
    bool ran = false;
    {
        const auto dispatcher = MainThreadSerialDispatcher::make();
        dispatcher->dispatch([&ran] { ran = true; });
    }
    // The only owner left scope above, so the queued block finds no dispatcher when the loop runs.
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace zova
