/*
 * Finds the dynamic properties that live inside an object by noting each property's address as it
 * is constructed, then keeping the addresses that fall within the object's bytes. Collectors nest
 * per thread, and the innermost one records.
 */
#include "declarative/DynamicProperty.hpp"

#include <algorithm>

namespace declarative {

namespace {
thread_local detail::PropertyCollector* currentCollector = nullptr;
}

DynamicProperty::DynamicProperty() { detail::PropertyCollector::record(this); }
// A copy or move is a new object at a new address, so it records itself, not its source.
DynamicProperty::DynamicProperty(const DynamicProperty&) { detail::PropertyCollector::record(this); }
DynamicProperty::DynamicProperty(DynamicProperty&&) noexcept { detail::PropertyCollector::record(this); }
DynamicProperty::~DynamicProperty() = default;

namespace detail {

PropertyCollector::PropertyCollector() : enclosing_(currentCollector) { currentCollector = this; }
// Restores the outer collector, so collectors must end in reverse order of creation.
PropertyCollector::~PropertyCollector() { currentCollector = enclosing_; }

void PropertyCollector::record(DynamicProperty* property) {
    if (currentCollector != nullptr) currentCollector->recorded_.push_back(property);
}

std::vector<DynamicProperty*> PropertyCollector::within(const void* begin, std::size_t size) const {
    const auto* first = static_cast<const char*>(begin);
    std::vector<DynamicProperty*> found;
    for (auto* property : recorded_) {
        const auto* address = reinterpret_cast<const char*>(property);
        // Half-open range: 48 bytes at 1000 cover 1000 to 1047. This drops temporaries recorded
        // along the way; addresses are compared, never dereferenced.
        if (address >= first && address < first + size) found.push_back(property);
    }
    return found;
}

}  // namespace detail
}  // namespace declarative
