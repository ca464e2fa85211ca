/*
 * Ends the host on Escape, whatever modifiers are held, stopping the main run loop even without a
 * shared application; other keys go to the base controller.
 */
#include "WidgetHostController.hpp"

#include "foundation/RunLoop.hpp"
#include "ui/UIApplication.hpp"

namespace zova::widgethost {

bool WidgetHostController::pressKey(ui::UIKey key, ui::UIKeyModifierFlags modifiers) {
    if (key != ui::UIKey::escape) return declarative::UIHostingController::pressKey(key, modifiers);
    if (auto application = ui::UIApplication::shared()) application->terminate();
    foundation::RunLoop::main().stop();
    return true;
}

}  // namespace zova::widgethost
