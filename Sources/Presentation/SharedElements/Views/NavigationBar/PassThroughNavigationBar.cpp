/*
 * Decides whether the bar takes a touch by searching its view tree for something interactive under
 * the point, and only then asking the base class's own test.
 */
#include "Presentation/SharedElements/Views/NavigationBar/PassThroughNavigationBar.hpp"

#include "ui/UIControl.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

bool PassThroughNavigationBar::pointInside(ui::CGPoint point) const {
    if (!hitsInteractiveView(*this, point)) return false;
    return ui::UINavigationBar::pointInside(point);
}

bool PassThroughNavigationBar::hitsInteractiveView(const ui::UIView& view, ui::CGPoint point) const {
    const bool interactive =
        dynamic_cast<const ui::UIControl*>(&view) != nullptr || !ui::gestureRecognizers(view).empty();
    // The bar never counts as interactive itself; otherwise a recogniser attached to it would
    // claim its whole area.
    const bool ownClass = dynamic_cast<const PassThroughNavigationBar*>(&view) != nullptr;
    if (view.isUserInteractionEnabled && interactive && !ownClass && view.bounds().contains(point))
        return true;
    for (const auto& subview : view.subviews()) {
        // Each level tests against its own bounds, so the point is converted on the way down.
        if (hitsInteractiveView(*subview, subview->convertFrom(point, &view))) return true;
    }
    return false;
}

}  // namespace zova
