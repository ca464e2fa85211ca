/*
 * Derives a view's duration from how far it moves and how much its size changes. Start and target
 * are read from the same layer, so a part the caller leaves out adds no change of its own, and
 * both go through `realGeometry` so that transforms count like plain moves. The distance is
 * capped, which keeps results between 0.208 and about 0.375 seconds.
 */
#include "Transitions/Engine/HeroAnimatorViewContext.hpp"

#include <algorithm>
#include <cmath>

#include "ui/UIView.hpp"

namespace zova {

namespace {

constexpr double baseDuration = 0.208;
constexpr double countedDistance = 500;
constexpr double pointsPerSecond = 3000;

struct Placed {
    ui::CGPoint position;
    ui::CGSize size;
};

// Where the geometry really puts the view: the position moved by the transform's translation,
// the size through its affine part (negative or rotated extents taken as they come).
Placed realGeometry(ui::CGPoint position, ui::CGSize size, const ui::CATransform3D& transform) {
    const ui::CGAffineTransform affine = ui::CATransform3DGetAffineTransform(transform);
    return {{position.x + affine.tx, position.y + affine.ty},
            {affine.a * size.width + affine.c * size.height, affine.b * size.width + affine.d * size.height}};
}

}  // namespace

double distanceBasedDuration(const ui::UIView& view, std::optional<ui::CGPoint> position,
                             std::optional<ui::CGSize> size, std::optional<ui::CATransform3D> transform) {
    // During an animation the presentation layer holds what is on screen, while the model layer
    // may already hold the end values.
    auto presented = view.layer()->hasAnimations() ? view.layer()->presentation() : nullptr;
    const ui::CALayer& layer = presented ? *presented : *view.layer();
    const Placed from = realGeometry(layer.position(), layer.bounds().size, layer.transform());
    const Placed to = realGeometry(position.value_or(layer.position()), size.value_or(layer.bounds().size),
                                   transform.value_or(layer.transform()));
    // Moving by (30, 40) and growing 100 wider counts 50 + 100 = 150 points, giving 0.208 + 0.05 =
    // 0.258 seconds.
    const double distance = std::hypot(to.position.x - from.position.x, to.position.y - from.position.y) +
                            std::hypot(to.size.width - from.size.width, to.size.height - from.size.height);
    // Tested separately because `std::min` would pass a NaN through; such geometry gets the
    // longest duration.
    if (!std::isfinite(distance)) return baseDuration + countedDistance / pointsPerSecond;
    return baseDuration + std::min(distance, countedDistance) / pointsPerSecond;
}

}  // namespace zova
