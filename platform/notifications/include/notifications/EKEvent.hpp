#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Date.hpp"

namespace notifications {

// How an event repeats. Only daily, weekly, monthly and yearly rules without an end are kept.
struct EKRecurrenceRule {
    enum class Frequency { daily, weekly, monthly, yearly };
    Frequency frequency = Frequency::daily;
    int interval = 1;
    friend bool operator==(const EKRecurrenceRule&, const EKRecurrenceRule&) = default;
};

// A reminder before an event: seconds relative to its start (negative: before).
struct EKAlarm {
    double relativeOffset = 0;
    friend bool operator==(const EKAlarm&, const EKAlarm&) = default;
};

// Which events a change touches: this one alone, or this one and the rest of its series.
enum class EKSpan { thisEvent, futureEvents };

enum class EKEntityType { event, reminder };

// The person's answer on calendar access. Raw values are the platform's.
enum class EKAuthorizationStatus {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    fullAccess = 3,
    writeOnly = 4
};

struct EKCalendar {
    std::string calendarIdentifier;
    std::string title;
    friend bool operator==(const EKCalendar&, const EKCalendar&) = default;
};

// One calendar event. The store gives a saved event its identifiers; the external one is the
// iCalendar UID, which other calendar programs keep.
struct EKEvent {
    std::optional<std::string> eventIdentifier;
    std::optional<std::string> calendarItemExternalIdentifier;
    std::string title;
    foundation::Date startDate;
    foundation::Date endDate;
    std::optional<std::string> url;
    std::vector<EKRecurrenceRule> recurrenceRules;
    std::vector<EKAlarm> alarms;
    std::optional<EKCalendar> calendar;

    bool hasRecurrenceRules() const { return !recurrenceRules.empty(); }
    friend bool operator==(const EKEvent&, const EKEvent&) = default;
};

}  // namespace notifications
