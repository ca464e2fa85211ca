#pragma once

#include <vector>

#include "declarative/Color.hpp"

namespace declarative {

struct GradientStop {
    Color color;
    CGFloat location = 0;
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

// Colours blended along the line from `startPoint` to `endPoint` (unit coordinates of the
// view); as a view it fills the space offered to it.
class LinearGradient : public View {
public:
    // Colours spread evenly.
    LinearGradient(std::vector<Color> colors, UnitPoint startPoint, UnitPoint endPoint);
    LinearGradient(std::vector<GradientStop> stops, UnitPoint startPoint, UnitPoint endPoint);

    const std::vector<GradientStop>& stops() const { return stops_; }
    UnitPoint startPoint() const { return start_; }
    UnitPoint endPoint() const { return end_; }
    friend bool operator==(const LinearGradient& a, const LinearGradient& b) {
        return a.stops_ == b.stops_ && a.start_ == b.start_ && a.end_ == b.end_;
    }

private:
    std::vector<GradientStop> stops_;
    UnitPoint start_;
    UnitPoint end_;
};

}  // namespace declarative
