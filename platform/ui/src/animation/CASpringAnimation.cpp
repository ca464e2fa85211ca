#include "ui/CASpringAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CALayer.hpp"

namespace ui {

std::shared_ptr<CASpringAnimation> CASpringAnimation::withDampingRatio(std::string keyPath,
                                                                       double dampingRatio, double duration,
                                                                       double initialVelocity) {
    // A spring whose envelope has decayed to the settling threshold at `duration`:
    // e^(−ζω·t) = 0.001 ⇒ ω = ln(1000) / (ζ·t). An undamped ratio falls back to a light spring.
    auto spring = make(std::move(keyPath));
    const double zeta = std::clamp(dampingRatio, 0.05, 1.0);
    const double t = duration > 0 ? duration : defaultDuration;
    const double omega = std::log(1000.0) / (zeta * t);
    spring->mass = 1;
    spring->stiffness = omega * omega;
    spring->damping = 2 * zeta * omega;
    spring->initialVelocity = initialVelocity;
    spring->duration = t;
    return spring;
}

double CASpringAnimation::fraction(double t) const {
    if (t <= 0) return 0;
    const double m = mass > 0 ? mass : 1;
    const double k = stiffness > 0 ? stiffness : 1;
    const double c = std::max(0.0, damping);
    const double omega = std::sqrt(k / m);
    const double zeta = c / (2 * std::sqrt(k * m));
    // x(t) is the remaining offset from rest, starting at 1 with velocity −v0.
    const double v0 = -initialVelocity;
    double x;
    if (zeta < 1) {
        const double omegaD = omega * std::sqrt(1 - zeta * zeta);
        const double a = 1, b = (zeta * omega * a + v0) / omegaD;
        x = std::exp(-zeta * omega * t) * (a * std::cos(omegaD * t) + b * std::sin(omegaD * t));
    } else if (zeta == 1) {
        x = std::exp(-omega * t) * (1 + (omega + v0) * t);
    } else {
        const double s = omega * std::sqrt(zeta * zeta - 1);
        const double r1 = -zeta * omega + s, r2 = -zeta * omega - s;
        // x = c1·e^(r1 t) + c2·e^(r2 t), x(0) = 1, x'(0) = v0.
        const double c2 = (v0 - r1) / (r2 - r1), c1 = 1 - c2;
        x = c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
    }
    return 1 - x;
}

double CASpringAnimation::settlingDuration() const {
    // The last moment the spring is farther than the threshold from rest, found by stepping
    // in milliseconds over a generous horizon.
    constexpr double threshold = 0.001, step = 0.001, horizon = 60;
    double last = 0;
    for (double t = 0; t <= horizon; t += step)
        if (std::fabs(1 - fraction(t)) > threshold) last = t;
    return std::ceil((last + step) * 1000) / 1000;
}

void CASpringAnimation::apply(CALayer& layer, double elapsed) const {
    auto p = phase(elapsed);
    if (!p) return;
    applyFraction(layer, fraction(p->time));
}

}  // namespace ui
