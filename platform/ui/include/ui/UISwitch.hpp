#pragma once

#include <memory>
#include <optional>

#include "ui/UIControl.hpp"

namespace ui {

// An on/off switch of the platform's fixed size: a rounded track, green (`onTintColor`) when
// on, and a round thumb that slides across. A tap flips it and sends valueChanged.
class UISwitch : public UIControl {
public:
    static constexpr CGSize size{51, 31};
    static constexpr CGFloat thumbInset = 2;
    static constexpr double animationDuration = 0.25;

    explicit UISwitch(const CGRect& frame = {});
    static std::shared_ptr<UISwitch> make(const CGRect& frame = {});

    bool isOn() const { return on_; }
    void setOn(bool on) { setOn(on, false); }
    void setOn(bool on, bool animated);
    std::optional<UIColor> onTintColor;
    std::optional<UIColor> thumbTintColor;
    // Apply colour changes made to the properties above.
    void setNeedsAppearanceUpdate();

    const std::shared_ptr<UIView>& thumbView() const { return thumb_; }

    CGSize intrinsicContentSize() const override { return size; }
    CGSize sizeThatFits(CGSize) const override { return size; }
    void layoutSubviews() override;
    void tintColorDidChange() override { setNeedsAppearanceUpdate(); }
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;

protected:
    void stateDidChange() override { setNeedsAppearanceUpdate(); }

private:
    bool on_ = false;
    std::shared_ptr<UIView> thumb_ = UIView::make();

    CGRect thumbFrame() const;
    void updateAppearance();
};

}  // namespace ui
