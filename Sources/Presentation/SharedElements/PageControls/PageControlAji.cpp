/*
 * Slides one active dot over a row of faded dots, in proportion to the progress. Layout places the
 * row and gives the active dot its size and height from the first slot; `applyProgress` then
 * changes only its x. The row must therefore be laid out before the progress is drawn.
 */
#include "Presentation/SharedElements/PageControls/PageControlAji.hpp"

namespace zova {

PageControlAji::PageControlAji(const ui::CGRect& frame) : BasePageControl(frame) {}

void PageControlAji::rebuildElements(int count) { rebuildWithActive(inactive_, count, active_); }

void PageControlAji::layoutSubviews() {
    BasePageControl::layoutSubviews();
    const auto slots = styleRow(inactive_, 2 * radius(), 2 * radius(), true);
    if (!slots.empty()) styleActive(*active_, slots[0]);
    applyProgress(progress());
}

void PageControlAji::applyProgress(double progress) {
    if (!drawable(progress, inactive_.size())) return;
    const ui::CGFloat first = inactive_.front()->frame().minX(), last = inactive_.back()->frame().minX();
    const ui::CGRect frame = active_->frame();
    // With 3 dots at 15, 40 and 65, progress 0.5 is a share of 0.25 and gives x = 27.5. `drawable`
    // has ruled out a division by zero.
    const auto share = static_cast<ui::CGFloat>(progress / (numberOfPages() - 1));
    active_->setFrame({first + (last - first) * share, frame.minY(), frame.width(), frame.height()});
}

ui::CGSize PageControlAji::sizeThatFits(ui::CGSize) const {
    return rowSize(inactive_.size(), 2 * radius(), 2 * radius());
}

void PageControlAji::didTouchWithGesture(ui::UITapGestureRecognizer& gesture) {
    if (auto hit = hitElement(inactive_, gesture)) reportTap(*hit);
}

}  // namespace zova
