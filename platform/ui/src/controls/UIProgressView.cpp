/*
 * A progress bar whose own background is the track, with the subview fill_ covering the finished
 * share. fillFrame works out that share from progress_ and the bounds, and is applied either by
 * layout or inside an animation. Views are to be created through make, because the constructor
 * does not attach fill_.
 */
#include "ui/UIProgressView.hpp"

#include <algorithm>

namespace ui {
namespace {

const UIColor& defaultTrack() {
    static const UIColor color = UIColor::dynamic(UIColor(120 / 255.0, 120 / 255.0, 128 / 255.0, 0.2),
                                                  UIColor(120 / 255.0, 120 / 255.0, 128 / 255.0, 0.36));
    return color;
}

}  // namespace

UIProgressView::UIProgressView(UIProgressViewStyle style)
    : UIView(CGRect{0, 0, 0, barHeight}), style_(style) {
    isOpaque = false;
    isUserInteractionEnabled = false;
    // Cuts the fill to the rounded ends of the track.
    setClipsToBounds(true);
    fill_->isUserInteractionEnabled = false;
    updateColors();
}

std::shared_ptr<UIProgressView> UIProgressView::make(UIProgressViewStyle style) {
    auto view = std::make_shared<UIProgressView>(style);
    // Done here and not in the constructor, where no shared_ptr owns the view yet and
    // weak_from_this would be empty.
    view->addSubview(view->fill_);
    return view;
}

CGRect UIProgressView::fillFrame() const {
    const CGRect area = bounds();
    // A progress of 0.25 on 200 points is 50 wide. It starts at the left edge, or at 150 in a
    // right-to-left layout.
    const CGFloat width = area.width() * CGFloat(progress_);
    const bool rtl = effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
    return {rtl ? area.maxX() - width : area.minX(), area.minY(), width, area.height()};
}

void UIProgressView::setProgress(float progress, bool animated) {
    // Clamped before the comparison, so passing 1.5 to a full bar changes nothing.
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (progress == progress_) return;
    progress_ = progress;
    if (animated) {
        // The frame is set inside the animation block, since a later layout pass would move the
        // fill without animating it. The weak pointer keeps the block from owning the view.
        std::weak_ptr<UIView> weak = weak_from_this();
        UIView::animate(
            animationDuration, 0,
            UIViewAnimationOptions::allowUserInteraction | UIViewAnimationOptions::beginFromCurrentState,
            [weak] {
                if (auto self = std::static_pointer_cast<UIProgressView>(weak.lock()))
                    self->fill_->setFrame(self->fillFrame());
            });
    } else {
        setNeedsLayout();
    }
}

void UIProgressView::setProgressTintColor(std::optional<UIColor> color) {
    progressTint_ = std::move(color);
    updateColors();
}

void UIProgressView::setTrackTintColor(std::optional<UIColor> color) {
    trackTint_ = std::move(color);
    updateColors();
}

void UIProgressView::updateColors() {
    // An untinted bar style has no track; a track tint applies to either style.
    setBackgroundColor(style_ == UIProgressViewStyle::bar && !trackTint_
                           ? UIColor::clear()
                           : trackTint_.value_or(defaultTrack()));
    // Without a progress tint the view's tint colour is used, as it stands at the time of this
    // call.
    fill_->setBackgroundColor(progressTint_.value_or(tintColor()));
}

void UIProgressView::layoutSubviews() {
    UIView::layoutSubviews();
    // Half the height gives round ends: 4 high means a radius of 2. It follows the bounds, so it
    // is set again on each layout.
    const CGFloat radius = style_ == UIProgressViewStyle::bar ? 0 : bounds().height() / 2;
    layer()->setCornerRadius(radius);
    fill_->layer()->setCornerRadius(radius);
    fill_->setFrame(fillFrame());
}

}  // namespace ui
