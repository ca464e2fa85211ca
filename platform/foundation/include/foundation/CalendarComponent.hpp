#pragma once

#include <cstdint>
#include <initializer_list>

namespace foundation {

// A unit of a calendar date, as `Calendar` reads, builds and adds dates.
enum class CalendarComponent : std::uint8_t {
    era,
    year,
    month,  // 1 = January
    day,    // day of the month, from 1
    hour,   // 0–23
    minute,
    second,
    weekday,         // 1 = Sunday … 7 = Saturday
    weekdayOrdinal,  // the n-th such weekday of the month
    quarter,
    weekOfMonth,
    weekOfYear,
    yearForWeekOfYear,
    nanosecond,
};

// A set of components: `{CalendarComponent::year, CalendarComponent::month}`.
class CalendarComponentSet {
public:
    constexpr CalendarComponentSet() = default;
    constexpr CalendarComponentSet(CalendarComponent component)
        : bits_(bit(component)) {}  // NOLINT: a set of one
    constexpr CalendarComponentSet(std::initializer_list<CalendarComponent> components) {
        for (CalendarComponent component : components) insert(component);
    }
    constexpr bool contains(CalendarComponent component) const { return (bits_ & bit(component)) != 0; }
    constexpr void insert(CalendarComponent component) { bits_ |= bit(component); }
    constexpr void remove(CalendarComponent component) { bits_ &= ~bit(component); }
    constexpr bool empty() const { return bits_ == 0; }
    friend constexpr bool operator==(CalendarComponentSet, CalendarComponentSet) = default;

private:
    static constexpr std::uint32_t bit(CalendarComponent component) {
        return 1u << static_cast<unsigned>(component);
    }
    std::uint32_t bits_ = 0;
};

}  // namespace foundation
