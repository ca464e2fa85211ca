/*
 * Finds the value of a keyframe animation at a fraction and writes it to the layer. A path, when
 * set, goes before the list of values and yields the point at that share of its length. Otherwise
 * the fraction is looked up among the key times, and the values on either side are blended or, in
 * discrete mode, the last one reached is taken.
 */
#include "ui/CAKeyframeAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CALayer.hpp"

namespace ui {
namespace {

CGPoint pointAlong(const CGPath& path, double fraction) {
    std::vector<CGPoint> points;
    for (const auto& polyline : path.flattened(0.1))
        points.insert(points.end(), polyline.begin(), polyline.end());
    if (points.empty()) return {};
    if (points.size() == 1) return points.front();
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += points[i - 1].distance(points[i]);
    // With segments of 30 and 10, a fraction of 0.875 gives 35: the first segment is used up and
    // the remaining 5 lie halfway along the second.
    double target = std::clamp(fraction, 0.0, 1.0) * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double segment = points[i - 1].distance(points[i]);
        if (target <= segment && segment > 0) {
            const double f = target / segment;
            return points[i - 1] + (points[i] - points[i - 1]) * f;
        }
        target -= segment;
    }
    // Reached when the path has no length or rounding leaves a small rest.
    return points.back();
}

}  // namespace

CAAnimationValue CAKeyframeAnimation::valueAt(double fraction) const {
    if (path) return pointAlong(*path, fraction);
    if (values.empty()) return {};
    if (values.size() == 1) return values.front();
    const std::size_t n = values.size();
    std::vector<double> times = keyTimes;
    if (times.size() != n) {
        times.resize(n);
        // Without a time for each value they are spread evenly: five values fall at 0, 0.25, 0.5,
        // 0.75 and 1.
        for (std::size_t i = 0; i < n; ++i) times[i] = double(i) / double(n - 1);
    }
    if (calculationMode == CAAnimationCalculationMode::discrete) {
        std::size_t index = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (fraction >= times[i]) index = i;
        return values[index];
    }
    if (fraction <= times.front()) return values.front();
    if (fraction >= times.back()) return values.back();
    // Stops at n - 2, so segment + 1 stays a valid index.
    std::size_t segment = 0;
    while (segment + 2 < n && fraction >= times[segment + 1]) ++segment;
    const double span = times[segment + 1] - times[segment];
    double local = span > 0 ? (fraction - times[segment]) / span : 1;
    if (segment < timingFunctions.size() && timingFunctions[segment])
        local = timingFunctions[segment]->evaluate(local);
    return interpolate(values[segment], values[segment + 1], local);
}

void CAKeyframeAnimation::apply(CALayer& layer, double elapsed) const {
    auto p = phase(elapsed);
    if (!p) return;
    const CAAnimationValue value = valueAt(p->fraction);
    if (hasValue(value)) write(layer, value);
}

}  // namespace ui
