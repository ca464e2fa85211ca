/*
 * Delivers named notifications to registered blocks, directly or through an executor. Each
 * registration is shared by the center's list, the observer handle and deliveries under way, so it
 * lives until the last of them lets go. The mutex guards the list alone and is not held while
 * blocks run. Removal clears the active flag, which deliveries test before they call a block.
 */
#include "foundation/NotificationCenter.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace foundation {

struct NotificationObserver::Registration {
    // Weak, because the state owns the registrations: a strong pointer would form a cycle, and a
    // handle may outlive its center.
    std::weak_ptr<NotificationCenter::State> center;
    std::string name;
    // Compared by address and not kept alive by the registration; null accepts every sender.
    const void* object = nullptr;
    std::shared_ptr<Executor> queue;
    NotificationCenter::Block block;
    // Atomic, since one thread may remove the observer while another is delivering.
    std::atomic<bool> active{true};

    bool matches(const Notification& notification) const {
        // An empty name subscribes to all names.
        if (!name.empty() && name != notification.name) return false;
        return object == nullptr || object == notification.object.get();
    }
};

struct NotificationCenter::State {
    std::mutex mutex;
    std::vector<std::shared_ptr<NotificationObserver::Registration>> registrations;

    void remove(const NotificationObserver::Registration* registration) {
        std::lock_guard lock(mutex);
        std::erase_if(registrations, [&](const auto& entry) { return entry.get() == registration; });
    }
};

NotificationObserver::NotificationObserver(std::shared_ptr<Registration> registration)
    : registration_(std::move(registration)) {}

NotificationObserver::NotificationObserver(NotificationObserver&& other) noexcept
    : registration_(std::move(other.registration_)) {}

NotificationObserver& NotificationObserver::operator=(NotificationObserver&& other) noexcept {
    // Without this test, assigning an observer to itself would end its own registration.
    if (this != &other) {
        remove();
        registration_ = std::move(other.registration_);
    }
    return *this;
}

void NotificationObserver::remove() {
    if (!registration_) return;
    // Cleared before the list is touched, so a post that already took its snapshot skips this
    // observer too.
    registration_->active = false;
    // The handle still holds the registration while the list entry is erased, so the block and
    // what it captured are not destroyed under the center's mutex.
    if (auto center = registration_->center.lock()) center->remove(registration_.get());
    // A delivery in progress keeps its own reference; the block goes when that ends.
    registration_.reset();
}

bool NotificationObserver::isActive() const { return registration_ && registration_->active; }

NotificationCenter::NotificationCenter(std::shared_ptr<State> state) : state_(std::move(state)) {}

std::shared_ptr<NotificationCenter> NotificationCenter::defaultCenter() {
    // Never destroyed: worker threads (a log write, a settings change) may still post while the
    // process exits, after function-local statics have been torn down.
    static const auto* center = new std::shared_ptr<NotificationCenter>(make());
    return *center;
}

std::shared_ptr<NotificationCenter> NotificationCenter::make() {
    return std::make_shared<NotificationCenter>(std::make_shared<State>());
}

NotificationObserver NotificationCenter::addObserver(std::string_view name, const void* object,
                                                     std::shared_ptr<Executor> queue, Block block) {
    auto registration = std::make_shared<NotificationObserver::Registration>();
    registration->center = state_;
    registration->name = std::string(name);
    registration->object = object;
    registration->queue = std::move(queue);
    registration->block = std::move(block);
    {
        // The registration is complete before it enters the list, so a concurrent post never sees
        // it half filled.
        std::lock_guard lock(state_->mutex);
        state_->registrations.push_back(registration);
    }
    return NotificationObserver(std::move(registration));
}

void NotificationCenter::post(const Notification& notification) {
    // Deliver from a snapshot, so blocks can add and remove observers while it runs.
    std::vector<std::shared_ptr<NotificationObserver::Registration>> matching;
    {
        std::lock_guard lock(state_->mutex);
        for (const auto& registration : state_->registrations)
            if (registration->matches(notification)) matching.push_back(registration);
    }
    for (const auto& registration : matching) {
        // Tested at its turn, not when the snapshot was taken: if the first block removes the
        // second observer, the second block is not called.
        if (!registration->active || !registration->block) continue;
        if (registration->queue) {
            // Captures copies, because the caller's notification may be gone when the executor
            // runs this. The flag is tested again inside, as the observer may be removed while the
            // work waits.
            registration->queue->execute([registration, notification] {
                if (registration->active) registration->block(notification);
            });
        } else {
            // Runs on the posting thread before post returns.
            registration->block(notification);
        }
    }
}

void NotificationCenter::post(std::string_view name, std::shared_ptr<void> object,
                              Notification::UserInfo userInfo) {
    post(Notification{std::string(name), std::move(object), std::move(userInfo)});
}

}  // namespace foundation
