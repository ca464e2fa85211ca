#pragma once

#include <functional>
#include <memory>

#include "ui/UIView.hpp"

namespace ui {

class UIViewController;

// The root view of a container controller: it tells the controller about its layout passes
// (so the container places its bars and children) and trait changes. It holds the controller
// weakly (the controller owns the view).
class ContainerRootView final : public UIView {
public:
    ContainerRootView(const CGRect& frame, std::weak_ptr<UIViewController> controller,
                      std::function<void()> layout);

    void layoutSubviews() override;
    void traitCollectionDidChange(const UITraitCollection& previous) override;
    void safeAreaInsetsDidChange() override { setNeedsLayout(); }

private:
    std::weak_ptr<UIViewController> controller_;
    std::function<void()> layout_;
};

}  // namespace ui
