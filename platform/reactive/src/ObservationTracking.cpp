/*
 * Collects the property reads made while a scope is open and turns them into registrations that
 * share one session. Scopes nest through the current-list pointer, so they must end in reverse
 * order of creation.
 */
#include "reactive/ObservationTracking.hpp"

#include "ObservationState.hpp"

namespace reactive::detail {

TrackingScope::TrackingScope() : list_(std::make_unique<AccessList>()), enclosing_(AccessList::current()) {
    AccessList::current() = list_.get();
}

TrackingScope::~TrackingScope() {
    AccessList::current() = enclosing_;
    // Inner reads also count for the enclosing scope.
    if (enclosing_ != nullptr) enclosing_->merge(*list_);
}

void TrackingScope::observe(std::move_only_function<void()> onChange) {
    if (list_->isEmpty()) return;
    auto session = std::make_shared<TrackingSession>(std::move(onChange));
    for (const auto& [address, reads] : list_->reads()) {
        auto registrar = reads.registrar.lock();
        // A registrar that has gone has nothing left to register with.
        if (!registrar) continue;
        const auto id = registrar->add(reads.keys, session);
        if (!session->addRegistration(registrar, id)) registrar->remove(id);
    }
}

}  // namespace reactive::detail
