#pragma once

#include <string_view>

#include "ui/CAMediaTimingFunction.hpp"

namespace zova {

// Animation curves by the names transitions use in text: the platform's four ("linear", "easeIn",
// "easeOut", "easeInOut") and four Bézier curves ("standard", "deceleration", "acceleration",
// "sharp"). Names match exactly; each curve is made once and shared.
struct TimingCurve {
    TimingCurve() = delete;
    // The curve called `name`, or null for any other text.
    static ui::CAMediaTimingFunctionRef named(std::string_view name);
};

}  // namespace zova
