#pragma once

#include <string>

#include "foundation/Date.hpp"

namespace zova::widget {

// One timeline entry: from `date` on, the widget shows `text` (already localised).
struct AffirmationEntry {
    foundation::Date date;
    std::string text;
    friend bool operator==(const AffirmationEntry&, const AffirmationEntry&) = default;
};

}  // namespace zova::widget
