#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "foundation/CalendarComponent.hpp"
#include "foundation/TimeZone.hpp"

namespace foundation {

// The parts of a date in some calendar, each one present or not: what `Calendar` reads from a
// date, builds a date from, or adds to one. Values out of their usual range are allowed
// (month 13, minute 65) and carry over when a calendar builds a date from them.
struct DateComponents {
    std::optional<int> era = std::nullopt;
    std::optional<int> year = std::nullopt;
    std::optional<int> month = std::nullopt;
    std::optional<int> day = std::nullopt;
    std::optional<int> hour = std::nullopt;
    std::optional<int> minute = std::nullopt;
    std::optional<int> second = std::nullopt;
    std::optional<int> nanosecond = std::nullopt;
    std::optional<int> weekday = std::nullopt;
    std::optional<int> weekdayOrdinal = std::nullopt;
    std::optional<int> quarter = std::nullopt;
    std::optional<int> weekOfMonth = std::nullopt;
    std::optional<int> weekOfYear = std::nullopt;
    std::optional<int> yearForWeekOfYear = std::nullopt;
    // The zone to read the components in, instead of the calendar's.
    std::optional<TimeZone> timeZone = std::nullopt;

    std::optional<int> value(CalendarComponent component) const;
    void setValue(std::optional<int> value, CalendarComponent component);

    friend bool operator==(const DateComponents&, const DateComponents&) = default;
};

}  // namespace foundation

template <>
struct std::hash<foundation::DateComponents> {
    std::size_t operator()(const foundation::DateComponents& components) const noexcept;
};
