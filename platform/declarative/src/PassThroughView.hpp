#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace declarative::detail {

// The view of a container or a modifier: its children take touches, its own empty area does
// not (touches there reach what lies behind), as declarative views hit-test their content.
class PassThroughView final : public ui::UIView {
public:
    static std::shared_ptr<PassThroughView> make() { return std::make_shared<PassThroughView>(); }
    std::shared_ptr<ui::UIView> hitTest(ui::CGPoint point) override {
        auto hit = ui::UIView::hitTest(point);
        return hit.get() == this ? nullptr : hit;
    }
};

}  // namespace declarative::detail
