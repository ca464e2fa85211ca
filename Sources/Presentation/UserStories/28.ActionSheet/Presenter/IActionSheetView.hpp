#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/GlassSheet/ActionButtonConfigurationModel.hpp"
#include "Presentation/SharedElements/GlassSheet/ActionHeaderConfigurationModel.hpp"
#include "foundation/IndexPath.hpp"

namespace zova {

class ActionHeaderView;

// What the action sheet's presenter asks of its screen.
class IActionSheetView {
public:
    virtual ~IActionSheetView() = default;
    virtual std::shared_ptr<ActionHeaderView> headerView() = 0;
    virtual void configureHeader(const ActionHeaderConfigurationModel& model) = 0;
    virtual void configureCancel(const ActionButtonConfigurationModel& model) = 0;
    virtual void configureDestructive(const ActionButtonConfigurationModel& model) = 0;
    virtual void configurePreferred(const ActionButtonConfigurationModel& model) = 0;
    virtual void reloadActions() = 0;
    // Selects a row in place, then runs the closure (nothing when it is selected already).
    virtual void selectAction(const foundation::IndexPath& indexPath, std::function<void()> completion) = 0;
    // The two ways the sheet goes away: a popover dismisses its screen; otherwise the overlay
    // entry is dismissed by name.
    virtual bool isShownAsPopover() const = 0;
    virtual void dismissPopover(std::function<void()> completion) = 0;
};

// What the action sheet's screen tells its presenter.
class IActionSheetPresenter {
public:
    virtual ~IActionSheetPresenter() = default;
    virtual const std::vector<ActionButtonConfigurationModel>& normalActionsDataSource() const = 0;
    virtual void viewWillAppear() = 0;
    virtual void didSelectAction(const foundation::IndexPath& indexPath) = 0;
    virtual void cancelTapped() = 0;
    virtual void destructiveTapped() = 0;
    virtual void preferredTapped() = 0;
};

// The action sheet's router: it keeps a reference to the sheet and offers nothing more.
class IActionSheetRouter {
public:
    virtual ~IActionSheetRouter() = default;
};

}  // namespace zova
