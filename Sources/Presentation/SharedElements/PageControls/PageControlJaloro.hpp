/*
 * Declares a control that keeps its resting bars and its one moving bar in separate layers, so new
 * progress changes a single frame. Both element sizes feed the row layout and the measured size.
 */
#pragma once

#include <memory>
#include <vector>

#include "Presentation/SharedElements/PageControls/BasePageControl.hpp"

namespace zova {

// A page control with a fixed row of dots: a bar that slides along a row of bars.
class PageControlJaloro : public BasePageControl {
public:
    explicit PageControlJaloro(const ui::CGRect& frame = {});
    const std::vector<std::shared_ptr<PageControlLayer>>& inactive() const { return inactive_; }
    const std::shared_ptr<PageControlLayer>& active() const { return active_; }
    ui::CGFloat elementWidth() const { return elementWidth_; }
    // Takes effect at the next layout pass, not at once.
    void setElementWidth(ui::CGFloat width);
    ui::CGFloat elementHeight() const { return elementHeight_; }
    void setElementHeight(ui::CGFloat height);

    void rebuildElements(int count) override;
    void applyProgress(double progress) override;
    void layoutSubviews() override;
    ui::CGSize sizeThatFits(ui::CGSize size) const override;
    void didTouchWithGesture(ui::UITapGestureRecognizer& gesture) override;

private:
    std::vector<std::shared_ptr<PageControlLayer>> inactive_;
    // Exists from construction, so layout and progress code dereference it without a null check.
    std::shared_ptr<PageControlLayer> active_ = PageControlLayer::make();
    ui::CGFloat elementWidth_ = 20;
    ui::CGFloat elementHeight_ = 6;
};

}  // namespace zova
