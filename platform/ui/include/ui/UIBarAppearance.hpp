#pragma once

#include <optional>

#include "ui/UIBlurEffect.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIImage.hpp"

namespace ui {

// The background and hairline a bar draws: a colour over a blur, an image, and a shadow line
// below. The three configurations are the platform's: the default translucent material, an
// opaque system background, or nothing at all.
struct UIBarAppearance {
    enum class Background { defaultBackground, opaque, transparent };

    std::optional<UIColor> backgroundColor;
    // The blur behind the colour (none: no blur).
    std::optional<UIBlurEffect::Style> backgroundEffect;
    std::optional<UIImage> backgroundImage;
    // The hairline below the bar (none or clear: no line); an image replaces the colour.
    std::optional<UIColor> shadowColor;
    std::optional<UIImage> shadowImage;

    UIBarAppearance() { configureWithDefaultBackground(); }

    void configureWithDefaultBackground();
    void configureWithOpaqueBackground();
    void configureWithTransparentBackground();

    friend bool operator==(const UIBarAppearance& a, const UIBarAppearance& b);
};

}  // namespace ui
