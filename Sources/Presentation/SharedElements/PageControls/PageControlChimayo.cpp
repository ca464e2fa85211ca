/*
 * Draws the row as rings by masking a hole into each full-colour dot, with no separate active
 * layer. As the progress leaves a page, that page's hole opens while the next one's closes. Layout
 * sets the frames before calling `applyProgress`, because the masks are cut to the elements'
 * bounds.
 */
#include "Presentation/SharedElements/PageControls/PageControlChimayo.hpp"

#include <cmath>

namespace zova {

PageControlChimayo::PageControlChimayo(const ui::CGRect& frame) : BasePageControl(frame) {}

void PageControlChimayo::rebuildElements(int count) {
    replaceLayers(inactive_, count);
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void PageControlChimayo::layoutSubviews() {
    BasePageControl::layoutSubviews();
    const ui::CGFloat side = 2 * radius();
    const auto slots = rowFrames(inactive_.size(), side, side);
    for (std::size_t i = 0; i < inactive_.size(); ++i) {
        auto& element = *inactive_[i];
        element.setCornerRadius(radius());
        element.setFrame(slots[i]);
        element.setBackgroundColor(elementColor(int(i)).cgColor());
    }
    applyProgress(progress());
}

void PageControlChimayo::applyProgress(double progress) {
    if (!drawable(progress, inactive_.size())) return;
    const ui::CGRect ring = ui::CGRect{0, 0, 2 * radius(), 2 * radius()}.insetBy(1, 1);
    const ui::CGFloat w = ring.width();
    const auto current = static_cast<std::size_t>(std::trunc(progress));
    const auto f = static_cast<ui::CGFloat>(progress - std::floor(progress));
    for (std::size_t i = 0; i < inactive_.size(); ++i) {
        ui::CGRect hole = ring;
        // At radius 10 the ring is 18 wide. With f = 0.25 the current hole is inset by 6.75 and is
        // 4.5 wide, the next is inset by 2.25 and is 13.5 wide. At f = 0 the current hole has no
        // size, so the dot is full. On the last page no element matches `current + 1`.
        if (i == current) hole = ring.insetBy((1 - f) * w / 2, (1 - f) * w / 2);
        if (i == current + 1) hole = ring.insetBy(f * w / 2, f * w / 2);
        auto& element = *inactive_[i];
        ui::CGMutablePath path;
        path.addRect(element.bounds());
        path.addEllipse(hole);
        auto mask = ui::CAShapeLayer::make();
        // The even-odd rule leaves the ellipse out of the rectangle, which makes it a hole in the
        // mask.
        mask->fillRule = ui::CGPathFillRule::evenOdd;
        mask->setPath(path);
        mask->setFrame(element.bounds());
        element.setMask(mask);
    }
}

ui::CGSize PageControlChimayo::sizeThatFits(ui::CGSize) const {
    return rowSize(inactive_.size(), 2 * radius(), 2 * radius());
}

void PageControlChimayo::didTouchWithGesture(ui::UITapGestureRecognizer& gesture) {
    if (auto hit = hitElement(inactive_, gesture)) reportTap(*hit);
}

}  // namespace zova
