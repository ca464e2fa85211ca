#include "Presentation/SharedElements/Views/Rows/TableTitlePickerView.hpp"

#include "Presentation/SharedElements/Views/Rows/NextFiveMinuteTime.hpp"
#include "Presentation/SharedElements/Views/Rows/TableRowConstraints.hpp"
#include "Presentation/SharedElements/Views/Rows/TableRowStyle.hpp"

namespace zova {

TableTitlePickerView::TableTitlePickerView(Private)
    : titleLabel_(TableRowStyle::makeTitleLabel()),
      timePicker_(std::make_shared<FixedDatePicker>()),
      separatorView_(TableRowStyle::makeSeparator()) {
    setBackgroundColor(ui::UIColor::clear());
    timePicker_->setDatePickerMode(ui::UIDatePickerMode::time);
    timePicker_->setPreferredDatePickerStyle(ui::UIDatePickerStyle::compact);
    timePicker_->setMinuteInterval(minuteInterval);
    timePicker_->setTintColor(TableRowStyle::tint());
    timePicker_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<TableTitlePickerView> TableTitlePickerView::make() {
    auto row = std::make_shared<TableTitlePickerView>(Private{});
    row->build();
    row->timePicker_->addTarget(row, &TableTitlePickerView::timePickerAction,
                                ui::UIControlEvents::valueChanged);
    return row;
}

void TableTitlePickerView::build() {
    addSubview(titleLabel_);
    addSubview(timePicker_);
    addSubview(separatorView_);
    auto constraints = tableRowControlConstraints(*this, *titleLabel_, *timePicker_);
    constraints.push_back(timePicker_->widthAnchor().constraintLessThanOrEqualToConstant(pickerMaximumWidth));
    constraints.push_back(timePicker_->heightAnchor().constraintEqualToConstant(pickerHeight));
    const auto separator = TableRowStyle::separatorConstraints(
        *this, *separatorView_, titleLabel_->leadingAnchor(), TableRowStyle::FallbackShift::down);
    constraints.insert(constraints.end(), separator.begin(), separator.end());
    ui::NSLayoutConstraint::activate(constraints);
}

void TableTitlePickerView::configure(const ConfigurationModel& model) {
    titleLabel_->setText(model.title);
    timePicker_->setDate(
        model.time.value_or(nextFiveMinuteTime(foundation::Calendar::current(), foundation::Date::now())));
    separatorView_->setAlpha(model.separatorOn ? 1 : 0);
    onButtonTap_ = model.onButtonTap;
    TableRowStyle::applyEnabled(*this, model.enabled, {titleLabel_.get(), timePicker_.get()});
    layoutIfNeeded();
}

void TableTitlePickerView::prepareForReuse() { onButtonTap_ = nullptr; }

void TableTitlePickerView::timePickerAction(ui::UIDatePicker& sender) {
    if (onButtonTap_) onButtonTap_(sender.date());
}

}  // namespace zova
