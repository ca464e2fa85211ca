#pragma once

#include "ui/UIAdaptivePresentationControllerDelegate.hpp"

namespace ui {

class UISheetPresentationController;

// A presentation delegate that also hears when the user moves a sheet to another detent.
class UISheetPresentationControllerDelegate : public UIAdaptivePresentationControllerDelegate {
public:
    virtual void sheetPresentationControllerDidChangeSelectedDetentIdentifier(
        UISheetPresentationController& /*sheet*/) {}
};

}  // namespace ui
