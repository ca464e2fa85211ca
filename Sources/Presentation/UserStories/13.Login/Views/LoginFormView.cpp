/*
 * Builds one login form: a bordered box with a text field and icon, and an error line below it.
 * make sets up the views and constraints, configure puts the field into the box, and setState then
 * drives error line, icon tint and border. setState also reports whether the error line changed,
 * so a caller can tell whether a new layout is due. layoutSubviews keeps the line's wrapping width
 * and the border colour current.
 */
#include "Presentation/UserStories/13.Login/Views/LoginFormView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

LoginFormView::LoginFormView(Private, LoginContentType type)
    : type_(type),
      roundedView_(ui::UIView::make()),
      iconImageView_(ui::UIImageView::make()),
      errorLabel_(ui::UILabel::make()) {}

std::shared_ptr<LoginFormView> LoginFormView::make(LoginContentType type) {
    auto form = std::make_shared<LoginFormView>(Private{}, type);
    form->build();
    return form;
}

// The box above the error line, the box 50 high.
void LoginFormView::build() {
    roundedView_->setBackgroundColor(Palette::rowBackground());
    roundedView_->layer()->setBorderWidth(1);
    roundedView_->layer()->setCornerRadius(10);
    roundedView_->layer()->setMasksToBounds(true);
    iconImageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    iconImageView_->setTintColor(Palette::accent());
    errorLabel_->setFont(Fonts::regular(13));
    errorLabel_->setTextColor(Palette::red());
    errorLabel_->setNumberOfLines(0);
    errorLabel_->setHidden(true);
    // The cast gives both entries the same pointer type, which the braced list needs. Autoresizing
    // is switched off because its own constraints would clash with the ones below.
    for (const auto& view : {roundedView_, std::static_pointer_cast<ui::UIView>(errorLabel_)}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    // The gap under the box is there only while the error line shows, as in a stack that
    // collapses a hidden line.
    errorTop_ = errorLabel_->topAnchor().constraintEqualTo(roundedView_->bottomAnchor(), 0);
    // No total height is fixed: the chain from top to bottom makes it the box, plus the constant
    // of errorTop_, plus the error line.
    ui::NSLayoutConstraint::activate({
        roundedView_->topAnchor().constraintEqualTo(topAnchor()),
        roundedView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        roundedView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        roundedView_->heightAnchor().constraintEqualToConstant(boxHeight),
        errorTop_,
        errorLabel_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        errorLabel_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        errorLabel_->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
}

void LoginFormView::configure(std::optional<ui::UIImage> icon, std::shared_ptr<LoginTextField> field) {
    // The field goes in once. A later call keeps the first field and ignores the new one, but can
    // still replace the icon.
    if (roundedView_->subviews().empty() && field) {
        textField_ = std::move(field);
        textField_->setTranslatesAutoresizingMaskIntoConstraints(false);
        roundedView_->addSubview(textField_);
        ui::NSLayoutConstraint::activate({
            textField_->topAnchor().constraintEqualTo(roundedView_->topAnchor()),
            textField_->bottomAnchor().constraintEqualTo(roundedView_->bottomAnchor()),
            textField_->leadingAnchor().constraintEqualTo(roundedView_->leadingAnchor()),
            textField_->trailingAnchor().constraintEqualTo(roundedView_->trailingAnchor()),
        });
    }
    if (icon && textField_) {
        // Template rendering makes the picture take the tint colour, which updateIconTint relies
        // on to mark an error.
        iconImageView_->setImage(icon->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate));
        iconImageView_->setFrame({{0, 0}, {iconSide, iconSide}});
        textField_->setLeftView(iconImageView_);
        // A text field hides its left view by default, so without this the icon would not appear.
        textField_->leftViewMode = ui::UITextFieldViewMode::always;
        updateIconTint();
    }
    setNeedsLayout();
    setNeedsDisplay();
}

// The state is stored first because the updates below read it. The error line changes at once,
// while tint and border are animated. The result is true only when the error line's visibility or
// text changed.
bool LoginFormView::setState(const LoginFormState& state) {
    state_ = state;
    const bool errorLineChanged = updateErrorLabel();
    // shared_from_this needs the form to be owned by a shared_ptr, as one from make is.
    std::weak_ptr<LoginFormView> weak = std::static_pointer_cast<LoginFormView>(shared_from_this());
    ui::UIView::animate(stateAnimation, [weak] {
        if (auto form = weak.lock()) form->updateIconTint(), form->updateBorder();
    });
    return errorLineChanged;
}

// Applies the same state again, for when something else the border depends on has changed, such as
// focus or the field being enabled.
void LoginFormView::refresh() { setState(state_); }

// Gives false when there is no field, when it refuses the focus or when it is already being
// edited, so true means that this call moved the focus.
bool LoginFormView::becomeFirstResponder() {
    if (!textField_ || !textField_->canBecomeFirstResponder() || isEditing()) return false;
    return textField_->becomeFirstResponder();
}

bool LoginFormView::resignFirstResponder() {
    if (!textField_ || !isEditing()) return false;
    return textField_->resignFirstResponder();
}

// The order of the tests is the precedence: a missing or disabled field comes first, then one not
// being edited, then an error. Red therefore shows only during editing; an invalid form without
// focus has the faint border, and its error line carries the message.
void LoginFormView::updateBorder() {
    ui::UIColor color = Palette::accent();
    if (!textField_ || !textField_->isEnabled())
        color = Palette::disabledBorder().withAlphaComponent(0.5);
    else if (!isEditing())
        color = ui::UIColor::black().withAlphaComponent(0.07);
    else if (showsError())
        color = Palette::red();
    // A CGColor does not follow light and dark mode, so the colour is resolved for the current
    // traits, and layoutSubviews does this again on each pass.
    roundedView_->layer()->setBorderColor(color.resolvedColor(traitCollection()).cgColor());
}

void LoginFormView::updateIconTint() {
    if (textField_) textField_->updateLeftViewTint(!showsError());
}

// The line wraps at the form's width: a wrapping label measured at its own width would keep the
// height it had before the text came. A line that stays as it is asks for no layout: typing
// sets the state on every key, and each layout of the sheet costs a frame.
bool LoginFormView::updateErrorLabel() {
    const bool shows = showsError();
    const std::string text = shows ? state_.text : std::string();
    // A valid state following a valid one finds the line hidden and its text empty, and ends here
    // with false. A different error message passes, as the text differs.
    if (errorLabel_->isHidden() == !shows && errorLabel_->text() == text) return false;
    errorLabel_->setHidden(!shows);
    errorLabel_->setText(text);
    errorTop_->setConstant(shows ? errorSpacing : 0);
    errorLabel_->setPreferredMaxLayoutWidth(bounds().size.width);
    errorLabel_->invalidateIntrinsicContentSize();
    setNeedsLayout();
    // The form's height changes with the line, so its container has to lay out its contents again
    // too.
    if (auto container = superview()) container->setNeedsLayout();
    return true;
}

void LoginFormView::layoutSubviews() {
    // The final width is known only during layout, so the wrapping width is corrected here, before
    // the base class lays out. The comparison keeps the label from being invalidated on every
    // pass, which would keep asking for further layouts.
    if (errorLabel_->preferredMaxLayoutWidth() != bounds().size.width) {
        errorLabel_->setPreferredMaxLayoutWidth(bounds().size.width);
        errorLabel_->invalidateIntrinsicContentSize();
    }
    ui::UIView::layoutSubviews();
    updateBorder();
}

}  // namespace zova
