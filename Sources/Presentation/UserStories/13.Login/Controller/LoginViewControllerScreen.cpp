/*
 * Draws a LoginScreenModel on the login views, reads and changes the shown forms, and closes the
 * screen. render() sets texts and constraint constants first and then animates, so the moves and
 * fades run together; its completion also releases the lock that switchLineTapped() takes. The
 * form methods look a form up by its content type and do nothing when it is not shown. Closing
 * sends willClose first, and didClose only once the dismissal has finished; inside the onboarding
 * it stops after willClose.
 */
#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/13.Login/Controller/LoginViewController.hpp"
#include "ui/CATransition.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

// Form types other than phone and code fall to the e-mail form, so a new LoginFormType would
// silently land there.
LoginContentType contentTypeOf(LoginFormType form) {
    return form == LoginFormType::phone  ? LoginContentType::phoneNumber
           : form == LoginFormType::code ? LoginContentType::verificationCode
                                         : LoginContentType::emailAddress;
}

}  // namespace

// --- drawing a state ------------------------------------------------------------------------

void LoginViewController::render(const LoginScreenModel& model, double formsDuration) {
    // Before the view is loaded there is nothing to draw on; the model is dropped here, not kept
    // for later.
    if (!isViewLoaded()) return;
    HeaderView::ConfigurationModel header;
    header.title = localized(model.headerTitle);
    if (model.headerSubtitle) header.subtitle = localized(*model.headerSubtitle);
    header.spacing = 12;
    header.forceWithoutNotchState = true;
    headerView_->configure(header);
    signInButton_->setTitle(model.buttonTitle ? localized(*model.buttonTitle) : std::string(), std::nullopt,
                            false);
    if (model.switchLine) goToView_->configure(accountAvailabilityText(*model.switchLine));
    if (model.namePlaceholder)
        formsView_->setPlaceholder(LoginFormSlot::name, localized(*model.namePlaceholder));
    if (model.emailPlaceholder)
        formsView_->setPlaceholder(LoginFormSlot::email1, localized(*model.emailPlaceholder));
    // A selector with fewer than two segments offers no choice, so it stays hidden even if the
    // model asks for it, and the forms take its room.
    const bool selectorShown = model.modeSelectorShown && modeSelector_->numberOfSegments() >= 2;
    modeSelector_->setHidden(!selectorShown);
    if (model.forms == std::vector{LoginFormSlot::phone1} && selectorShown)
        modeSelector_->setSelectedSegmentIndex(1);
    // Runs after the phone case above, so the first segment wins if a model should meet both
    // conditions.
    if (model.forgotPasswordShown) modeSelector_->setSelectedSegmentIndex(0);
    // The selector adds its height and a second gap. With a gap of 20 and a height of 40, for
    // example, the forms rest at 100 with the selector and at 20 without it.
    restingFormsTop_ = formsGap() + (selectorShown ? LoginModeSelector::height + formsGap() : 0);
    // The keyboard's shift is added on top, so a redraw while the forms are raised leaves them
    // raised. restingFormsTop_ stays free of the shift because it is the place they return to when
    // the keyboard goes.
    formsTop_->setConstant(restingFormsTop_ + formsShift_);
    // Without a password reset service the link would lead nowhere, so the model's wish alone does
    // not show it.
    const bool linkShown = model.forgotPasswordShown && dependencies_.passwordReset.service;
    forgotPasswordView_->setHidden(!linkShown);
    signInButtonTop_->setConstant(linkShown ? 18 : -10);
    // Must be read before show() changes the list. No shown forms means the first drawing, which
    // appears at once: both durations become 0.
    const bool immediately = formsView_->shownForms().empty();
    formsView_->show(model.forms, immediately ? 0 : formsDuration);
    std::weak_ptr<LoginViewController> weak = weakSelf();
    // The fades take half the time of the forms' change: 0.4 seconds for the forms gives 0.2 here.
    // The model is copied into the closure, so the caller's object may go away.
    ui::UIView::animate(
        immediately ? 0 : formsDuration / 2,
        [weak, model] {
            auto self = weak.lock();
            if (!self) return;
            self->providerRow_->setAlpha(model.providersShown ? 1 : 0);
            // The terms apply where an account is made or entered.
            self->termsAndPrivacyView_->setAlpha(model.providersShown || model.switchLineShown ? 1 : 0);
            self->orView_->setAlpha(model.providersShown ? 1 : 0);
            self->goToView_->setAlpha(model.switchLineShown ? 1 : 0);
            self->signOutButton_->setAlpha(model.signOutShown ? 1 : 0);
            // Sign-out takes precedence: when a model shows both buttons, the main one stays faded
            // out.
            self->signInButton_->setAlpha(model.mainButtonShown && !model.signOutShown ? 1 : 0);
            // Lays out inside the animation, so the constants set above glide to their new places
            // instead of jumping at the next layout pass.
            self->view()->layoutIfNeeded();
        },
        [weak](bool) {
            // The finished flag is ignored on purpose of the lock: an interrupted animation
            // releases it too.
            if (auto self = weak.lock()) self->stateChangeLocked_ = false;
        });
}

