#include "ui/solver/Strength.hpp"

#include <algorithm>
#include <cmath>

namespace ui::solver::strength {

double clamp(double priority) {
    if (std::isnan(priority)) return required;
    return std::clamp(priority, 1.0, required);
}

double weight(double priority) {
    // 10^(p/100): priority 1 weighs ~1, priority 999 ~10^10. Wide enough that a few dozen
    // broken low-priority constraints do not outweigh one broken high-priority one, narrow
    // enough to keep the objective's coefficients well inside double precision.
    return std::pow(10.0, clamp(priority) / 100.0);
}

}  // namespace ui::solver::strength
