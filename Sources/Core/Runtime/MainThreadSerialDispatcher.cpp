/*
 * Leaves the ordering to the main queue and keeps only an atomic count of its own.
 */
#include "Core/Runtime/MainThreadSerialDispatcher.hpp"

#include "foundation/DispatchQueue.hpp"

namespace zova {

std::shared_ptr<MainThreadSerialDispatcher> MainThreadSerialDispatcher::make() {
    return std::make_shared<MainThreadSerialDispatcher>(Passkey{});
}

void MainThreadSerialDispatcher::dispatch(foundation::Work block) {
    // Counted before queuing, so a block that runs at once cannot lower the count first.
    pending_.fetch_add(1);
    foundation::DispatchQueue::main()->async(
        [weakSelf = weak_from_this(), block = std::move(block)]() mutable {
            const auto self = weakSelf.lock();
            if (!self) return;
            block();
            self->pending_.fetch_sub(1);
        });
}

}  // namespace zova
