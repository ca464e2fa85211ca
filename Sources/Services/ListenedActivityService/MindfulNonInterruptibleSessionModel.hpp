#pragma once

#include "foundation/Date.hpp"

namespace zova {

// One uninterrupted stretch of listening.
struct MindfulNonInterruptibleSessionModel {
    foundation::Date startDate;
    foundation::Date endDate;

    friend bool operator==(const MindfulNonInterruptibleSessionModel&,
                           const MindfulNonInterruptibleSessionModel&) = default;
};

}  // namespace zova
