#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace ui {

class UIPresentationController;

// The view a presentation lives in: it tells its presentation controller around each layout
// pass, and can let touches that land on itself (not on what it holds) through to the views
// behind it.
class PresentationContainerView final : public UIView {
public:
    PresentationContainerView(const CGRect& frame, std::weak_ptr<UIPresentationController> controller);

    bool passesTouchesThrough = false;

    void layoutSubviews() override;
    std::shared_ptr<UIView> hitTest(CGPoint point) override;

private:
    std::weak_ptr<UIPresentationController> controller_;
};

}  // namespace ui
