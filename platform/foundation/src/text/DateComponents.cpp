/*
 * Gives access to date component fields by enum value and hashes a whole set of components. A
 * single switch in field maps the enum to a member, and the getter, the setter and, through the
 * getter, the hash all depend on it.
 */
#include "foundation/DateComponents.hpp"

namespace foundation {

namespace {

// Deducing Components as const or non-const lets one switch serve both value and setValue; the
// pointer returned has matching constness.
template <typename Components>
auto* field(Components& components, CalendarComponent component) {
    switch (component) {
        case CalendarComponent::era:
            return &components.era;
        case CalendarComponent::year:
            return &components.year;
        case CalendarComponent::month:
            return &components.month;
        case CalendarComponent::day:
            return &components.day;
        case CalendarComponent::hour:
            return &components.hour;
        case CalendarComponent::minute:
            return &components.minute;
        case CalendarComponent::second:
            return &components.second;
        case CalendarComponent::weekday:
            return &components.weekday;
        case CalendarComponent::weekdayOrdinal:
            return &components.weekdayOrdinal;
        case CalendarComponent::quarter:
            return &components.quarter;
        case CalendarComponent::weekOfMonth:
            return &components.weekOfMonth;
        case CalendarComponent::weekOfYear:
            return &components.weekOfYear;
        case CalendarComponent::yearForWeekOfYear:
            return &components.yearForWeekOfYear;
        case CalendarComponent::nanosecond:
            return &components.nanosecond;
    }
    // Reached only for a value outside the enumerators, which is treated as nanosecond.
    return &components.nanosecond;
}

}  // namespace

std::optional<int> DateComponents::value(CalendarComponent component) const {
    return *field(*this, component);
}

void DateComponents::setValue(std::optional<int> value, CalendarComponent component) {
    *field(*this, component) = value;
}

}  // namespace foundation

std::size_t std::hash<foundation::DateComponents>::operator()(
    const foundation::DateComponents& components) const noexcept {
    std::size_t seed = components.timeZone ? std::hash<foundation::TimeZone>{}(*components.timeZone) : 0;
    // Relies on the enumerators running from zero without gaps and ending at nanosecond; one added
    // after it would be left out of the hash.
    for (int index = 0; index <= static_cast<int>(foundation::CalendarComponent::nanosecond); ++index) {
        const auto value = components.value(static_cast<foundation::CalendarComponent>(index));
        // The added 1 separates a present zero from an absent component where std::hash<int>
        // returns the integer itself: 0 becomes 1, absent stays 0.
        const std::size_t part = value ? std::hash<int>{}(*value) + 1 : 0;
        seed ^= part + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    }
    return seed;
}
