#pragma once

#include <memory>
#include <vector>

#include "Presentation/UserStories/28.ActionSheet/Presenter/ActionSheetModel.hpp"
#include "Presentation/UserStories/28.ActionSheet/Presenter/IActionSheetView.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// Holds the sheet screen weakly, offers no operations: the presenter dismisses the sheet.
class ActionSheetRouter : public IActionSheetRouter {
public:
    std::weak_ptr<ui::UIViewController> transitionHandler;
};

// Fills the sheet from its model and decides which completion runs when, and how the sheet
// goes away. Held by the screen; holds the screen weakly.
class ActionSheetPresenter : public IActionSheetPresenter,
                             public std::enable_shared_from_this<ActionSheetPresenter> {
public:
    // The overlay entry the sheet is shown in on phones.
    static constexpr const char* entryName = "actionSheetView";

    ActionSheetPresenter(ActionSheetModel model, std::shared_ptr<IActionSheetRouter> router);

    std::weak_ptr<IActionSheetView> view;
    const std::shared_ptr<IActionSheetRouter>& router() const { return router_; }
    const ActionSheetModel& model() const { return model_; }

    const std::vector<ActionButtonConfigurationModel>& normalActionsDataSource() const override {
        return normalActionsDataSource_;
    }
    void viewWillAppear() override;
    void didSelectAction(const foundation::IndexPath& indexPath) override;
    void cancelTapped() override;
    void destructiveTapped() override;
    void preferredTapped() override;

private:
    std::shared_ptr<IActionSheetRouter> router_;
    std::vector<ActionButtonConfigurationModel> normalActionsDataSource_;
    ActionSheetModel model_;

    void dismiss(std::function<void()> followUp);
    // Dismisses, then runs the first action of `style` while this presenter still exists.
    void dismissThenRunFirst(ActionStyle style);
};

}  // namespace zova
