#include "reactive/CancellableSet.hpp"

#include <utility>

namespace reactive {

CancellableSet& CancellableSet::operator=(CancellableSet&& other) noexcept {
    if (this != &other) {
        auto previous = std::move(tokens_);
        tokens_ = std::move(other.tokens_);
        other.tokens_.clear();
        // `previous` goes out of scope here and cancels what this set held before.
    }
    return *this;
}

CancellableSet::~CancellableSet() { removeAll(); }

void CancellableSet::insert(AnyCancellable token) {
    if (!token.isEmpty()) tokens_.push_back(std::move(token));
}

void CancellableSet::removeAll() {
    // Tokens inserted by clean-up code while these are cancelled stay in the set.
    auto tokens = std::move(tokens_);
    tokens_.clear();
    for (auto& token : tokens) token.cancel();
}

}  // namespace reactive
