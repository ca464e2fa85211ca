#pragma once

#include <functional>
#include <memory>

#include "ui/UIBarButtonItem.hpp"
#include "ui/UINavigationBarAppearance.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// The two looks of the app's navigation bar, applied by a screen to the bar of its navigation
// controller (nothing happens outside one). Both first leave the back button of the screen
// above with the indicator alone.
//
// Default: one appearance with the default translucent background, as the standard and the
// scroll-edge appearance.
void applyDefaultNavigationBarAppearance(ui::UIViewController& controller);
// Transparent: at the scroll edge no background or hairline and the large-title font; scrolled,
// the default translucent background with a blur. Both with the app's back indicator.
void applyTransparentNavigationBarAppearance(ui::UIViewController& controller);

// Clear: no hairline or background picture, a translucent bar in the theme's bar tint.
void applyClearNavigationBarAppearance(ui::UIViewController& controller);
// The back button of the next pushed screen shows only its arrow; before system 26 the bar also
// gets the back chevron as its indicator.
void configureBackBarButton(ui::UIViewController& controller);
void configureBackBarButton(ui::UINavigationController& navigationController);

// The appearances themselves (what the two above set).
ui::UINavigationBarAppearance defaultNavigationBarAppearance();
ui::UINavigationBarAppearance transparentScrollEdgeNavigationBarAppearance();
ui::UINavigationBarAppearance blurredStandardNavigationBarAppearance();

// The close item of sheets and modal screens: the system close item on system 26 and later,
// before it the app's close image in the bar's tint.
std::shared_ptr<ui::UIBarButtonItem> makeCloseBarButtonItem(std::function<void()> action);
// The close item for a screen that handles the tap itself: `action` gets the screen (held
// weakly: a screen already gone hears nothing). From system 26 on the item is a button of its
// own without the bar's shared background.
std::shared_ptr<ui::UIBarButtonItem> makeCloseBarButtonItem(
    ui::UIViewController& controller, std::function<void(ui::UIViewController&)> customAction);
// The same for screens shown during onboarding: before system 26 with the thinner close image.
std::shared_ptr<ui::UIBarButtonItem> makeThinCloseBarButtonItem(std::function<void()> action);

}  // namespace zova
