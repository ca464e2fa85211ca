#pragma once

#include <optional>

#include "ui/CAAnimation.hpp"
#include "ui/CGImage.hpp"
#include "ui/CGRect.hpp"

namespace ui {

// `flipFromLeft`/`flipFromRight` are the card flips view transitions ask for.
enum class CATransitionType { fade, moveIn, push, reveal, flipFromLeft, flipFromRight };
enum class CATransitionSubtype { none, fromRight, fromLeft, fromTop, fromBottom };

// A transition of a whole layer from how it looked when the transition was added to how it
// looks now. A fade dissolves and a flip turns the layer over; moves and pushes are drawn
// as a fade here.
class CATransition : public CAAnimation {
public:
    static std::shared_ptr<CATransition> make() { return std::make_shared<CATransition>(); }

    CATransitionType type = CATransitionType::fade;
    CATransitionSubtype subtype = CATransitionSubtype::none;
    double startProgress = 0;
    double endProgress = 1;

    std::shared_ptr<CAAnimation> copy() const override { return std::make_shared<CATransition>(*this); }
    void apply(CALayer& layer, double elapsed) const override;

    // How far the new look has replaced the old at `elapsed` (0…1); nothing when inactive.
    std::optional<double> progress(double elapsed) const;

    // The old look, captured by the layer when the transition is added (layer bounds, pixels
    // at `snapshotScale`).
    std::optional<CGImage> snapshot;
    CGFloat snapshotScale = 1;
    CGRect snapshotBounds;
};

}  // namespace ui
