#include "WindowCompositor.hpp"

#include <algorithm>

#include "ui/CALayer.hpp"
#include "ui/OffscreenLayerPixels.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace ui {

void WindowCompositor::layOut(const UIWindowScene& scene) {
    for (const auto& window : scene.visibleWindows()) window->layoutIfNeeded();
}

void WindowCompositor::compose(const UIWindowScene& scene, CGContext& context) {
    OffscreenLayerPixels::beginFrame();
    const auto bounds = scene.screen()->bounds();
    const auto windows = scene.visibleWindows();
    // The black shows only where no window paints opaquely over the whole screen.
    if (std::ranges::none_of(
            windows, [&](const auto& window) { return window->layer()->rendersOpaquely(bounds, context); })) {
        auto saved = context.savedGState();
        context.setFillColor(CGColor::black());
        context.fill(bounds);
    }
    for (const auto& window : windows) {
        auto saved = context.savedGState();
        window->layer()->render(context);
    }
    // What no window painted lately is off screen: its pixels go until it shows again.
    OffscreenLayerPixels::releaseUnpainted();
}

}  // namespace ui
