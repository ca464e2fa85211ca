#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Date.hpp"

namespace zova {

// The daily reminder as the reminders screens hand it on. No calendar flag leaves the stored
// calendar setting as it is.
struct MeditationRemindersStatus {
    bool localRemindersIsOn = false;
    std::optional<foundation::Date> localRemindersTriggerTime;
    std::optional<bool> localRemindersCalendarIsOn;
    friend bool operator==(const MeditationRemindersStatus&, const MeditationRemindersStatus&) = default;
};

// The affirmation reminders as the reminders screens hand them on.
struct AffirmationRemindersStatus {
    bool localAffirmationRemindersIsOn = false;
    std::optional<foundation::Date> localAffirmationRemindersFromTime;
    std::optional<foundation::Date> localAffirmationRemindersToTime;
    std::optional<std::int64_t> localAffirmationRemindersPerDay;
    friend bool operator==(const AffirmationRemindersStatus&, const AffirmationRemindersStatus&) = default;
};

}  // namespace zova
