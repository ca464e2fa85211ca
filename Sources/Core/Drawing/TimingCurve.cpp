/*
 * Looks up a shared animation curve by its text name in a small fixed table.
 */
#include "Core/Drawing/TimingCurve.hpp"

#include <array>
#include <utility>

namespace zova {

// The whole table is built on the first call, whichever name is asked for. The keys view string
// literals, so they stay valid as long as the table does.
ui::CAMediaTimingFunctionRef TimingCurve::named(std::string_view name) {
    using ui::CAMediaTimingFunction;
    using Name = ui::CAMediaTimingFunctionName;
    // Made on first use, then shared by every caller.
    static const std::array<std::pair<std::string_view, ui::CAMediaTimingFunctionRef>, 8> curves{{
        {"linear", CAMediaTimingFunction::named(Name::linear)},
        {"easeIn", CAMediaTimingFunction::named(Name::easeIn)},
        {"easeOut", CAMediaTimingFunction::named(Name::easeOut)},
        {"easeInOut", CAMediaTimingFunction::named(Name::easeInEaseOut)},
        {"standard", CAMediaTimingFunction::controlPoints(0.4, 0, 0.2, 1)},
        {"deceleration", CAMediaTimingFunction::controlPoints(0, 0, 0.2, 1)},
        {"acceleration", CAMediaTimingFunction::controlPoints(0.4, 0, 1, 1)},
        {"sharp", CAMediaTimingFunction::controlPoints(0.4, 0, 0.6, 1)},
    }};
    // A linear search over eight entries; case counts, so "easeInOut" is found and "easeinout"
    // gives null.
    for (const auto& [curveName, curve] : curves)
        if (curveName == name) return curve;
    return nullptr;
}

}  // namespace zova
