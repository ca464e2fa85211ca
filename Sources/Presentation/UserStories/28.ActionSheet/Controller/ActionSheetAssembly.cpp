/*
 * Builds an action sheet from a model by linking its router, presenter and screen, and shows the
 * result as an overlay entry.
 */
#include "Presentation/UserStories/28.ActionSheet/Controller/ActionSheetAssembly.hpp"

#include "Presentation/UserStories/28.ActionSheet/Presenter/ActionSheetPresenter.hpp"
#include "ui/OverlayEntryPresenter.hpp"

namespace zova {

std::shared_ptr<ActionSheetViewController> ActionSheetAssembly::make(
    ActionSheetModel model, std::shared_ptr<IComponentsFactory> componentsFactory) {
    auto router = std::make_shared<ActionSheetRouter>();
    auto presenter = std::make_shared<ActionSheetPresenter>(std::move(model), router);
    auto sheet = std::make_shared<ActionSheetViewController>(presenter, std::move(componentsFactory));
    // These two links point back to the screen, so they can only be set once it exists, and they
    // must be in place before the sheet is presented.
    presenter->view = std::static_pointer_cast<IActionSheetView>(sheet);
    router->transitionHandler = sheet;
    return sheet;
}

bool ActionSheetAssembly::present(const std::shared_ptr<ActionSheetViewController>& sheet) {
    return ui::OverlayEntryPresenter::shared().display(sheet, ActionSheetPresenter::entryName);
}

}  // namespace zova
