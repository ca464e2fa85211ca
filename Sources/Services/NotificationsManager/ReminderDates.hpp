#pragma once

#include "foundation/Calendar.hpp"
#include "foundation/Date.hpp"

namespace zova {

// The date helpers of the reminders, all in `calendar` (the current one by default).

// A date of today unchanged; otherwise today at the date's hour and minute, no seconds.
foundation::Date sameTimeToday(foundation::Date date,
                               const foundation::Calendar& calendar = foundation::Calendar::current());
// The minute rounded down to a multiple of 5, no seconds.
foundation::Date roundedDownToFiveMinutes(
    foundation::Date date, const foundation::Calendar& calendar = foundation::Calendar::current());
// The date's day at `hour`:`minute`:00.
foundation::Date settingTime(foundation::Date date, int hour, int minute,
                             const foundation::Calendar& calendar = foundation::Calendar::current());
// The end of an affirmation window: `to` a day earlier while that is still after `from`; `to`
// when after `from`; else `to` a day later (22:00 to 02:00 ends the next day).
foundation::Date windowEnd(foundation::Date from, foundation::Date to);

}  // namespace zova
