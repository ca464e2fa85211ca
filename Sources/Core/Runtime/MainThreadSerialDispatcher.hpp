#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "foundation/Executor.hpp"

namespace zova {

// Runs submitted blocks one after another on the main queue and counts those not yet run.
// Each block reaches the dispatcher through a weak reference: once the dispatcher is gone, its
// blocks are dropped unrun.
class MainThreadSerialDispatcher final : public std::enable_shared_from_this<MainThreadSerialDispatcher> {
public:
    static std::shared_ptr<MainThreadSerialDispatcher> make();

    void dispatch(foundation::Work block);
    // Blocks submitted and not yet run.
    std::int64_t pendingCount() const { return pending_.load(); }

private:
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    explicit MainThreadSerialDispatcher(Passkey) {}

private:
    std::atomic<std::int64_t> pending_{0};
};

}  // namespace zova
