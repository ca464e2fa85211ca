/*
 * Turns the model into calls on the screen, and taps into dismissals and completions. When the
 * screen appears, the header is configured first, the buttons follow in model order, and the
 * normal actions are gathered and shown last. A tapped button closes the sheet before its
 * completion runs, while a row with an accessory is selected in place and leaves the sheet open.
 * Every dismissal goes through one helper that picks the popover or the overlay route.
 */
#include "Presentation/UserStories/28.ActionSheet/Presenter/ActionSheetPresenter.hpp"

#include "Presentation/UserStories/28.ActionSheet/Views/ActionHeaderView.hpp"
#include "ui/OverlayEntryPresenter.hpp"

namespace zova {

ActionSheetPresenter::ActionSheetPresenter(ActionSheetModel model, std::shared_ptr<IActionSheetRouter> router)
    : router_(std::move(router)), model_(std::move(model)) {}

void ActionSheetPresenter::viewWillAppear() {
    auto screen = view.lock();
    if (screen) screen->configureHeader(model_.header);
    std::vector<ActionButtonConfigurationModel> normal;
    for (const auto& action : model_.actions) {
        switch (action.style) {
            case ActionStyle::cancel:
                if (screen) screen->configureCancel(action);
                break;
            case ActionStyle::destructive:
                if (screen) screen->configureDestructive(action);
                break;
            case ActionStyle::preferred:
                if (screen) screen->configurePreferred(action);
                break;
            case ActionStyle::normal:
                normal.push_back(action);
                break;
        }
    }
    // Replaced as a whole, so a repeated appearance does not pile up rows, and replaced before
    // reloadActions, which reads it back through the accessor.
    normalActionsDataSource_ = std::move(normal);
    if (screen) screen->reloadActions();
}

void ActionSheetPresenter::dismiss(std::function<void()> followUp) {
    auto screen = view.lock();
    // With the screen gone there is nothing to dismiss, and the follow-up is dropped without being
    // run.
    if (!screen) return;
    if (screen->isShownAsPopover()) {
        screen->dismissPopover(std::move(followUp));
        return;
    }
    ui::OverlayEntryPresenter::shared().dismiss(entryName, std::move(followUp));
}

void ActionSheetPresenter::dismissThenRunFirst(ActionStyle style) {
    // The closure holds the presenter weakly, so waiting for the dismissal does not keep it alive;
    // if it is gone by then, no completion runs.
    std::weak_ptr<ActionSheetPresenter> weak = shared_from_this();
    dismiss([weak, style] {
        auto self = weak.lock();
        if (!self) return;
        for (const auto& action : self->model_.actions) {
            if (action.style != style) continue;
            if (action.completion) action.completion();
            return;
        }
    });
}

void ActionSheetPresenter::cancelTapped() { dismissThenRunFirst(ActionStyle::cancel); }

void ActionSheetPresenter::destructiveTapped() { dismissThenRunFirst(ActionStyle::destructive); }

void ActionSheetPresenter::preferredTapped() {
    if (auto screen = view.lock())
        if (auto header = screen->headerView()) header->commitPickerValue();
    dismissThenRunFirst(ActionStyle::preferred);
}

void ActionSheetPresenter::didSelectAction(const foundation::IndexPath& indexPath) {
    // Rows are numbered among normal actions only, with the same filter and order as in
    // viewWillAppear. For the actions cancel, A, B, item 1 means B. An index outside that range
    // just closes the sheet.
    std::vector<const ActionButtonConfigurationModel*> normal;
    for (const auto& action : model_.actions)
        if (action.style == ActionStyle::normal) normal.push_back(&action);
    if (indexPath.item < 0 || static_cast<std::size_t>(indexPath.item) >= normal.size()) {
        dismiss(nullptr);
        return;
    }
    const ActionButtonConfigurationModel chosen = *normal[static_cast<std::size_t>(indexPath.item)];
    // An accessory marks a choice that stays on screen: the screen moves the selection and runs
    // the completion itself, and nothing is dismissed.
    if (chosen.accessory) {
        if (auto screen = view.lock()) screen->selectAction(indexPath, chosen.completion);
        return;
    }
    // The copy runs, also once this presenter is gone.
    dismiss([completion = chosen.completion] {
        if (completion) completion();
    });
}

}  // namespace zova
