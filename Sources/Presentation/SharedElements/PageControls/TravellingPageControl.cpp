/*
 * Holds the slot bookkeeping for controls whose first element travels. Layout captures the slot
 * frames and both row ends, then calls the subclass's applyProgress, which builds on reseatOthers,
 * travelX and passing. Elements change at a rebuild but frames only at the next layout, so the
 * helpers check indexes against both lists.
 */
#include "Presentation/SharedElements/PageControls/TravellingPageControl.hpp"

#include <cmath>

namespace zova {

void TravellingPageControl::rebuildElements(int count) {
    replaceLayers(elements_, count);
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void TravellingPageControl::layoutSubviews() {
    BasePageControl::layoutSubviews();
    const ui::CGFloat side = 2 * radius();
    const auto slots = rowFrames(elements_.size(), side, side);
    for (std::size_t i = 0; i < elements_.size(); ++i)
        styleElement(*elements_[i], static_cast<int>(i), slots[i]);
    if (!elements_.empty()) {
        elements_[0]->setBackgroundColor(activeColor().cgColor());
        elements_[0]->setBorderWidth(0);
        min_ = elements_.front()->frame();
        max_ = elements_.back()->frame();
    } else {
        // Empty ends tell applyProgress that there is no row to travel along.
        min_.reset();
        max_.reset();
    }
    // Must be stored before applyProgress, which seats elements from these frames.
    frames_ = slots;
    applyProgress(progress());
}

ui::CGSize TravellingPageControl::sizeThatFits(ui::CGSize) const {
    return rowSize(elements_.size(), 2 * radius(), 2 * radius());
}

void TravellingPageControl::didTouchWithGesture(ui::UITapGestureRecognizer& gesture) {
    const auto hit = hitElement(elements_, gesture);
    if (!hit) return;
    const int k = *hit;
    // The finite check and the clamp keep the conversion to int in range.
    const int t =
        std::isfinite(progress()) ? static_cast<int>(std::trunc(std::clamp(progress(), 0.0, 1e6))) : 0;
    int page = k;
    // With t 2, element 0 reports page 2, elements 1 and 2 report pages 0 and 1, and element 3
    // reports page 3.
    if (t >= 1 && k == 0) page = t;
    if (t >= 1 && k >= 1 && k <= t) page = k - 1;
    reportTap(page);
}

// With four elements and i0 2, elements 1, 2 and 3 go to slots 0, 1 and 3.
void TravellingPageControl::reseatOthers(std::size_t i0) {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (i < i0 && i + 1 < elements_.size()) elements_[i + 1]->setFrame(frames_[i]);
        if (i > i0 && i < elements_.size()) elements_[i]->setFrame(frames_[i]);
    }
}

// Needs both row ends set and at least two pages, since the span divides.
ui::CGFloat TravellingPageControl::travelX(double progress) const {
    const double span = numberOfPages() - 1;
    return min_->minX() + (max_->minX() - min_->minX()) * static_cast<ui::CGFloat>(progress / span);
}

std::optional<TravellingPageControl::Passing> TravellingPageControl::passing(std::size_t i0,
                                                                             ui::CGFloat v) const {
    if (i0 + 1 >= elements_.size() || i0 + 1 >= frames_.size()) return std::nullopt;
    const ui::CGFloat a = frames_[i0].minX(), b = frames_[i0 + 1].minX();
    // Equal slot positions would make the division below fail.
    if (b == a) return std::nullopt;
    const ui::CGFloat f = (v - a) / (b - a);
    const auto own = elementColor(static_cast<int>(i0 + 1));
    const auto slot = elementColor(static_cast<int>(i0));
    // For slots at 20 and 40 and v 25, the fraction is 0.25 and the passing element goes to 35.
    return Passing{f, a + b - v, interpolatedColor(own, slot, f)};
}

}  // namespace zova
