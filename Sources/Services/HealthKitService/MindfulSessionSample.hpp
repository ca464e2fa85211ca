#pragma once

#include "foundation/Date.hpp"

namespace zova {

// A mindful-session category sample (its value is always 0).
struct MindfulSessionSample {
    foundation::Date start;
    foundation::Date end;
    int value = 0;

    friend bool operator==(const MindfulSessionSample&, const MindfulSessionSample&) = default;
};

}  // namespace zova
