#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "reactive/PropertyKey.hpp"

namespace reactive {

namespace detail {
class RegistrarState;
}

// The observation bookkeeping of one observable object. Its getters call `access` (so a
// tracked read registers the reader), its setters wrap the change in `withMutation` (so the
// readers are told, once, just before the value changes). See `withObservationTracking`.
// Safe from any thread; observers are told on the thread that makes the change.
class ObservationRegistrar {
public:
    ObservationRegistrar();
    ~ObservationRegistrar();
    ObservationRegistrar(const ObservationRegistrar&) = delete;
    ObservationRegistrar& operator=(const ObservationRegistrar&) = delete;

    // A read of `key`: recorded when it happens inside `withObservationTracking`.
    void access(PropertyKey key) const;
    // `key` is about to change: every tracking that read it is told now, and only once.
    void willSet(PropertyKey key) const;
    // `key` has changed. The end of a mutation; observers were already told at `willSet`.
    void didSet(PropertyKey key) const;

    template <class Mutation>
    decltype(auto) withMutation(PropertyKey key, Mutation&& mutation) const {
        willSet(key);
        struct DidSet {
            const ObservationRegistrar& registrar;
            PropertyKey key;
            ~DidSet() { registrar.didSet(key); }
        } didSet{*this, key};
        return std::forward<Mutation>(mutation)();
    }

private:
    std::shared_ptr<detail::RegistrarState> state_;
};

}  // namespace reactive
