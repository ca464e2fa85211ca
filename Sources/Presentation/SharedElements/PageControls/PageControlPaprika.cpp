/*
 * Moves element 0 and the element it passes along opposite half circles between two neighbouring
 * slots. Each call reseats the resting elements first, then places the two moving ones on top of
 * that.
 */
#include "Presentation/SharedElements/PageControls/PageControlPaprika.hpp"

#include <algorithm>
#include <cmath>

namespace zova {

void PageControlPaprika::applyProgress(double progress) {
    if (!min_ || !max_ || numberOfPages() < 2 || elements_.empty()) return;
    // Outside the pages the dot rests on the first or the last one.
    const double p = std::clamp(std::isnan(progress) ? 0.0 : progress, 0.0, double(numberOfPages() - 1));
    // The whole part of the progress names the slot being left.
    const auto i0 = static_cast<std::size_t>(std::trunc(p));
    reseatOthers(i0);
    const ui::CGFloat x = travelX(p);
    const auto n = static_cast<ui::CGFloat>(numberOfPages());
    const ui::CGFloat pitch = (max_->minX() - min_->minX() + 2 * radius() + padding()) / n;
    const ui::CGFloat half = pitch / 2;
    const ui::CGFloat d = half - (x - pitch * static_cast<ui::CGFloat>(i0) - min_->minX());
    // Height of the half circle at x: with pitch 20, a quarter of the way gives d 5 and e about
    // 8.66, halfway gives 10. Rounding can push d past half and make e NaN; the dot then stays on
    // the row.
    const ui::CGFloat e = std::sqrt(half * half - d * d);
    ui::CGFloat y = min_->minY();
    if (!std::isnan(e)) y = i0 % 2 == 1 ? min_->minY() + e : min_->minY() - e;
    auto& traveller = *elements_[0];
    traveller.setFrame({x, y, traveller.frame().width(), traveller.frame().height()});
    if (auto pass = passing(i0, x)) {
        auto& other = *elements_[i0 + 1];
        other.setBorderColor(pass->color.cgColor());
        const ui::CGRect slot = frames_[i0];
        other.setFrame({pass->x, 2 * min_->minY() - y, slot.width(), slot.height()});
    }
}

}  // namespace zova
