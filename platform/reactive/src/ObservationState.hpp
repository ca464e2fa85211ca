#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "reactive/PropertyKey.hpp"

namespace reactive::detail {

class RegistrarState;

// What one `withObservationTracking` call left behind: its change handler and where it is
// registered. It fires once; firing removes it from every registrar.
class TrackingSession {
public:
    explicit TrackingSession(std::move_only_function<void()> onChange) : onChange_(std::move(onChange)) {}

    // False when the session fired already; the caller then drops the registration.
    bool addRegistration(std::weak_ptr<RegistrarState> registrar, std::uint64_t id);
    void fire();

private:
    std::mutex mutex_;
    bool fired_ = false;
    std::move_only_function<void()> onChange_;
    std::vector<std::pair<std::weak_ptr<RegistrarState>, std::uint64_t>> registrations_;
};

// The shared part of an `ObservationRegistrar`: the sessions waiting for its properties.
class RegistrarState {
public:
    using Keys = std::unordered_set<PropertyKey>;

    std::uint64_t add(Keys keys, std::shared_ptr<TrackingSession> session);
    void remove(std::uint64_t id);
    void willSet(PropertyKey key);

private:
    struct Entry {
        Keys keys;
        std::shared_ptr<TrackingSession> session;
    };
    std::mutex mutex_;
    std::uint64_t nextId_ = 0;
    std::map<std::uint64_t, Entry> entries_;  // in registration order
};

// The reads made inside one tracking scope, per registrar.
class AccessList {
public:
    void record(const std::shared_ptr<RegistrarState>& registrar, PropertyKey key);
    void merge(const AccessList& other);
    bool isEmpty() const { return reads_.empty(); }

    struct Reads {
        std::weak_ptr<RegistrarState> registrar;
        RegistrarState::Keys keys;
    };
    const std::unordered_map<const RegistrarState*, Reads>& reads() const { return reads_; }

    // The list of the innermost scope running on the calling thread, if any.
    static AccessList*& current();

private:
    std::unordered_map<const RegistrarState*, Reads> reads_;
};

}  // namespace reactive::detail
