#pragma once

#include "declarative/UIHostingController.hpp"

namespace zova::widgethost {

// The widget's window content. The borderless window has no close button, so it takes the
// keyboard and closes on Escape, as a window's close request does.
class WidgetHostController final : public declarative::UIHostingController {
public:
    WidgetHostController() : declarative::UIHostingController(declarative::View()) {}
    static std::shared_ptr<WidgetHostController> make() { return std::make_shared<WidgetHostController>(); }

    bool canBecomeFirstResponder() const override { return true; }
    bool pressKey(ui::UIKey key, ui::UIKeyModifierFlags modifiers) override;
};

}  // namespace zova::widgethost
