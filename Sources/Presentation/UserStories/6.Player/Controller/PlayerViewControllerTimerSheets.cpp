// The sleep-timer sheets over the player: the interaction's sheet as one of the two glass sheets.
#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"
#include "Presentation/UserStories/6.Player/Views/Sheets/PlayerSheetPresentation.hpp"
#include "Presentation/UserStories/6.Player/Views/Sheets/TimerSheetViews.hpp"

namespace zova {
namespace {

constexpr const char* kCancelKey = "base_cancel";

// The sheet's main action, and its cancel action (which closing from outside runs).
std::pair<std::function<void()>, std::function<void()>> actions(const SleepTimerSheet& sheet) {
    std::function<void()> main, cancel;
    for (const auto& button : sheet.buttons) {
        if (button.titleKey == kCancelKey)
            cancel = button.action;
        else if (!main)
            main = button.action;
    }
    return {main, cancel};
}

}  // namespace

bool PlayerViewController::presentsSheet() const {
    auto navigation = navigationController();
    const auto& presenter = navigation ? static_cast<const ui::UIViewController&>(*navigation)
                                       : static_cast<const ui::UIViewController&>(*this);
    return presenter.presentedViewController() != nullptr;
}

void PlayerViewController::presentSheet(SleepTimerSheet sheet) {
    auto [main, cancel] = actions(sheet);
    ActionHeaderConfigurationModel header;
    header.title = localized(sheet.titleKey);
    header.isActive = true;
    header.drawSeparator = sheet.kind == SleepTimerSheet::Kind::stop;
    if (sheet.kind == SleepTimerSheet::Kind::stop) {
        auto model = TimerStopSheetViewModel::make(header, {.stopSelected = main}, cancel);
        timerStopSheet_ = model;
        PlayerSheetPresentation::present(sheetPresenter(), TimerStopSheetView{model}, header.title);
        return;
    }
    const double initial = sheet.initialDuration.value_or(60);
    header.pickerModel = ActionDatePickerConfigurationModel{.initialDuration = initial};
    // The interaction starts what it was last told was picked: the start button's own
    // argument is not needed.
    auto model = TimerStartSheetViewModel::make(
        header,
        {.initialValue = initial, .durationSelected = sheet.durationPicked, .startSelected = [main](double) {
             if (main) main();
         }});
    model->setOnTapOutside(cancel);
    // Picked before the wheel is touched: starting at once starts the initial duration.
    model->setSelectedDuration(initial);
    timerStartSheet_ = model;
    PlayerSheetPresentation::present(sheetPresenter(), TimerStartSheetView{model}, header.title);
}

}  // namespace zova
