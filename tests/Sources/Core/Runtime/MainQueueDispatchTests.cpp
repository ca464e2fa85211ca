/*
 * Checks that a block handed over on the main thread runs before the call returns, while one from
 * another thread waits for the main run loop.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Core/Runtime/MainQueueDispatch.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

TEST(AsyncInMainIfNeed, RunsAtOnceOnTheMainThreadElseLater) {
    bool ran = false;
    asyncInMainIfNeed([&] { ran = true; });
    EXPECT_TRUE(ran);

    std::atomic<bool> ranOnMain{false};
    std::thread([&] { asyncInMainIfNeed([&] { ranOnMain = foundation::RunLoop::isMainThread(); }); }).join();
    // The worker is already joined, so false here means the block was queued.
    EXPECT_FALSE(ranOnMain);
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(ranOnMain);
}

}  // namespace
}  // namespace zova
