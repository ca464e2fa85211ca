#pragma once

#include <memory>

#include "ui/UIControl.hpp"

namespace ui {

// A minus and a plus segment that step a value between a minimum and a maximum (wrapping
// round when asked), sending valueChanged on each step.
class UIStepper : public UIControl {
public:
    static constexpr CGSize size{94, 32};
    static constexpr CGFloat cornerRadius = 8;

    explicit UIStepper(const CGRect& frame = {});
    static std::shared_ptr<UIStepper> make(const CGRect& frame = {}) {
        return std::make_shared<UIStepper>(frame);
    }

    double value() const { return value_; }
    void setValue(double value);
    double minimumValue() const { return minimum_; }
    void setMinimumValue(double value);
    double maximumValue() const { return maximum_; }
    void setMaximumValue(double value);
    double stepValue = 1;
    bool wraps = false;
    bool autorepeat = true;
    bool isContinuous = true;

    // Steps up (`up`) or down once, as a tap on that segment does.
    void step(bool up);

    CGSize intrinsicContentSize() const override { return size; }
    CGSize sizeThatFits(CGSize) const override { return size; }
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void draw(const CGRect& rect) override;
    void tintColorDidChange() override { setNeedsDisplay(); }

private:
    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 100;
};

}  // namespace ui
