#include "Presentation/SharedElements/Views/Rows/TableTitleStepperView.hpp"

#include <cmath>

#include "Presentation/SharedElements/Views/Rows/TableRowConstraints.hpp"
#include "Presentation/SharedElements/Views/Rows/TableRowStyle.hpp"
#include "foundation/StringFormat.hpp"
#include "ui/UISelectionFeedbackGenerator.hpp"

namespace zova {

TableTitleStepperView::TableTitleStepperView(Private)
    : titleLabel_(TableRowStyle::makeTitleLabel()),
      stepper_(ui::UIStepper::make()),
      separatorView_(TableRowStyle::makeSeparator()) {
    setBackgroundColor(ui::UIColor::clear());
    stepper_->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    stepper_->setMinimumValue(minimumValue);
    stepper_->setMaximumValue(maximumValue);
    stepper_->setTintColor(TableRowStyle::tint());
    stepper_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<TableTitleStepperView> TableTitleStepperView::make() {
    auto row = std::make_shared<TableTitleStepperView>(Private{});
    row->build();
    row->stepper_->addTarget(row, &TableTitleStepperView::stepperAction, ui::UIControlEvents::valueChanged);
    return row;
}

void TableTitleStepperView::build() {
    addSubview(titleLabel_);
    addSubview(stepper_);
    addSubview(separatorView_);
    auto constraints = tableRowControlConstraints(*this, *titleLabel_, *stepper_);
    const auto separator = TableRowStyle::separatorConstraints(
        *this, *separatorView_, titleLabel_->leadingAnchor(), TableRowStyle::FallbackShift::up);
    constraints.insert(constraints.end(), separator.begin(), separator.end());
    ui::NSLayoutConstraint::activate(constraints);
}

void TableTitleStepperView::configure(const ConfigurationModel& model) {
    titleLabel_->setText(model.title);
    stepper_->setValue(model.value);
    separatorView_->setAlpha(model.separatorOn ? 1 : 0);
    title_ = model.title;
    format_ = model.format;
    onButtonTap_ = model.onButtonTap;
    TableRowStyle::applyEnabled(*this, model.enabled, {titleLabel_.get(), stepper_.get()});
    layoutIfNeeded();
}

void TableTitleStepperView::prepareForReuse() {
    title_.reset();
    format_.reset();
    onButtonTap_ = nullptr;
}

void TableTitleStepperView::stepperAction(ui::UIStepper& sender) {
    ui::UISelectionFeedbackGenerator{}.selectionChanged();
    const int value = static_cast<int>(std::lround(sender.value()));
    titleLabel_->setText(format_ ? foundation::formatString(*format_, value) : std::to_string(value));
    if (onButtonTap_) onButtonTap_(value);
}

}  // namespace zova
