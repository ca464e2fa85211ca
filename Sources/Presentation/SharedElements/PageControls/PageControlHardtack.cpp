/*
 * Shows the current page by colour alone: its dot has full colour and the others are faded, and no
 * layer moves. Layout places and fades the row, then `applyProgress` repaints it for the current
 * progress.
 */
#include "Presentation/SharedElements/PageControls/PageControlHardtack.hpp"

#include <cmath>

namespace zova {

PageControlHardtack::PageControlHardtack(const ui::CGRect& frame) : BasePageControl(frame) {}

void PageControlHardtack::rebuildElements(int count) {
    replaceLayers(inactive_, count);
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void PageControlHardtack::layoutSubviews() {
    BasePageControl::layoutSubviews();
    const ui::CGFloat side = 2 * radius();
    const auto slots = rowFrames(inactive_.size(), side, side);
    for (std::size_t i = 0; i < inactive_.size(); ++i) {
        auto& element = *inactive_[i];
        element.setCornerRadius(radius());
        element.setFrame(slots[i]);
        // Fades the whole row first, which is what remains when `applyProgress` draws nothing, as
        // with a single page.
        element.setBackgroundColor(elementColor(int(i)).withAlphaComponent(inactiveTransparency()).cgColor());
    }
    applyProgress(progress());
}

void PageControlHardtack::applyProgress(double progress) {
    if (!drawable(progress, inactive_.size())) return;
    // The highlight jumps half-way between pages: 1.4 marks element 1, and 1.5 marks element 2.
    // `drawable` keeps the rounded index inside the row.
    const auto current = static_cast<std::size_t>(std::round(progress));
    for (std::size_t i = 0; i < inactive_.size(); ++i) {
        const ui::UIColor color = elementColor(int(i));
        inactive_[i]->setBackgroundColor(
            (i == current ? color : color.withAlphaComponent(inactiveTransparency())).cgColor());
    }
}

ui::CGSize PageControlHardtack::sizeThatFits(ui::CGSize) const {
    return rowSize(inactive_.size(), 2 * radius(), 2 * radius());
}

void PageControlHardtack::didTouchWithGesture(ui::UITapGestureRecognizer& gesture) {
    if (auto hit = hitElement(inactive_, gesture)) reportTap(*hit);
}

}  // namespace zova
