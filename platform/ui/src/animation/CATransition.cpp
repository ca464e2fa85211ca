#include "ui/CATransition.hpp"

#include <algorithm>

namespace ui {

void CATransition::apply(CALayer&, double) const {
    // A transition changes no property: the renderer cross-fades from the snapshot.
}

std::optional<double> CATransition::progress(double elapsed) const {
    auto p = phase(elapsed);
    if (!p) return std::nullopt;
    const double start = std::clamp(startProgress, 0.0, 1.0), end = std::clamp(endProgress, 0.0, 1.0);
    return start + (end - start) * p->fraction;
}

}  // namespace ui
