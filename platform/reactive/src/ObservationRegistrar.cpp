#include "reactive/ObservationRegistrar.hpp"

#include "ObservationState.hpp"

namespace reactive {

ObservationRegistrar::ObservationRegistrar() : state_(std::make_shared<detail::RegistrarState>()) {}

ObservationRegistrar::~ObservationRegistrar() = default;

void ObservationRegistrar::access(PropertyKey key) const {
    if (auto* list = detail::AccessList::current()) list->record(state_, key);
}

void ObservationRegistrar::willSet(PropertyKey key) const { state_->willSet(key); }

void ObservationRegistrar::didSet(PropertyKey) const {
    // Observers are told at `willSet`; nothing waits for the end of a mutation.
}

}  // namespace reactive
