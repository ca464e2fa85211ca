#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace zova {

// Observers of one interface, held weakly: a delegate released elsewhere leaves the list by
// itself, and one added twice is held once. `live` is a snapshot, so delegates added or released
// while it is walked do not change it.
template <class Delegate>
class DelegateList {
public:
    void add(const std::shared_ptr<Delegate>& delegate) {
        if (!delegate) return;
        std::lock_guard lock(mutex_);
        std::erase_if(delegates_, [](const std::weak_ptr<Delegate>& held) { return held.expired(); });
        const bool present = std::ranges::any_of(delegates_, [&](const std::weak_ptr<Delegate>& held) {
            return !held.owner_before(delegate) && !delegate.owner_before(held);
        });
        if (!present) delegates_.push_back(delegate);
    }

    std::vector<std::shared_ptr<Delegate>> live() const {
        std::lock_guard lock(mutex_);
        std::vector<std::shared_ptr<Delegate>> alive;
        for (const auto& held : delegates_)
            if (auto delegate = held.lock()) alive.push_back(std::move(delegate));
        return alive;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::weak_ptr<Delegate>> delegates_;
};

}  // namespace zova
