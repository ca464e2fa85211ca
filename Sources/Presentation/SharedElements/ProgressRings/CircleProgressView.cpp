/*
 * Builds a ring from two stacked circles, a full track and a trimmed arc, each time the body is
 * evaluated. The fraction comes from the view model, or is 0 without one, and passes through
 * arcEnd before it trims the arc.
 */
#include "Presentation/SharedElements/ProgressRings/CircleProgressView.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Core/Theme/Palette.hpp"
#include "declarative/Animation.hpp"
#include "declarative/Color.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"

namespace zova {

using namespace declarative;

// Non-finite input is settled first because clamp would hand NaN back: NaN and minus infinity give
// 0, plus infinity gives 1.
double CircleProgressView::arcEnd(double progress) {
    if (!std::isfinite(progress)) return progress > 0 ? 1 : 0;
    return std::clamp(progress, 0.0, 1.0);
}

View CircleProgressView::body() const {
    const double progress = viewModel ? viewModel->progress.get() : 0;
    // The stroke is centred on the circle's edge, so a 36-point ring with a 5-point line needs a
    // 31-point circle.
    const auto side = ringSide - lineWidth;
    StrokeStyle trackStroke;
    trackStroke.lineWidth = lineWidth;
    StrokeStyle arcStroke;
    arcStroke.lineWidth = lineWidth;
    arcStroke.lineCap = ui::CGLineCap::round;
    arcStroke.lineJoin = ui::CGLineJoin::round;
    auto track = Circle().stroke(Color::white().opacity(trackOpacity), trackStroke);
    // A quarter turn back, so the trim starts at the top and grows clockwise.
    auto arc = Circle()
                   .trim(0, arcEnd(progress))
                   .stroke(Color(Palette::accent()), arcStroke)
                   .rotationEffect(Angle::fromRadians(3 * std::numbers::pi / 2))
                   .animation(Animation::linear(), progress);
    return VStack(HorizontalAlignment::center, 0, {ZStack({track.frame(side, side), arc.frame(side, side)})})
        .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY)})
        .frame(FlexibleFrame{.maxHeight = ui::CGFloat(INFINITY)});
}

}  // namespace zova
