/*
 * Builds the nine sign-in forms once and swaps which of them are visible. Building stores each
 * form, hidden, in forms_ under its slot, and show() then moves the requested ones into the
 * vertical stack and hides the rest. The stack's arranged, unhidden children are the only record
 * of what is on screen, so lookup by type and focus movement both read it. Events travel from a
 * text field through the callbacks set in connect() to the output functions, carrying the content
 * type rather than the slot.
 */
#include "Presentation/UserStories/13.Login/Views/LoginFormsView.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/13.Login/Views/PhoneFormView.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {
namespace {

// How one slot's form presents itself: placeholder is a localisation key, not display text, and
// icon is an image name. Both point at string literals, so nothing has to be owned or freed.
struct SlotLook {
    const char* placeholder;
    const char* icon;
    ui::UIReturnKeyType returnKey;
};

SlotLook look(LoginFormSlot slot) {
    using Key = ui::UIReturnKeyType;
    // There is no default, so a compiler can warn when a new slot is not handled. newPassword
    // breaks out to the return after the switch, which also gives the function a result on every
    // path.
    switch (slot) {
        case LoginFormSlot::name:
            return {"login_forms_namePlaceholder", "icon_username", Key::next};
        case LoginFormSlot::email1:
        case LoginFormSlot::email2:
            return {"login_forms_emailPlaceholder", "icon_email", Key::next};
        case LoginFormSlot::logInPassword:
        case LoginFormSlot::signUpPassword:
            return {"login_forms_passwordPlaceholder", "icon_password", Key::done};
        case LoginFormSlot::currentPassword:
            return {"login_account_currentPassword", "icon_password", Key::done};
        case LoginFormSlot::phone1:
        case LoginFormSlot::phone2:
            return {"auth_phone_field_hint", "", Key::continueType};
        case LoginFormSlot::newPassword:
            break;
    }
    return {"login_forms_newPasswordPlaceholder", "icon_password", Key::done};
}

}  // namespace

LoginFormsView::LoginFormsView(Private)
    : stack_(ui::UIStackView::make(std::vector<std::shared_ptr<ui::UIView>>{})) {}

std::shared_ptr<LoginFormsView> LoginFormsView::make(LoginFormsInitialTexts texts) {
    // The build step needs shared_from_this() for the forms' callbacks, and that works only once a
    // shared_ptr owns the view. It therefore cannot move into the constructor.
    auto view = std::make_shared<LoginFormsView>(Private{});
    view->build(texts);
    return view;
}

void LoginFormsView::build(const LoginFormsInitialTexts& texts) {
    stack_->setAxis(ui::NSLayoutConstraintAxis::vertical);
    stack_->setSpacing(spacing);
    stack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(stack_);
    // Pinning all four edges lets the stack's content decide the height of this view.
    ui::NSLayoutConstraint::activate({
        stack_->topAnchor().constraintEqualTo(topAnchor()),
        stack_->bottomAnchor().constraintEqualTo(bottomAnchor()),
        stack_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        stack_->trailingAnchor().constraintEqualTo(trailingAnchor()),
    });
    // The forms are only stored here and not yet added to the stack; show() does that on first
    // use.
    for (auto slot :
         {LoginFormSlot::name, LoginFormSlot::email1, LoginFormSlot::email2, LoginFormSlot::logInPassword,
          LoginFormSlot::signUpPassword, LoginFormSlot::currentPassword, LoginFormSlot::newPassword}) {
        // Both e-mail forms start from the same account value. Password slots get nullopt, which
        // the field turns into an empty text, so a password is never prefilled.
        const auto text = slot == LoginFormSlot::name                                      ? texts.name
                          : slot == LoginFormSlot::email1 || slot == LoginFormSlot::email2 ? texts.email
                                                                                           : std::nullopt;
        forms_[slot] = makeForm(slot, text);
    }
    // Each phone slot gets its own form with its own copy of the number, so an edit in one does
    // not reach the other.
    for (auto slot : {LoginFormSlot::phone1, LoginFormSlot::phone2})
        forms_[slot] = makePhoneForm(texts.phone);
}

std::shared_ptr<LoginFormView> LoginFormsView::makePhoneForm(std::optional<std::string> text) {
    auto field = PhoneTextField::make();
    field->configure(std::move(text), ui::UIReturnKeyType::continueType);
    connect(*field);
    // Weak pointers break two ownership cycles: this view owns the form and its field, and the
    // field owns the callback. A strong pointer to the view, or to the field itself, inside that
    // callback would keep them alive forever.
    std::weak_ptr<LoginFormsView> weak = std::static_pointer_cast<LoginFormsView>(shared_from_this());
    std::weak_ptr<PhoneTextField> weakField = field;
    field->onFlagTapped = [weak, weakField] {
        auto self = weak.lock();
        auto tapped = weakField.lock();
        if (self && tapped && self->output.chooseCountry) self->output.chooseCountry(tapped);
    };
    // The field is moved away here, so connecting it and setting its callbacks has to come first.
    auto form = PhoneFormView::make(std::move(field));
    form->setHidden(true);
    return form;
}

// The same content type goes to the field and to the form. This pairing must hold, because field
// callbacks report only the type and shownForm() uses it to find the form again.
std::shared_ptr<LoginFormView> LoginFormsView::makeForm(LoginFormSlot slot, std::optional<std::string> text) {
    const auto type = contentType(slot);
    const auto slotLook = look(slot);
    auto field = LoginTextField::make();
    field->configure({std::move(text), localized(slotLook.placeholder), type, slotLook.returnKey});
    connect(*field);
    auto form = LoginFormView::make(type);
    form->configure(ui::UIImage::named(slotLook.icon), field);
    form->setHidden(true);
    return form;
}

