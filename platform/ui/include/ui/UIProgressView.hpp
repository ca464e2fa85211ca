/*
 * A view of fixed height that stores its progress as a float and owns a second view for the filled
 * part. Both `setProgress` forms go through the two-argument overload, so a change to how progress
 * is applied belongs there. Layout and colour are handled apart: a tint change runs `updateColors`
 * alone.
 */
#pragma once

#include <memory>
#include <optional>

#include "ui/UIView.hpp"

namespace ui {

enum class UIProgressViewStyle { defaultStyle, bar };

// A thin bar filled from the leading end to `progress` (0…1).
class UIProgressView : public UIView {
public:
    static constexpr CGFloat barHeight = 4;
    static constexpr double animationDuration = 0.25;

    explicit UIProgressView(UIProgressViewStyle style = UIProgressViewStyle::defaultStyle);
    static std::shared_ptr<UIProgressView> make(
        UIProgressViewStyle style = UIProgressViewStyle::defaultStyle);

    UIProgressViewStyle progressViewStyle() const { return style_; }
    float progress() const { return progress_; }
    void setProgress(float progress) { setProgress(progress, false); }
    void setProgress(float progress, bool animated);
    std::optional<UIColor> progressTintColor() const { return progressTint_; }
    void setProgressTintColor(std::optional<UIColor> color);
    std::optional<UIColor> trackTintColor() const { return trackTint_; }
    void setTrackTintColor(std::optional<UIColor> color);

    // The width is left to the surrounding layout; only the height is fixed.
    CGSize intrinsicContentSize() const override { return {noIntrinsicMetric, barHeight}; }
    // Ignores the offered height: 200 × 50 gives 200 × 4.
    CGSize sizeThatFits(CGSize size) const override { return {size.width, barHeight}; }
    void layoutSubviews() override;
    void tintColorDidChange() override { updateColors(); }

private:
    UIProgressViewStyle style_;
    float progress_ = 0;
    // Empty until a colour is set.
    std::optional<UIColor> progressTint_;
    std::optional<UIColor> trackTint_;
    std::shared_ptr<UIView> fill_ = UIView::make();

    CGRect fillFrame() const;
    void updateColors();
};

}  // namespace ui
