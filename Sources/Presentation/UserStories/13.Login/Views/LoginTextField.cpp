/*
 * A text field that sets its keyboard, autofill and correction behaviour from a content type and
 * gives passwords an eye to reveal them. make() wires the control events to the public callbacks,
 * and configure() then applies the model and, for passwords, installs the eye. The eye follows two
 * pieces of state, whether the entry is secure and whether there is text, and updateEye() must run
 * after either changes. The rect overrides reserve room for the icon and the eye.
 */
#include "Presentation/UserStories/13.Login/Views/LoginTextField.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

LoginTextField::LoginTextField() {
    setFont(Fonts::regular(17));
    setTextColor(Palette::text());
    smartInsertDeleteType = ui::UITextSmartInsertDeleteType::yes;
    // The keyboard keeps its return key disabled while the field is empty, so a return press
    // implies some text.
    enablesReturnKeyAutomatically = true;
    setBackgroundColor(Palette::rowBackground());
}

std::shared_ptr<LoginTextField> LoginTextField::make() {
    auto field = std::make_shared<LoginTextField>();
    // Wiring uses shared_from_this(), so it has to wait until the shared_ptr exists.
    field->connect();
    return field;
}

// Hands out formValue() and not the raw text(), together with the type from the last configure().
// An unset callback is skipped.
void LoginTextField::call(const Callback& callback) {
    if (callback) callback(formValue(), contentType_);
}

void LoginTextField::connect() {
    std::weak_ptr<LoginTextField> weak = std::static_pointer_cast<LoginTextField>(shared_from_this());
    // Takes a pointer to the callback member and not the callback itself. The member is read when
    // the event fires, so callbacks assigned or replaced after make() still take effect.
    const auto on = [this, weak](ui::UIControlEvents events, Callback LoginTextField::*member) {
        addTarget(
            [weak, member](ui::UIControl&) {
                if (auto field = weak.lock()) field->call((*field).*member);
            },
            events);
    };
    on(ui::UIControlEvents::editingDidBegin, &LoginTextField::onBegin);
    on(ui::UIControlEvents::editingChanged, &LoginTextField::onChange);
    // A separate target for the same event keeps the eye up to date even when the owner has set no
    // onChange.
    addTarget(
        [weak](ui::UIControl&) {
            if (auto field = weak.lock()) field->updateEye();
        },
        ui::UIControlEvents::editingChanged);
    on(ui::UIControlEvents::editingDidEnd, &LoginTextField::onEnd);
    on(ui::UIControlEvents::primaryActionTriggered, &LoginTextField::onReturnKey);
}

void LoginTextField::configure(const ConfigurationModel& model) {
    contentType_ = model.contentType;
    returnKeyType = model.returnKeyType;
    const bool password = isPassword(model.contentType);
    setSecureTextEntry(password);
    // A starting value that the cases below override where capitals would be wrong or every word
    // needs one.
    autocapitalizationType = ui::UITextAutocapitalizationType::sentences;
    switch (model.contentType) {
        case LoginContentType::name:
            autocapitalizationType = ui::UITextAutocapitalizationType::words;
            textContentType = "name";
            break;
        case LoginContentType::emailAddress:
            keyboardType = ui::UIKeyboardType::emailAddress;
            autocapitalizationType = ui::UITextAutocapitalizationType::none;
            // Marked as a user name so that autofill can pair the address with a saved password.
            textContentType = "username";
            break;
        case LoginContentType::phoneNumber:
            keyboardType = ui::UIKeyboardType::phonePad;
            textContentType = "telephoneNumber";
            break;
        case LoginContentType::verificationCode:
            keyboardType = ui::UIKeyboardType::numberPad;
            textContentType = "oneTimeCode";
            break;
        // Types without a case of their own are handled as passwords: ASCII keyboard and no
        // automatic capitals.
        default:
            keyboardType = ui::UIKeyboardType::asciiCapable;
            autocapitalizationType = ui::UITextAutocapitalizationType::none;
            // "newPassword" lets the system suggest a fresh password, while "password" makes it
            // offer a saved one. Only sign-up and the new password of a change create one.
            textContentType = model.contentType == LoginContentType::signUpPassword ||
                                      model.contentType == LoginContentType::changePasswordNew
                                  ? "newPassword"
                                  : "password";
            break;
    }
    // These inputs must stay exactly as typed. Smart dashes, for example, could turn two hyphens
    // into one long dash and so change a password.
    if (password || model.contentType == LoginContentType::emailAddress) {
        spellCheckingType = ui::UITextSpellCheckingType::no;
        autocorrectionType = ui::UITextAutocorrectionType::no;
        smartDashesType = ui::UITextSmartDashesType::no;
        smartQuotesType = ui::UITextSmartQuotesType::no;
    }
    // No placeholder at all rather than an empty one (the phone and code fields have none).
    if (model.placeholder && !model.placeholder->empty())
        setAttributedPlaceholder(ui::NSAttributedString(
            *model.placeholder, {.font = Fonts::regular(17), .foregroundColor = Palette::muted()}));
    else
        setAttributedPlaceholder(std::nullopt);
    setText(model.text.value_or(""));
    if (password) {
        // The eye is set up after the text, so that updateEye() sees a prefilled value. The
        // explicit call is needed because setting text in code does not send editingChanged.
        setRightView(eyeButton());
        // The view stays installed even when the eye is transparent, so the text area keeps its
        // width when the first character appears.
        rightViewMode = ui::UITextFieldViewMode::always;
        updateEye();
    }
    setNeedsLayout();
}

