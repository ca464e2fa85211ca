#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace cloud {

// A snapshot listener's registration. As on the platform, the listener stays until `remove()`
// is called (dropping the registration does not end it); after `remove()` returns, on the main
// thread, the listener is never called again.
class ListenerRegistration {
public:
    ListenerRegistration(std::shared_ptr<std::atomic<bool>> active, std::function<void()> onRemove)
        : active_(std::move(active)), onRemove_(std::move(onRemove)) {}

    void remove();
    bool isActive() const { return active_->load(); }

private:
    std::shared_ptr<std::atomic<bool>> active_;
    std::function<void()> onRemove_;
};

}  // namespace cloud
