/*
 * Plays several animations as one: the group's phase gives a time, and each child that is set is
 * applied to the layer at that time less its own begin time.
 */
#include "ui/CAAnimationGroup.hpp"

#include <algorithm>

#include "ui/CALayer.hpp"

namespace ui {

std::shared_ptr<CAAnimation> CAAnimationGroup::copy() const {
    auto group = std::make_shared<CAAnimationGroup>(*this);
    for (auto& child : group->animations) child = child->copy();
    return group;
}

void CAAnimationGroup::apply(CALayer& layer, double elapsed) const {
    auto p = phase(elapsed);
    if (!p) return;
    // Children run on the group's timeline, up to the group's duration.
    for (const auto& child : animations) {
        if (!child) continue;
        const double childElapsed = p->time - child->beginTime;
        // The child's begin time stands on both sides, so this compares the group's time with its
        // duration; 1e-12 absorbs rounding at the end.
        if (childElapsed > p->duration - child->beginTime + 1e-12) continue;
        child->apply(layer, childElapsed);
    }
}

bool CAAnimationGroup::animatesDisplayedKey(const CALayer& layer) const {
    return std::any_of(animations.begin(), animations.end(),
                       [&](const auto& child) { return child && child->animatesDisplayedKey(layer); });
}

}  // namespace ui
