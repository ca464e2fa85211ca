/*
 * Implements one-shot change tracking. An `AccessList` gathers which keys were read on which
 * registrar, and registrars keep entries linking such keys to a session. The first `willSet` on a
 * matching key fires the session, which withdraws its entries from the other registrars and then
 * runs its callback once.
 */
#include "ObservationState.hpp"

namespace reactive::detail {

bool TrackingSession::addRegistration(std::weak_ptr<RegistrarState> registrar, std::uint64_t id) {
    std::lock_guard lock(mutex_);
    // On false the session will not remove this entry when firing, as that has already happened.
    if (fired_) return false;
    registrations_.emplace_back(std::move(registrar), id);
    return true;
}

void TrackingSession::fire() {
    std::move_only_function<void()> onChange;
    std::vector<std::pair<std::weak_ptr<RegistrarState>, std::uint64_t>> registrations;
    {
        std::lock_guard lock(mutex_);
        if (fired_) return;
        fired_ = true;
        onChange = std::exchange(onChange_, nullptr);
        registrations = std::move(registrations_);
    }
    // Runs unlocked, since `remove` takes each registrar's own lock.
    for (auto& [weakRegistrar, id] : registrations) {
        if (auto registrar = weakRegistrar.lock()) registrar->remove(id);
    }
    if (onChange) onChange();
}

std::uint64_t RegistrarState::add(Keys keys, std::shared_ptr<TrackingSession> session) {
    std::lock_guard lock(mutex_);
    const auto id = ++nextId_;
    entries_.emplace(id, Entry{std::move(keys), std::move(session)});
    return id;
}

void RegistrarState::remove(std::uint64_t id) {
    // Declared before the lock so it is destroyed after unlocking: freeing the last reference to a
    // session also frees its callback's captures.
    std::shared_ptr<TrackingSession> released;
    std::lock_guard lock(mutex_);
    auto found = entries_.find(id);
    if (found == entries_.end()) return;
    released = std::move(found->second.session);
    entries_.erase(found);
}

void RegistrarState::willSet(PropertyKey key) {
    std::vector<std::shared_ptr<TrackingSession>> due;
    {
        std::lock_guard lock(mutex_);
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (entry->second.keys.contains(key)) {
                // Erased before firing, so a later change to the same key does not find this entry
                // again.
                due.push_back(std::move(entry->second.session));
                entry = entries_.erase(entry);
            } else {
                ++entry;
            }
        }
    }
    // Must follow the unlock, because `fire` can call `remove` on this same registrar.
    for (const auto& session : due) session->fire();
}

void AccessList::record(const std::shared_ptr<RegistrarState>& registrar, PropertyKey key) {
    auto& reads = reads_[registrar.get()];
    // A new entry's weak pointer counts as expired, so this also fills it on the first read.
    if (reads.registrar.expired()) reads.registrar = registrar;
    reads.keys.insert(key);
}

void AccessList::merge(const AccessList& other) {
    for (const auto& [address, otherReads] : other.reads_) {
        auto& reads = reads_[address];
        if (reads.registrar.expired()) reads.registrar = otherReads.registrar;
        reads.keys.insert(otherReads.keys.begin(), otherReads.keys.end());
    }
}

// Returns a reference so callers can install or restore the calling thread's list; null means
// reads go unrecorded.
AccessList*& AccessList::current() {
    thread_local AccessList* list = nullptr;
    return list;
}

}  // namespace reactive::detail
