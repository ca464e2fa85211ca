#pragma once

#include <vector>

#include "ui/CAAnimation.hpp"

namespace ui {

// Several animations on one timeline: each child's begin time is relative to the group's,
// and a child shows nothing beyond the group's duration.
class CAAnimationGroup : public CAAnimation {
public:
    static std::shared_ptr<CAAnimationGroup> make() { return std::make_shared<CAAnimationGroup>(); }

    std::vector<std::shared_ptr<CAAnimation>> animations;

    std::shared_ptr<CAAnimation> copy() const override;
    void apply(CALayer& layer, double elapsed) const override;
    bool animatesDisplayedKey(const CALayer& layer) const override;
};

}  // namespace ui
