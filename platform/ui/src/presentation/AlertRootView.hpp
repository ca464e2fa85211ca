#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace ui {

class UIAlertController;

// An alert's root view: it fills the screen (clear), lays out the alert's panels in its
// bounds and tells the controller about its layout passes. While the alert is shown it is the
// first responder, so a hardware keyboard's Escape picks the cancel action and Return the
// preferred one.
class AlertRootView final : public UIView {
public:
    AlertRootView(const CGRect& frame, std::weak_ptr<UIAlertController> controller);
    void layoutSubviews() override;

    bool canBecomeFirstResponder() const override { return true; }
    bool pressKey(UIKey key, UIKeyModifierFlags modifiers) override;

private:
    std::weak_ptr<UIAlertController> controller_;
};

}  // namespace ui
