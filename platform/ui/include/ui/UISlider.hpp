#pragma once

#include <memory>
#include <optional>

#include "ui/UIControl.hpp"
#include "ui/UIImage.hpp"

namespace ui {

// A value between a minimum and a maximum chosen by dragging a thumb along a track; the track
// is filled with the minimum tint up to the thumb. Sends valueChanged while dragging (or at
// the end when not continuous).
class UISlider : public UIControl {
public:
    static constexpr CGFloat trackHeight = 4;
    static constexpr CGFloat thumbDiameter = 28;
    static constexpr CGFloat defaultHeight = 34;

    explicit UISlider(const CGRect& frame = {});
    static std::shared_ptr<UISlider> make(const CGRect& frame = {});

    float value() const { return value_; }
    void setValue(float value, bool animated = false);
    float minimumValue() const { return minimum_; }
    void setMinimumValue(float value);
    float maximumValue() const { return maximum_; }
    void setMaximumValue(float value);
    bool isContinuous = true;
    std::optional<UIColor> minimumTrackTintColor;
    std::optional<UIColor> maximumTrackTintColor;
    std::optional<UIColor> thumbTintColor;
    std::optional<UIImage> minimumValueImage;
    std::optional<UIImage> maximumValueImage;
    void setThumbImage(std::optional<UIImage> image, UIControlState state);
    std::optional<UIImage> thumbImage(UIControlState state) const;
    // Colours and images set through the properties above take effect here.
    void setNeedsAppearanceUpdate() { setNeedsDisplay(); }

    // Geometry overridable by subclasses.
    virtual CGRect minimumValueImageRect(const CGRect& bounds) const;
    virtual CGRect maximumValueImageRect(const CGRect& bounds) const;
    virtual CGRect trackRect(const CGRect& bounds) const;
    virtual CGRect thumbRect(const CGRect& bounds, const CGRect& track, float value) const;

    bool beginTracking(const UITouch& touch, const UIEvent& event) override;
    bool continueTracking(const UITouch& touch, const UIEvent& event) override;
    void endTracking(const UITouch* touch, const UIEvent* event) override;

    CGSize intrinsicContentSize() const override { return {noIntrinsicMetric, defaultHeight}; }
    void draw(const CGRect& rect) override;
    void tintColorDidChange() override { setNeedsDisplay(); }

private:
    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    std::optional<UIImage> thumbNormal_;
    std::optional<UIImage> thumbHighlighted_;
    // Where on the thumb the finger took it, so it does not jump under the finger.
    CGFloat grabOffset_ = 0;
    bool changedWhileTracking_ = false;

    float valueAt(CGFloat x) const;
};

}  // namespace ui