// Routes the field's four events. The start of editing is handled here by refreshing the form,
// while the others go to output. output is read when an event fires, so the owner may fill it in
// after make(); functions left empty are skipped.
void LoginFormsView::connect(LoginTextField& field) {
    std::weak_ptr<LoginFormsView> weak = std::static_pointer_cast<LoginFormsView>(shared_from_this());
    field.onBegin = [weak](const std::string&, LoginContentType type) {
        if (auto self = weak.lock())
            if (auto form = self->shownForm(type)) form->refresh();
    };
    field.onChange = [weak](const std::string&, LoginContentType type) {
        if (auto self = weak.lock(); self && self->output.textChanged) self->output.textChanged(type);
    };
    field.onEnd = [weak](const std::string& text, LoginContentType type) {
        if (auto self = weak.lock(); self && self->output.editingEnded)
            self->output.editingEnded(type, text, false);
    };
    // The return key uses the same output as the end of editing, with true as the last argument.
    // If the owner then moves the focus, the field's own end event can bring a second report with
    // false.
    field.onReturnKey = [weak](const std::string& text, LoginContentType type) {
        if (auto self = weak.lock(); self && self->output.editingEnded)
            self->output.editingEnded(type, text, true);
    };
}

// Works by slot and not by type, so it also reaches a form that is hidden at the moment. Font and
// colour repeat those in LoginTextField::configure() and should change together with them.
void LoginFormsView::setPlaceholder(LoginFormSlot slot, const std::string& placeholder) {
    // The lookup inserts a null entry for a slot that has no form, hence the null check that
    // follows.
    const auto& form = forms_[slot];
    if (!form || !form->textField()) return;
    form->textField()->setAttributedPlaceholder(ui::NSAttributedString(
        placeholder, {.font = Fonts::regular(17), .foregroundColor = Palette::muted()}));
}

// Forms that stay keep their place; the others leave, and the new ones are added at the end.
void LoginFormsView::show(const std::vector<LoginFormSlot>& slots, double duration) {
    std::vector<std::shared_ptr<LoginFormView>> wanted;
    for (auto slot : slots) wanted.push_back(forms_[slot]);
    // shownForms() returns a snapshot, so hiding forms inside the loop does not disturb the
    // iteration.
    for (const auto& form : shownForms())
        if (std::find(wanted.begin(), wanted.end(), form) == wanted.end()) {
            // Focus is given up before hiding, so that an end-of-editing report caused by it can
            // still find the form among the shown ones.
            if (form->isEditing()) form->resignFirstResponder();
            form->setHidden(true);
        }
    for (const auto& form : wanted) {
        // A form already on screen is left alone, so the order of slots counts only among the
        // arriving forms. With email1 and logInPassword shown, a request for email1 and
        // signUpPassword keeps email1 first, hides logInPassword and appends signUpPassword.
        if (!form->isHidden() && form->superview()) continue;
        // A form hidden by an earlier call is still arranged at its old position. It is taken out
        // of the arranged list and out of the view hierarchy, two separate steps for a stack view,
        // so that adding it again puts it last.
        stack_->removeArrangedSubview(form);
        form->removeFromSuperview();
        stack_->addArrangedSubview(form);
        form->setAlpha(0);
        form->setHidden(false);
    }
    // Layout is settled before the animation starts, so the new forms fade in at their final
    // positions instead of sliding there.
    layoutIfNeeded();
    // The fade takes half of the given duration. The list is captured by value because the block
    // may outlive this call; forms that stayed already have alpha 1 and do not change.
    ui::UIView::animate(duration / 2, [wanted] {
        for (const auto& form : wanted) form->setAlpha(1);
    });
}

// Hidden forms remain arranged in the stack, so being arranged is not enough to count as shown.
// The result follows stack order, top to bottom.
std::vector<std::shared_ptr<LoginFormView>> LoginFormsView::shownForms() const {
    std::vector<std::shared_ptr<LoginFormView>> shown;
    for (const auto& view : stack_->arrangedSubviews())
        if (auto form = std::dynamic_pointer_cast<LoginFormView>(view); form && !form->isHidden())
            shown.push_back(form);
    return shown;
}

// Returns the first match from the top, or null when no form of that type is shown. Slots that
// share a type, such as two e-mail forms, can be told apart here only if they are not shown
// together.
std::shared_ptr<LoginFormView> LoginFormsView::shownForm(LoginContentType type) const {
    for (const auto& form : shownForms())
        if (form->type() == type) return form;
    return nullptr;
}

// Moves the focus one form down in stack order. With an e-mail and a password form shown, the
// first call goes from e-mail to password, and the next one ends editing because nothing follows.
void LoginFormsView::focusNextForm() {
    const auto shown = shownForms();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]->isEditing()) continue;
        if (i + 1 < shown.size()) {
            shown[i + 1]->becomeFirstResponder();
            return;
        }
        shown[i]->resignFirstResponder();
        break;
    }
    // Reached when the last form gave up focus or when none was editing; a successful move to the
    // next form has already returned.
    for (const auto& form : shown) form->setNeedsLayout();
}

bool LoginFormsView::hasFirstResponder() const {
    const auto shown = shownForms();
    return std::any_of(shown.begin(), shown.end(), [](const auto& form) { return form->isEditing(); });
}

}  // namespace zova
