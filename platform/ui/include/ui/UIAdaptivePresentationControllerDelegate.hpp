#pragma once

#include "ui/UIModalPresentationStyle.hpp"
#include "ui/UITraitCollection.hpp"

namespace ui {

class UIPresentationController;

// Hears about a presentation the user may end (a sheet swiped down or its dimmed area
// tapped) and may change the style a presentation takes in a compact environment.
class UIAdaptivePresentationControllerDelegate {
public:
    virtual ~UIAdaptivePresentationControllerDelegate() = default;

    // `automatic`: the platform's adaptation (a popover covers the screen); `none`: keep the
    // style the controller asked for (a popover stays a popover).
    virtual UIModalPresentationStyle adaptivePresentationStyle(UIPresentationController& /*controller*/,
                                                               const UITraitCollection& /*traits*/) {
        return UIModalPresentationStyle::automatic;
    }
    // Asked when the user starts to dismiss; false keeps the presentation.
    virtual bool presentationControllerShouldDismiss(UIPresentationController& /*controller*/) {
        return true;
    }
    virtual void presentationControllerWillDismiss(UIPresentationController& /*controller*/) {}
    // Only after the user dismissed (not after `dismiss` in code).
    virtual void presentationControllerDidDismiss(UIPresentationController& /*controller*/) {}
    // The user tried to dismiss a presentation that refuses it (`isModalInPresentation`).
    virtual void presentationControllerDidAttemptToDismiss(UIPresentationController& /*controller*/) {}
};

}  // namespace ui
