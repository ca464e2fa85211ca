/*
 * Builds a countdown wheel that fills its view and passes its duration in seconds to one closure.
 * The constructor sets only looks, while `make` adds the wheel, pins it and registers the target,
 * because those steps need a view that is already shared. `configure` stores the closure and
 * reports a first value, and later turns of the wheel reach the same closure through
 * `pickerChange`.
 */
#include "Presentation/UserStories/28.ActionSheet/Views/ActionDatePickerView.hpp"

#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/ActionSheetColors.hpp"
#include "foundation/Calendar.hpp"

namespace zova {

namespace {

// The wheel's unit labels follow the app's language, not the device's.
std::shared_ptr<ui::UIDatePicker> makePicker() {
    auto picker = std::make_shared<ui::UIDatePicker>();
    const auto locale = AppConfiguration::locale(AppConfiguration::currentLanguage());
    auto calendar = foundation::Calendar::autoupdatingCurrent();
    // The calendar carries a locale of its own, so it gets the app's language as well as the
    // picker.
    calendar.setLocale(locale);
    picker->setCalendar(calendar);
    picker->setLocale(locale);
    picker->setDatePickerMode(ui::UIDatePickerMode::countDownTimer);
    picker->setPreferredDatePickerStyle(ui::UIDatePickerStyle::wheels);
    return picker;
}

}  // namespace

ActionDatePickerView::ActionDatePickerView() : datePickerView_(makePicker()) {
    setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    setBackgroundColor(actionsheetcolors::fixed(actionsheetcolors::card()));
    datePickerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<ActionDatePickerView> ActionDatePickerView::make() {
    auto view = std::make_shared<ActionDatePickerView>();
    auto& picker = *view->datePickerView_;
    view->addSubview(view->datePickerView_);
    // With all four edges tied, the wheel takes whatever size this view is given.
    ui::NSLayoutConstraint::activate({picker.topAnchor().constraintEqualTo(view->topAnchor()),
                                      picker.bottomAnchor().constraintEqualTo(view->bottomAnchor()),
                                      picker.leadingAnchor().constraintEqualTo(view->leadingAnchor()),
                                      picker.trailingAnchor().constraintEqualTo(view->trailingAnchor())});
    view->datePickerView_->addTarget(view, &ActionDatePickerView::pickerChange,
                                     ui::UIControlEvents::valueChanged);
    return view;
}

void ActionDatePickerView::configure(const ConfigurationModel& model) {
    onChangeCompletion = model.changeCompletion;
    // A model without an initial duration starts at the model type's default.
    datePickerView_->setCountDownDuration(
        model.initialDuration.value_or(ConfigurationModel::defaultDuration));
    layoutIfNeeded();
    // Read back from the wheel, not from the model, so the owner starts with the value on show
    // without waiting for a turn.
    if (onChangeCompletion) onChangeCompletion(datePickerView_->countDownDuration());
}

void ActionDatePickerView::pickerChange(ui::UIDatePicker& picker) {
    if (onChangeCompletion) onChangeCompletion(picker.countDownDuration());
}

}  // namespace zova
