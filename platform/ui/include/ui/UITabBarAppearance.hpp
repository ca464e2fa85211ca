/*
 * Nested value types describe a tab bar's look: the bar holds one item appearance per button
 * layout, and each of those holds one look per button state. Equality follows the same nesting
 * down to single colours and title attributes.
 */
#pragma once

#include <optional>

#include "ui/TextAttributes.hpp"
#include "ui/UIBarAppearance.hpp"

namespace ui {

// How a tab's button looks in one state.
struct UITabBarItemStateAppearance {
    std::optional<UIColor> iconColor;
    TextAttributes titleTextAttributes;
    std::optional<UIColor> badgeBackgroundColor;
    std::optional<UIColor> badgeTextColor;
    // An unset colour equals only another unset one, never a set colour.
    friend bool operator==(const UITabBarItemStateAppearance&, const UITabBarItemStateAppearance&) = default;
};

struct UITabBarItemAppearance {
    UITabBarItemStateAppearance normal;
    UITabBarItemStateAppearance selected;
    UITabBarItemStateAppearance disabled;
    friend bool operator==(const UITabBarItemAppearance&, const UITabBarItemAppearance&) = default;
};

// How a tab bar looks: the bar's background and hairline, and its buttons' colours.
struct UITabBarAppearance : UIBarAppearance {
    UITabBarItemAppearance stackedLayoutAppearance;
    UITabBarItemAppearance inlineLayoutAppearance;
    UITabBarItemAppearance compactInlineLayoutAppearance;

    // Written out by hand, so a field added to this struct must be added here too or differences
    // in it go unnoticed.
    friend bool operator==(const UITabBarAppearance& a, const UITabBarAppearance& b) {
        // The casts pick the base's comparison; without them this operator would call itself
        // endlessly.
        return static_cast<const UIBarAppearance&>(a) == static_cast<const UIBarAppearance&>(b) &&
               a.stackedLayoutAppearance == b.stackedLayoutAppearance &&
               a.inlineLayoutAppearance == b.inlineLayoutAppearance &&
               a.compactInlineLayoutAppearance == b.compactInlineLayoutAppearance;
    }
};

}  // namespace ui
