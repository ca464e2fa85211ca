/*
 * Stretches a pill over a row of dots as the progress moves between pages. Layout places the pill
 * on the first dot for its y and height, and applyProgress then derives x and width from the
 * progress alone.
 */
#include "Presentation/SharedElements/PageControls/PageControlSanpedro.hpp"

#include <cmath>

namespace zova {

PageControlSanpedro::PageControlSanpedro(const ui::CGRect& frame) : BasePageControl(frame) {}

// One dot more than pages: the pill covers two.
void PageControlSanpedro::rebuildElements(int count) { rebuildWithActive(inactive_, count + 1, active_); }

void PageControlSanpedro::layoutSubviews() {
    BasePageControl::layoutSubviews();
    const auto slots = styleRow(inactive_, 2 * radius(), 2 * radius());
    if (!slots.empty()) styleActive(*active_, slots[0]);
    applyProgress(progress());
}

void PageControlSanpedro::applyProgress(double progress) {
    if (!drawable(progress, inactive_.size())) return;
    const auto p = static_cast<ui::CGFloat>(progress);
    const ui::CGFloat pitch = 2 * radius() + padding();
    const ui::CGFloat whole = std::floor(p);
    const ui::CGRect frame = active_->frame();
    // The left edge waits during the first half of a step and covers the whole pitch in the
    // second. With pitch 20, progress 1.25 gives 20 from the first dot, 1.75 gives 30 and 2 gives
    // 40.
    const ui::CGFloat x =
        inactive_[0]->frame().minX() + whole * pitch + std::max<ui::CGFloat>(p - whole - 0.5, 0) * 2 * pitch;
    // The extra width peaks at one pitch halfway between pages and is zero on a page.
    const ui::CGFloat width = 2 * this->frame().height() + padding() +
                              2 * std::fabs(std::round(p) - p) * (frame.height() + padding());
    active_->setFrame({x, frame.minY(), width, 2 * radius()});
}

ui::CGSize PageControlSanpedro::sizeThatFits(ui::CGSize) const {
    return rowSize(inactive_.size(), 2 * radius(), 2 * radius());
}

}  // namespace zova
