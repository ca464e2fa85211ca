#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

// The progress overlay's error style: a dark card with the error symbol and a message in the
// middle of the key window, above every other view of it (the window loader too: on this
// desktop the key window's top is the highest level there is, where the status bar would be).
// It plays the error haptic, lets touches pass to the screen below, and goes away by itself
// after a time that grows with the message, at most `maximumDisplaySeconds`. A new message
// replaces the one shown.
class ProgressOverlay {
public:
    static constexpr const char* errorSymbol = "xmark.circle";
    static constexpr double minimumDisplaySeconds = 2;
    static constexpr double maximumDisplaySeconds = 5;
    static constexpr double fadeDuration = 0.15;
    static constexpr ui::CGFloat cardWidth = 240;

    // Shows `message` on the key window and returns the window; nothing without a key window.
    static std::shared_ptr<ui::UIWindow> showError(const std::string& message);
    // Fades the key window's overlay out.
    static void dismiss();
    // The card shown on `window` now (none while hidden or fading out).
    static std::shared_ptr<ui::UIView> overlay(const ui::UIWindow& window);
    // How long a message stays: half a second plus 60 ms a character, within the bounds above.
    static double displaySeconds(std::string_view message);
};

}  // namespace zova
