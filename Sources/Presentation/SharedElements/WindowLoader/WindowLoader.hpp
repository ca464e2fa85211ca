#pragma once

#include <memory>

#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

// The app's waiting overlay (the application's `showWindowLoader()` / `hideWindowLoader()`):
// a half-transparent black backdrop over the whole key window with a large spinner in its
// middle, which swallows every touch until it is hidden. At most one per window; the overlay
// belongs to the window it was shown on.
class WindowLoader {
public:
    static constexpr const char* registryKey = "windowLoader";
    static constexpr double fadeInDuration = 0.3;
    static constexpr double fadeOutDuration = 0.25;
    static constexpr ui::CGFloat backdropAlpha = 0.5;
    static constexpr ui::CGFloat indicatorSide = 50;

    // Shows the overlay on the key window (nothing more when it already has one) and returns
    // the window; nothing without a key window.
    static std::shared_ptr<ui::UIWindow> showWindowLoader();
    // Fades the key window's overlay out and removes it; returns the window.
    static std::shared_ptr<ui::UIWindow> hideWindowLoader();
    // The overlay shown on `window` now (none while hidden or fading out).
    static std::shared_ptr<ui::UIView> loader(const ui::UIWindow& window);
};

}  // namespace zova
