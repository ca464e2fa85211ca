#pragma once

#include "foundation/Calendar.hpp"
#include "foundation/Date.hpp"

namespace zova {

// The next time on a multiple of five minutes, without seconds: 10:10 gives 10:15, 10:57 gives
// 11:00 (a time already on a multiple moves to the next one). The date itself when the
// calendar cannot form the result.
foundation::Date nextFiveMinuteTime(const foundation::Calendar& calendar, foundation::Date date);

}  // namespace zova
