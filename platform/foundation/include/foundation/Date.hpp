#pragma once

#include <compare>
#include <cstdint>

namespace foundation {

// Seconds, as the platform counts intervals.
using TimeInterval = double;

// A point in wall-clock time: seconds since 1970-01-01 00:00:00 UTC.
struct Date {
    TimeInterval timeIntervalSince1970 = 0;

    static Date fromTimeIntervalSince1970(TimeInterval seconds) { return Date{seconds}; }
    // The current date of the shared clock (real, or manual in tests).
    static Date now();
    static Date distantPast() { return Date{-62135769600.0}; }
    static Date distantFuture() { return Date{64092211200.0}; }

    TimeInterval timeIntervalSince(Date other) const {
        return timeIntervalSince1970 - other.timeIntervalSince1970;
    }
    Date addingTimeInterval(TimeInterval seconds) const { return Date{timeIntervalSince1970 + seconds}; }

    friend Date operator+(Date date, TimeInterval seconds) { return date.addingTimeInterval(seconds); }
    friend Date operator-(Date date, TimeInterval seconds) { return date.addingTimeInterval(-seconds); }
    friend TimeInterval operator-(Date lhs, Date rhs) { return lhs.timeIntervalSince(rhs); }
    friend auto operator<=>(const Date&, const Date&) = default;
    friend bool operator==(const Date&, const Date&) = default;
};

}  // namespace foundation