// One switch at a time: the lock holds until the new forms are in place.
void LoginViewController::switchLineTapped() {
    if (stateChangeLocked_ || !dependencies_.presenter) return;
    // Taken before the presenter is asked, as a redraw may come from within that call; locking
    // afterwards could undo a release that had already happened.
    stateChangeLocked_ = true;
    auto flip = ui::CATransition::make();
    flip->type = ui::CATransitionType::push;
    flip->subtype = ui::CATransitionSubtype::fromRight;
    flip->duration = switchFlip;
    containerView_->layer()->add(flip, "switch");
    dependencies_.presenter->switchSignInSignUp();
}

void LoginViewController::closeButtonTapped() {
    if (dependencies_.presenter) dependencies_.presenter->closeTapped(keyboardIsShown());
}

std::vector<std::pair<LoginContentType, std::string>> LoginViewController::shownForms() const {
    std::vector<std::pair<LoginContentType, std::string>> forms;
    // Before the forms view exists the list is empty, so callers need no check of their own.
    if (!formsView_) return forms;
    for (const auto& form : formsView_->shownForms()) forms.emplace_back(form->type(), form->text());
    return forms;
}

void LoginViewController::showFormState(LoginContentType type, const LoginFormState& state) {
    // A code state belongs to the code screen while that one is on top; otherwise it falls through
    // to a form of this screen, if one is shown.
    if (type == LoginContentType::verificationCode)
        if (auto code = verificationCodeScreen()) return code->updateCodeFormState(state);
    auto form = formsView_ ? formsView_->shownForm(type) : nullptr;
    // Only a changed error line moves the forms below it; an unchanged state (every key typed
    // sets one) costs no layout of the sheet.
    if (form && form->setState(state)) updateLayout(true);
}

void LoginViewController::activateForm(LoginContentType type) {
    if (auto form = formsView_ ? formsView_->shownForm(type) : nullptr) form->isActivated = true;
}

void LoginViewController::focusForm(std::optional<LoginContentType> type) {
    if (!formsView_) return;
    const auto shown = formsView_->shownForms();
    // Without a type the first shown form gets the focus. A form already editing is left alone,
    // and a type that is not shown changes nothing.
    for (const auto& form : shown)
        if (!type || form->type() == *type) {
            if (!form->isEditing()) form->becomeFirstResponder();
            return;
        }
}

void LoginViewController::clearForm(LoginContentType type) {
    auto form = formsView_ ? formsView_->shownForm(type) : nullptr;
    if (!form) return;
    if (form->textField()) {
        // The eye is updated by hand after the text is replaced, so it matches the now empty
        // field.
        form->textField()->setText({});
        form->textField()->updateEye();
    }
    // Taken back to the inactive state too, so the emptied form starts over like one not yet used.
    form->isActivated = false;
}

void LoginViewController::deactivateForm(LoginContentType type) {
    if (auto form = formsView_ ? formsView_->shownForm(type) : nullptr) form->isActivated = false;
}

// The reset screens come back here: an address they used goes into the e-mail form, and a
// changed password brings the user back to this screen with the forms' errors cleared.
void LoginViewController::forgotPasswordTapped() {
    auto navigation = navigationController();
    if (!dependencies_.presenter || !navigation) return;
    dependencies_.presenter->forgotPasswordTapped();
    // Read at the moment of the tap; when the e-mail form is not shown, for instance in phone
    // mode, the reset screen starts with an empty address.
    const auto email = formsView_->shownForm(LoginContentType::emailAddress);
    auto router = std::make_shared<ForgotPasswordRouter>();
    // The router outlives this call with the reset screens, so it holds the login screen weakly.
    router->output = [weak = weakSelf()](const ForgotPasswordRouter::OutputEvent& event) {
        if (auto self = weak.lock()) self->forgotPasswordAnswered(event);
    };
    navigation->pushViewController(ForgotPasswordViewController::make(email ? email->text() : std::string(),
                                                                      router, dependencies_.passwordReset),
                                   true);
}

