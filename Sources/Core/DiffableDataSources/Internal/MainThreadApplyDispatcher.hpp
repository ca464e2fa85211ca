#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "foundation/Clock.hpp"

namespace zova {

// Keeps the applies of one diffable data source in the order they were asked for, all on the
// main thread. One asked for on the main thread while nothing else runs or waits runs at once,
// inside the call; every other one is queued on the main queue behind those before it. A
// queued block reaches the dispatcher's counter through a weak reference, so once the
// dispatcher is gone its pending blocks do nothing.
class MainThreadApplyDispatcher {
public:
    MainThreadApplyDispatcher();
    MainThreadApplyDispatcher(const MainThreadApplyDispatcher&) = delete;
    MainThreadApplyDispatcher& operator=(const MainThreadApplyDispatcher&) = delete;

    void dispatch(foundation::Work action);

    // Applies that are running or waiting.
    std::int32_t executingCount() const { return executingCount_->load(); }

private:
    // In a storage of its own so queued blocks can hold it weakly.
    std::shared_ptr<std::atomic<std::int32_t>> executingCount_;
};

}  // namespace zova
