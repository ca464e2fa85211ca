/*
 * Draws the active mark as one closed curve that stretches towards the next page and then draws in
 * its trailing end. Direction matters, so `lastPage_` remembers the last whole page drawn and
 * selects which end moves. Layout must place the row first, as the curve starts from the first
 * dot's x.
 */
#include "Presentation/SharedElements/PageControls/PageControlJalapeno.hpp"

#include <cmath>
#include <cstdlib>

namespace zova {

PageControlJalapeno::PageControlJalapeno(const ui::CGRect& frame) : BasePageControl(frame) {}

void PageControlJalapeno::rebuildElements(int count) { rebuildWithActive(inactive_, count, active_); }

void PageControlJalapeno::layoutSubviews() {
    BasePageControl::layoutSubviews();
    styleRow(inactive_, 2 * radius(), 2 * radius());
    active_->setFillColor(activeColor().cgColor());
    applyProgress(progress());
}

void PageControlJalapeno::applyProgress(double progress) {
    if (!drawable(progress, inactive_.size())) return;
    const ui::CGFloat x0 = inactive_[0]->frame().minX();
    const ui::CGFloat a = 2 * radius() + padding();
    const int c = static_cast<int>(std::trunc(progress));
    const auto f = static_cast<ui::CGFloat>(progress - c);
    // After a jump the remembered page is brought next to `c`, on the side it came from: 5 becomes
    // 3 when `c` is 2. Otherwise the curve would span several pages.
    if (std::abs(lastPage_ - c) >= 2) lastPage_ = lastPage_ > c ? c + 1 : c - 1;
    const auto C = static_cast<ui::CGFloat>(c), L = static_cast<ui::CGFloat>(lastPage_);
    ui::CGFloat left, anchor, right;
    // With x0 = 15 and a = 25, going forward from page 1: at 1.25 the left edge stays at 40 and
    // the right is at 52.5; at 1.75 the left is at 52.5 and the right at 65. Going back, the left
    // edge moves first.
    if (f <= 0.5 && lastPage_ <= c) {
        left = x0 + a * C;
        anchor = right = x0 + a * (C + 2 * f);
    } else if (f <= 0.5) {
        left = anchor = x0 + a * C;
        right = x0 + a * L - a * (1 - 2 * f);
    } else if (lastPage_ > c) {
        left = anchor = x0 + a * C + a * (2 * f - 1);
        right = x0 + a * L;
    } else {
        left = x0 + a * C + a * (2 * f - 1);
        anchor = right = x0 + a * static_cast<ui::CGFloat>(currentPage());
    }
    const ui::CGFloat r = radius(), y0 = (bounds().height() - 2 * r) / 2, cy = y0 + r, bottom = y0 + 2 * r;
    // With `left`, `anchor` and `right` equal, control points at 0.55 of the radius make the four
    // curves nearly a circle.
    const ui::CGFloat q = 0.55 * r;
    ui::CGMutablePath path;
    path.move({left, cy});
    path.addCurve({anchor + r, y0}, {left, cy - q}, {anchor + r - q, y0});
    path.addCurve({right + 2 * r, cy}, {anchor + r + q, y0}, {right + 2 * r, cy - q});
    path.addCurve({anchor + r, bottom}, {right + 2 * r, cy + q}, {anchor + r + q, bottom});
    path.addCurve({left, cy}, {anchor + r - q, bottom}, {left, cy + q});
    active_->setPath(path);
    // Recorded only on an exact whole page, so the direction holds during a move.
    if (f == 0) lastPage_ = c;
}

ui::CGSize PageControlJalapeno::sizeThatFits(ui::CGSize) const {
    return rowSize(inactive_.size(), 2 * radius(), 2 * radius());
}

void PageControlJalapeno::didTouchWithGesture(ui::UITapGestureRecognizer& gesture) {
    if (auto hit = hitElement(inactive_, gesture)) reportTap(*hit);
}

}  // namespace zova
