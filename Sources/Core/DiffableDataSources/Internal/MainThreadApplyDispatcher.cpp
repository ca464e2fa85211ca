/*
 * Serializes applies with an atomic counter that decides between running in place and queueing on
 * the main queue.
 */
#include "Core/DiffableDataSources/Internal/MainThreadApplyDispatcher.hpp"

#include "foundation/DispatchQueue.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {

MainThreadApplyDispatcher::MainThreadApplyDispatcher()
    : executingCount_(std::make_shared<std::atomic<std::int32_t>>(0)) {}

void MainThreadApplyDispatcher::dispatch(foundation::Work action) {
    // Kept here: the action may release the dispatcher's owner.
    const auto counter = executingCount_;
    const std::int32_t count = counter->fetch_add(1) + 1;
    // A dispatch made from inside a running action counts 2 and is queued, so applies never nest.
    if (foundation::RunLoop::isMainThread() && count == 1) {
        action();
        counter->fetch_sub(1);
        return;
    }
    foundation::DispatchQueue::main()->async(
        [weakCount = std::weak_ptr(executingCount_), action = std::move(action)]() mutable {
            const auto count = weakCount.lock();
            if (!count) return;
            action();
            // Counted down only after the action, so applies requested while it runs queue up
            // behind it.
            count->fetch_sub(1);
        });
}

}  // namespace zova
