#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace ui {

class UIViewController;

// The root view the default `loadView` makes: it tells its controller about its layout passes
// and trait changes. It holds the controller weakly (the controller owns the view).
class ViewControllerRootView final : public UIView {
public:
    ViewControllerRootView(const CGRect& frame, std::weak_ptr<UIViewController> controller);

    void layoutSubviews() override;
    void traitCollectionDidChange(const UITraitCollection& previous) override;

private:
    std::weak_ptr<UIViewController> controller_;
};

}  // namespace ui
