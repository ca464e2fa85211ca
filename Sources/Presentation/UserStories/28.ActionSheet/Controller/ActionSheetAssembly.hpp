#pragma once

#include <memory>

#include "Presentation/UserStories/28.ActionSheet/Controller/ActionSheetViewController.hpp"
#include "Presentation/UserStories/28.ActionSheet/Presenter/ActionSheetModel.hpp"

namespace zova {

// Wires the sheet's screen, presenter and router together for a model, and shows it: as the
// overlay entry "actionSheetView" over the key window (phones and other devices).
class ActionSheetAssembly {
public:
    static std::shared_ptr<ActionSheetViewController> make(
        ActionSheetModel model, std::shared_ptr<IComponentsFactory> componentsFactory = nullptr);
    // Shows the sheet; false without a key window.
    static bool present(const std::shared_ptr<ActionSheetViewController>& sheet);
};

}  // namespace zova
