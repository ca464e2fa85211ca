#include "Presentation/SharedElements/Views/Rows/TableTitleSwitchView.hpp"

#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Rows/TableRowStyle.hpp"
#include "ui/UILayoutPriority.hpp"

namespace zova {

TableTitleSwitchView::TableTitleSwitchView(Private)
    : imageView_(ui::UIImageView::make()),
      titleLabel_(TableRowStyle::makeTitleLabel()),
      actionSwitch_(ui::UISwitch::make()),
      separatorView_(TableRowStyle::makeSeparator()) {
    setBackgroundColor(ui::UIColor::clear());
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    imageView_->setTintColor(TableRowStyle::tint());
    actionSwitch_->onTintColor = Palette::tag();
    actionSwitch_->setNeedsAppearanceUpdate();
    for (ui::UIView* fixed :
         {static_cast<ui::UIView*>(imageView_.get()), static_cast<ui::UIView*>(actionSwitch_.get())}) {
        fixed->setContentHuggingPriority(ui::layoutPriority::required,
                                         ui::NSLayoutConstraintAxis::horizontal);
        fixed->setContentCompressionResistancePriority(ui::layoutPriority::required,
                                                       ui::NSLayoutConstraintAxis::horizontal);
    }
}

std::shared_ptr<TableTitleSwitchView> TableTitleSwitchView::make() {
    auto row = std::make_shared<TableTitleSwitchView>(Private{});
    row->build();
    row->actionSwitch_->addTarget(row, &TableTitleSwitchView::buttonAction,
                                  ui::UIControlEvents::valueChanged);
    return row;
}

void TableTitleSwitchView::build() {
    addSubview(separatorView_);
    stack_ = ui::UIStackView::make({imageView_, titleLabel_, actionSwitch_});
    stack_->setAxis(ui::NSLayoutConstraintAxis::horizontal);
    stack_->setSpacing(stackSpacing);
    stack_->setAlignment(ui::UIStackViewAlignment::center);
    stack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(stack_);
    auto constraints = TableRowStyle::separatorConstraints(
        *this, *separatorView_, titleLabel_->leadingAnchor(), TableRowStyle::FallbackShift::up);
    constraints.insert(constraints.end(),
                       {stack_->topAnchor().constraintEqualTo(topAnchor(), stackVerticalInset),
                        stack_->bottomAnchor().constraintEqualTo(bottomAnchor(), -stackVerticalInset),
                        stack_->leftAnchor().constraintEqualTo(leftAnchor(), TableRowStyle::titleInset),
                        stack_->rightAnchor().constraintEqualTo(rightAnchor(), -stackRightInset),
                        heightAnchor().constraintGreaterThanOrEqualToConstant(TableRowStyle::minimumHeight)});
    ui::NSLayoutConstraint::activate(constraints);
}

void TableTitleSwitchView::configure(const ConfigurationModel& model) {
    titleLabel_->setText(model.title);
    imageView_->setImage(model.image);
    imageView_->setHidden(!model.image.has_value());
    actionSwitch_->setOn(model.switchOn, false);
    actionSwitch_->setEnabled(model.isEnabled);
    separatorView_->setAlpha(model.separatorOn ? 1 : 0);
    onButtonTap_ = model.onButtonTap;
    highlightable_ = model.highlightable;
    TableRowStyle::applyEnabled(*this, model.enabled,
                                {titleLabel_.get(), imageView_.get(), actionSwitch_.get()});
    layoutIfNeeded();
}

void TableTitleSwitchView::prepareForReuse() {
    onButtonTap_ = nullptr;
    highlightable_ = false;
}

void TableTitleSwitchView::setHighlighted(bool highlighted) {
    isHighlighted_ = highlighted;
    if (!highlightable_) {
        setBackgroundColor(std::nullopt);
        return;
    }
    setBackgroundColor(highlighted ? TableRowStyle::highlightColor() : ui::UIColor::clear());
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes> TableTitleSwitchView::preferredLayoutAttributesFitting(
    const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) {
    return TableRowStyle::fittingLayoutAttributes(*this, attributes);
}

void TableTitleSwitchView::buttonAction(ui::UISwitch& sender) {
    if (onButtonTap_) onButtonTap_(sender, sender.isOn());
}

}  // namespace zova
