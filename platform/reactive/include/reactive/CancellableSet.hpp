#pragma once

#include <cstddef>
#include <vector>

#include "reactive/AnyCancellable.hpp"

namespace reactive {

// The subscriptions an object owns ("a set of AnyCancellable"): everything stored here is
// cancelled when the set is emptied or destroyed. Cancelling may run subscribers' clean-up code,
// which may touch this set again; the set hands its tokens out before cancelling them, so that
// is safe. Like the object that owns it, a set is used from one thread at a time.
class CancellableSet {
public:
    CancellableSet() = default;
    CancellableSet(CancellableSet&&) noexcept = default;
    CancellableSet& operator=(CancellableSet&& other) noexcept;
    CancellableSet(const CancellableSet&) = delete;
    CancellableSet& operator=(const CancellableSet&) = delete;
    ~CancellableSet();

    void insert(AnyCancellable token);
    // Cancels and forgets every stored subscription.
    void removeAll();

    std::size_t size() const { return tokens_.size(); }
    bool isEmpty() const { return tokens_.empty(); }

private:
    std::vector<AnyCancellable> tokens_;
};

}  // namespace reactive
