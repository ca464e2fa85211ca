#pragma once

#include <optional>
#include <variant>

#include "foundation/Calendar.hpp"
#include "foundation/Date.hpp"
#include "foundation/DateComponents.hpp"

namespace notifications {

// Fires at the next moment whose calendar fields equal the given ones (year, month, day, hour,
// minute, second; absent fields match anything; an absent hour, minute or second below a
// given field counts as 0). Repeating, it fires at every such moment.
struct UNCalendarNotificationTrigger {
    foundation::DateComponents dateComponents;
    bool repeats = false;

    // The first matching moment strictly after `after` in `calendar`, or none when nothing
    // matches within the next eight years (such as 30 February, or a year already past).
    std::optional<foundation::Date> nextTriggerDate(
        foundation::Date after, const foundation::Calendar& calendar = foundation::Calendar::current()) const;

    friend bool operator==(const UNCalendarNotificationTrigger&,
                           const UNCalendarNotificationTrigger&) = default;
};

// Fires `timeInterval` seconds after the request was added, and again every as many seconds
// when repeating (the platform wants at least 60 seconds for that).
struct UNTimeIntervalNotificationTrigger {
    foundation::TimeInterval timeInterval = 0;
    bool repeats = false;

    friend bool operator==(const UNTimeIntervalNotificationTrigger&,
                           const UNTimeIntervalNotificationTrigger&) = default;
};

using UNNotificationTrigger = std::variant<UNCalendarNotificationTrigger, UNTimeIntervalNotificationTrigger>;

inline bool repeats(const UNNotificationTrigger& trigger) {
    return std::visit([](const auto& kind) { return kind.repeats; }, trigger);
}

}  // namespace notifications
