/*
 * Moves an active dot along a faded row and stretches it between pages. Layout first resets the
 * dot to the first slot, and `applyProgress` then derives its x and width from the row and from
 * the dot's own height.
 */
#include "Presentation/SharedElements/PageControls/PageControlAleppo.hpp"

#include <cmath>

namespace zova {

PageControlAleppo::PageControlAleppo(const ui::CGRect& frame) : BasePageControl(frame) {}

void PageControlAleppo::rebuildElements(int count) { rebuildWithActive(inactive_, count, active_); }

void PageControlAleppo::layoutSubviews() {
    BasePageControl::layoutSubviews();
    const auto slots = styleRow(inactive_, 2 * radius(), 2 * radius());
    if (!slots.empty()) styleActive(*active_, slots[0]);
    applyProgress(progress());
}

void PageControlAleppo::applyProgress(double progress) {
    if (!drawable(progress, inactive_.size())) return;
    const auto p = static_cast<ui::CGFloat>(progress);
    const ui::CGFloat x = inactive_[0]->frame().minX() + (2 * radius() + padding()) * p;
    const ui::CGRect frame = active_->frame();
    // The stretch grows with the distance to the nearest page: none on a page, double width
    // half-way. With height 20, progress 1.25 gives a width of 30.
    const ui::CGFloat width = frame.height() * (1 + 2 * std::fabs(std::round(p) - p));
    active_->setFrame({x, frame.minY(), width, 2 * radius()});
}

ui::CGSize PageControlAleppo::sizeThatFits(ui::CGSize) const {
    return rowSize(inactive_.size(), 2 * radius(), 2 * radius());
}

void PageControlAleppo::didTouchWithGesture(ui::UITapGestureRecognizer& gesture) {
    if (auto hit = hitElement(inactive_, gesture)) reportTap(*hit);
}

}  // namespace zova
