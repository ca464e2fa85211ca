#pragma once

#include "foundation/Calendar.hpp"
#include "foundation/Date.hpp"

namespace zova {

// Reminder-time arithmetic on the month, day, year, hour and minute of a date in `calendar`:
// seconds are dropped, so results fall on a whole minute, and a date the calendar cannot form
// gives `date` back unchanged.
struct DateHelpers {
    DateHelpers() = delete;

    // The next five-minute mark strictly after the minute (10:00 and 10:03 give 10:05, 23:57 gives
    // midnight of the next day).
    static foundation::Date roundedUpToNextFiveMinutes(foundation::Date date,
                                                       const foundation::Calendar& calendar);
    // The five-minute mark at or before the minute (10:05:42 gives 10:05:00).
    static foundation::Date roundedDownToFiveMinutes(foundation::Date date,
                                                     const foundation::Calendar& calendar);
    static foundation::Date setting(foundation::Date date, int hour, int minute,
                                    const foundation::Calendar& calendar);
    // 21:17, the new-content notification's time, on the same day.
    static foundation::Date newContentReminderTime(foundation::Date date,
                                                   const foundation::Calendar& calendar);
    // The affirmation reminders' default window on the same day: 09:00 to 21:00.
    static foundation::Date affirmationsDefaultFromTime(foundation::Date date,
                                                        const foundation::Calendar& calendar);
    static foundation::Date affirmationsDefaultToTime(foundation::Date date,
                                                      const foundation::Calendar& calendar);
    // `date` when it lies today, else today at its hour and minute.
    static foundation::Date sameTimeToday(foundation::Date date, const foundation::Calendar& calendar);
    // A uniformly random date between the two (in either order, both ends possible).
    static foundation::Date random(foundation::Date between, foundation::Date and_);
};

}  // namespace zova
