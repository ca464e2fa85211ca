/*
 * Draws the travelling dot and the dot it passes shifted to opposite sides of the row, by equal
 * amounts. The shift depends on how far the pass has come, and its direction alternates from page
 * to page.
 */
#include "Presentation/SharedElements/PageControls/PageControlFresno.hpp"

#include <cmath>

namespace zova {

void PageControlFresno::applyProgress(double progress) {
    if (!min_ || !max_ || !drawable(progress, elements_.size())) return;
    const auto i0 = static_cast<std::size_t>(std::trunc(progress));
    reseatOthers(i0);
    const ui::CGFloat v = travelX(progress);
    auto& traveller = *elements_[0];
    const auto pass = passing(i0, v);
    if (!pass) {
        if (i0 < frames_.size()) traveller.setFrame(frames_[i0]);
        return;
    }
    const ui::CGFloat lift = radius() + padding();
    // Rises to `lift` half-way and falls back to 0: with radius 10 and padding 5, fractions 0.25
    // and 0.75 both give 7.5.
    ui::CGFloat h = pass->fraction <= 0.5 ? 2 * pass->fraction * lift : lift * (2 - 2 * pass->fraction);
    // Odd pages swap the sides, which makes the zig-zag.
    if (i0 % 2 == 1) h = -h;
    const ui::CGRect slot = frames_[i0];
    auto& other = *elements_[i0 + 1];
    other.setBackgroundColor(pass->color.withAlphaComponent(inactiveTransparency()).cgColor());
    other.setFrame({pass->x, min_->minY() + h, slot.width(), slot.height()});
    traveller.setFrame({v, min_->minY() - h, traveller.frame().width(), traveller.frame().height()});
}

}  // namespace zova
