/*
 * Slides one active bar over a row of equal bars in proportion to the progress. Layout frames the
 * row first, puts the active bar on the first slot, then replays the stored progress to move it
 * sideways.
 */
#include "Presentation/SharedElements/PageControls/PageControlJaloro.hpp"

namespace zova {

PageControlJaloro::PageControlJaloro(const ui::CGRect& frame) : BasePageControl(frame) {}

void PageControlJaloro::setElementWidth(ui::CGFloat width) {
    elementWidth_ = width;
    setNeedsLayout();
}

void PageControlJaloro::setElementHeight(ui::CGFloat height) {
    elementHeight_ = height;
    setNeedsLayout();
}

void PageControlJaloro::rebuildElements(int count) { rebuildWithActive(inactive_, count, active_); }

void PageControlJaloro::layoutSubviews() {
    BasePageControl::layoutSubviews();
    const auto slots = styleRow(inactive_, elementWidth_, elementHeight_);
    // applyProgress changes only x, so the bar's y and size have to be set here first.
    if (!slots.empty()) styleActive(*active_, slots[0]);
    applyProgress(progress());
}

void PageControlJaloro::applyProgress(double progress) {
    if (!drawable(progress, inactive_.size())) return;
    const ui::CGFloat first = inactive_.front()->frame().minX(), last = inactive_.back()->frame().minX();
    const ui::CGRect frame = active_->frame();
    const auto share = static_cast<ui::CGFloat>(progress / (numberOfPages() - 1));
    // With three pages, first at 0 and last at 56, progress 0.5 gives share 0.25 and x 14.
    active_->setFrame({first + (last - first) * share, frame.minY(), frame.width(), frame.height()});
}

ui::CGSize PageControlJaloro::sizeThatFits(ui::CGSize) const {
    return rowSize(inactive_.size(), elementWidth_, elementHeight_);
}

void PageControlJaloro::didTouchWithGesture(ui::UITapGestureRecognizer& gesture) {
    if (auto hit = hitElement(inactive_, gesture)) reportTap(*hit);
}

}  // namespace zova
