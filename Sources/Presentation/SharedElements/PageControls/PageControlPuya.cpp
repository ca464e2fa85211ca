/*
 * Slides element 0 in a straight line while the element it passes moves the opposite way into the
 * slot being left. The resting elements are reseated first, because that step also resets the
 * passing element's frame.
 */
#include "Presentation/SharedElements/PageControls/PageControlPuya.hpp"

#include <cmath>

namespace zova {

void PageControlPuya::applyProgress(double progress) {
    if (!min_ || !max_ || !drawable(progress, elements_.size())) return;
    const auto i0 = static_cast<std::size_t>(std::trunc(progress));
    reseatOthers(i0);
    const ui::CGFloat v = travelX(progress);
    auto& traveller = *elements_[0];
    traveller.setFrame({v, traveller.frame().minY(), traveller.frame().width(), traveller.frame().height()});
    traveller.setBorderWidth(0);
    if (auto pass = passing(i0, v)) {
        auto& other = *elements_[i0 + 1];
        other.setBackgroundColor(pass->color.withAlphaComponent(inactiveTransparency()).cgColor());
        const ui::CGRect slot = frames_[i0];
        // Only x differs from the slot, so at the end of the step the element sits exactly in it.
        other.setFrame({pass->x, slot.minY(), slot.width(), slot.height()});
    }
}

}  // namespace zova
