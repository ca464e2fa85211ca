/*
 * Builds button configurations for a given style with preset insets, and turns a configuration's
 * corner style into a radius in points.
 */
#include "ui/UIButtonConfiguration.hpp"

#include <algorithm>

namespace ui {
namespace {

// Corner radii of the named corner styles, and the insets of each button size.
constexpr CGFloat kSmallCornerRadius = 4;
constexpr CGFloat kMediumCornerRadius = 8;
constexpr CGFloat kLargeCornerRadius = 12;
constexpr NSDirectionalEdgeInsets kMediumInsets{7, 12, 7, 12};

}  // namespace

UIButtonConfiguration UIButtonConfiguration::make(Style style) {
    UIButtonConfiguration configuration;
    configuration.style = style;
    configuration.contentInsets = kMediumInsets;
    return configuration;
}

// The height matters to the capsule style alone. The fixed style takes the radius from the
// background, and the named styles use the constants above, whatever the button's size.
CGFloat UIButtonConfiguration::cornerRadius(CGFloat height) const {
    switch (cornerStyle) {
        case CornerStyle::fixed:
            return background.cornerRadius;
        case CornerStyle::small:
            return kSmallCornerRadius;
        case CornerStyle::medium:
            return kMediumCornerRadius;
        case CornerStyle::large:
            return kLargeCornerRadius;
        case CornerStyle::capsule:
            // Half the height makes the ends full semicircles: 44 gives 22. A negative height
            // counts as 0, so the radius is never below zero.
            return std::max<CGFloat>(height, 0) / 2;
        case CornerStyle::dynamic:
            switch (buttonSize) {
                case Size::mini:
                case Size::small:
                    return kSmallCornerRadius;
                case Size::medium:
                    return kMediumCornerRadius;
                case Size::large:
                    return kLargeCornerRadius;
            }
    }
    // Reached if a style or size holds a value outside the listed cases.
    return kMediumCornerRadius;
}

}  // namespace ui