// Creates the eye on first use and returns the same view afterwards, so configuring again adds no
// second gesture. It starts transparent, and updateEye() fades it in once there is text.
const std::shared_ptr<ui::UIImageView>& LoginTextField::eyeButton() {
    if (!eyeButton_) {
        eyeButton_ = ui::UIImageView::make();
        eyeButton_->contentMode = ui::UIViewContentMode::center;
        eyeButton_->setTintColor(Palette::accent());
        eyeButton_->setAlpha(0);
        eyeButton_->setFrame({{0, 0}, {height, height}});
        eyeButton_->isUserInteractionEnabled = true;
        std::weak_ptr<LoginTextField> weak = std::static_pointer_cast<LoginTextField>(shared_from_this());
        PressStateAnimatable::addHighlightGesture(
            eyeButton_,
            [weak](ui::UIGestureRecognizer&) {
                if (auto field = weak.lock()) field->togglePasswordSecurity();
            },
            eyePressScale, PressStateAnimatable::highlightDuration);
    }
    return eyeButton_;
}

void LoginTextField::togglePasswordSecurity() {
    setSecureTextEntry(!isSecureTextEntry());
    updateEye();
}

// Does nothing for fields that never got an eye, which lets the change event call it for every
// content type.
void LoginTextField::updateEye() {
    if (!eyeButton_) return;
    // The icon is drawn as a template so that it takes the accent tint set in eyeButton().
    if (auto image = ui::UIImage::named(isSecureTextEntry() ? "eye_icon" : "eye_off_icon"))
        eyeButton_->setImage(image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate));
    const ui::CGFloat alpha = text().empty() ? 0 : 1;
    // The eye is only ever given alpha 0 or 1 here, so an exact comparison works. It spares a new
    // animation on every keystroke after the first.
    if (eyeButton_->alpha() == alpha) return;
    std::weak_ptr<ui::UIImageView> eye = eyeButton_;
    ui::UIView::animate(eyeFade, [eye, alpha] {
        if (auto view = eye.lock()) view->setAlpha(alpha);
    });
}

// A square flush with the right edge, the same size as the frame set in eyeButton(), whose width
// textRect() subtracts.
ui::CGRect LoginTextField::rightViewRect(const ui::CGRect& bounds) const {
    return {{bounds.size.width - height, 0}, {height, height}};
}

// There is no neutral tint: an icon that is not active turns red. Without a left view nothing
// happens.
void LoginTextField::updateLeftViewTint(bool active) {
    if (auto icon = leftView()) icon->setTintColor(active ? Palette::accent() : Palette::red());
}

ui::CGRect LoginTextField::leftViewRect(const ui::CGRect& bounds) const {
    auto rect = ui::UITextField::leftViewRect(bounds);
    rect.origin.x += leftImagePadding;
    return rect;
}

// The gap between icon and text counts only when there is an icon. With one 16 points wide the
// text starts at leftImagePadding + 16 + textPadding, without one at leftImagePadding. On the
// right it stops at the eye, or keeps the same leftImagePadding as a margin.
ui::CGRect LoginTextField::textRect(const ui::CGRect& bounds) const {
    const auto icon = leftView();
    const ui::CGFloat iconWidth = icon ? icon->frame().size.width : 0;
    const ui::CGFloat left = leftImagePadding + iconWidth + (iconWidth > 0 ? textPadding : 0);
    const ui::CGFloat right = rightView() ? rightView()->frame().size.width : leftImagePadding;
    return {{bounds.origin.x + left, bounds.origin.y},
            {bounds.size.width - left - right, bounds.size.height}};
}

}  // namespace zova