void LoginViewController::forgotPasswordAnswered(const ForgotPasswordRouter::OutputEvent& event) {
    if (event.kind == ForgotPasswordRouter::OutputEvent::Kind::openedMail) {
        // Looked up by slot rather than among the shown forms, so the address is not tied to what
        // is on screen at that moment.
        if (auto form = formsView_->form(LoginFormSlot::email1); form && form->textField())
            form->textField()->setText(event.email);
        return;
    }
    // Only a request: settleOwedRestore() ends the editing later, and only when no keyboard
    // restore is owed, since a restore takes its place.
    shouldEndEditing_ = true;
    showActiveFormErrors();
    if (auto navigation = navigationController()) navigation->popToViewController(shared_from_this(), true);
}

void LoginViewController::setCloseButtonHidden(bool hidden) {
    closeHidden_ = hidden;
    if (hidden)
        navigationItem().setRightBarButtonItem(nullptr);
    else
        installCloseItem();
}

void LoginViewController::showWindowLoader() {
    if (dependencies_.showWindowLoader) dependencies_.showWindowLoader();
}

void LoginViewController::showError(const std::string& message) {
    if (dependencies_.showError) dependencies_.showError(message);
}

// --- the presenter's answers ----------------------------------------------------------------

bool LoginViewController::keyboardIsShown() const { return formsView_ && formsView_->hasFirstResponder(); }

void LoginViewController::endEditing(bool force) {
    // The check comes first because a screen whose view is not loaded has no editing to end.
    if (isViewLoaded()) view()->endEditing(force);
}

void LoginViewController::finishAuthentication(LoginAssemblyState, bool isNewUser) {
    close({LoginClosingReason::Kind::authSuccess, isNewUser});
}

// Unlike close(), this dismisses in the onboarding as well and does not end editing first.
void LoginViewController::finishAccountDeletion() {
    const LoginClosingReason reason{LoginClosingReason::Kind::accauntDeletion, false};
    send(LoginOutputEvent::Kind::willClose, reason);
    dismissThenSend(reason);
}

void LoginViewController::showCredentialInUse(const std::string& text) {
    // The loader goes before the message appears, so the error is not shown underneath it.
    if (dependencies_.hideWindowLoader) dependencies_.hideWindowLoader();
    showError(text);
}

void LoginViewController::updateLayout(bool animated) {
    if (!isViewLoaded()) return;
    std::weak_ptr<LoginViewController> weak = weakSelf();
    // Both cases take the same path; a duration of 0 applies the layout without visible movement.
    ui::UIView::animate(animated ? 0.3 : 0, [weak] {
        if (auto self = weak.lock()) self->view()->layoutIfNeeded();
    });
}

void LoginViewController::showFormError(const std::string& text, LoginFormType form) {
    showFormState(contentTypeOf(form), LoginFormState::invalid(text));
}

void LoginViewController::showActiveFormErrors() {
    if (!formsView_) return;
    for (const auto& form : formsView_->shownForms()) form->refresh();
}

void LoginViewController::focusField(LoginFormType form) { focusForm(contentTypeOf(form)); }

void LoginViewController::popToRoot(bool animated) {
    if (auto navigation = navigationController()) navigation->popToRootViewController(animated);
}

// --- closing --------------------------------------------------------------------------------

void LoginViewController::send(LoginOutputEvent::Kind kind, const LoginClosingReason& reason) {
    if (dependencies_.output) dependencies_.output({kind, reason});
}

void LoginViewController::dismissThenSend(const LoginClosingReason& reason) {
    std::weak_ptr<LoginViewController> weak = weakSelf();
    ui::UIView::animate(closeFade, [weak] {
        if (auto self = weak.lock()) self->headerView_->setAlpha(0);
    });
    // With the close item gone, a second tap cannot start another closing while the screen fades
    // and leaves.
    navigationItem().setRightBarButtonItem(nullptr);
    // Dismissing the navigation controller takes the whole stack along, reset or code screens
    // included; without one the screen dismisses itself.
    std::shared_ptr<ui::UIViewController> shown = navigationController();
    if (!shown) shown = shared_from_this();
    // The output may drop the module: keep the screen until its last event is out.
    auto keep = std::static_pointer_cast<LoginViewController>(shared_from_this());
    // The reason is captured by value, because the caller's reference may no longer be valid when
    // the dismissal completes.
    shown->dismiss(true, [keep, reason] { keep->send(LoginOutputEvent::Kind::didClose, reason); });
}

void LoginViewController::close(const LoginClosingReason& reason) {
    // Editing ends before the owner hears willClose, so the keyboard is already on its way out
    // when the owner reacts.
    endEditing(true);
    send(LoginOutputEvent::Kind::willClose, reason);
    // Inside the onboarding the flow takes the screen away itself.
    if (dependencies_.presenter && dependencies_.presenter->assemblyState == LoginAssemblyState::onboarding)
        return;
    dismissThenSend(reason);
}

}  // namespace zova
