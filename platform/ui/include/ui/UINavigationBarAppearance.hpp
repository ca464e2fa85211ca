#pragma once

#include <optional>

#include "ui/TextAttributes.hpp"
#include "ui/UIBarAppearance.hpp"
#include "ui/UIImage.hpp"

namespace ui {

// How a navigation bar looks: the bar's background and hairline, the title's attributes and
// the back button's chevron. A value: copy it, change it, hand it to a bar or an item.
struct UINavigationBarAppearance : UIBarAppearance {
    TextAttributes titleTextAttributes;
    TextAttributes largeTitleTextAttributes;
    // The back chevron (none: the platform's).
    std::optional<UIImage> backIndicatorImage;
    std::optional<UIImage> backIndicatorTransitionMaskImage;
    // The back button's title attributes.
    TextAttributes backButtonTitleTextAttributes;

    void setBackIndicatorImage(std::optional<UIImage> image, std::optional<UIImage> transitionMaskImage) {
        backIndicatorImage = std::move(image);
        backIndicatorTransitionMaskImage = std::move(transitionMaskImage);
    }

    friend bool operator==(const UINavigationBarAppearance& a, const UINavigationBarAppearance& b) {
        return static_cast<const UIBarAppearance&>(a) == static_cast<const UIBarAppearance&>(b) &&
               a.titleTextAttributes == b.titleTextAttributes &&
               a.largeTitleTextAttributes == b.largeTitleTextAttributes &&
               a.backIndicatorImage == b.backIndicatorImage &&
               a.backIndicatorTransitionMaskImage == b.backIndicatorTransitionMaskImage &&
               a.backButtonTitleTextAttributes == b.backButtonTitleTextAttributes;
    }
};

}  // namespace ui
