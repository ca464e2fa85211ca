/*
 * Drives what the login screen shows. State switches go through update, which renders the model of
 * the new state and then stores it; the taps for log-in or sign-up and for e-mail or phone work
 * out the next state and hand it over there. Form events validate a text and pass the result to
 * show. Return on the last form runs the same submission as the main button.
 */
#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginPresenter.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

using Kind = LoginState::Kind;
using Change = LoginChangeType::Kind;

// Seconds before a change screen takes the focus by itself, unless a form is already being edited.
constexpr double changeFocusDelay = 0.15;
constexpr double facebookFocusDelay = 1.0;

// The cast is explicit because fractional seconds do not convert implicitly to a duration that
// counts in integers.
foundation::Duration seconds(double value) {
    return std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(value));
}

bool isLogIn(Kind kind) { return kind == Kind::logIn || kind == Kind::logInPhone; }
bool isSignUp(Kind kind) { return kind == Kind::signUp || kind == Kind::signUpPhone; }

}  // namespace

void LoginPresenter::viewDidLoad() {
    track("signup_shown", {{"from", from}, {"state", std::string(rawValue(assemblyState))}});
    update(state);
}

void LoginPresenter::update(const LoginState& next) {
    // The duration depends on both the old and the new state, so it is worked out before state is
    // overwritten below.
    const auto duration = formsAnimationDuration(state, next);
    if (auto shown = screen.lock()) shown->render(loginScreenModel(next), duration);
    state = next;
    // The rest is for change screens, which put the focus into a form on their own.
    if (next.kind != Kind::change || !next.change) return;
    const bool facebook = next.change->kind == Change::facebookEmptyEmail;
    if (facebook)
        if (auto shown = screen.lock()) shown->setCloseButtonHidden(true);
    std::weak_ptr<LoginPresenter> weak = weak_from_this();
    foundation::DispatchQueue::main()->asyncAfter(seconds(facebook ? facebookFocusDelay : changeFocusDelay),
                                                  [weak] {
                                                      auto self = weak.lock();
                                                      auto shown = self ? self->screen.lock() : nullptr;
                                                      // The user may have tapped into a form during the
                                                      // delay, and the focus then stays there. Presenter
                                                      // and screen may also be gone by now, which leaves
                                                      // shown null.
                                                      if (shown && !shown->formIsEditing())
                                                          shown->focusForm(std::nullopt);
                                                  });
}

void LoginPresenter::switchSignInSignUp() {
    if (isSignUp(state.kind)) {
        track("signup_to_signin");
        // Going back to log-in restores the mode picked earlier: after phone was chosen it returns
        // to logInPhone. With no pick yet it opens the e-mail log-in.
        return update({signInMode == LoginSignInMode::phone ? Kind::logInPhone : Kind::logIn, std::nullopt});
    }
    if (isLogIn(state.kind)) {
        track("signup_to_signup");
        // Sign-up opens with its e-mail forms, also when coming from the phone log-in.
        update({Kind::signUp, std::nullopt});
    }
}

// Index 1 means phone and any other index e-mail.
void LoginPresenter::selectSignInMode(std::size_t index) {
    const auto mode = index == 1 ? LoginSignInMode::phone : LoginSignInMode::email;
    const auto previous = signInMode.value_or(LoginSignInMode::email);
    const bool first = !signInMode.has_value();
    // The pick is stored before the checks below, so one made outside a log-in state still counts
    // when switchSignInSignUp returns to log-in.
    signInMode = mode;
    // The very first pick passes even if it equals the assumed e-mail mode. The comparison with
    // the current kind below then keeps a pick of e-mail on the e-mail log-in from rendering
    // again.
    if (!isLogIn(state.kind) || (!first && previous == mode)) return;
    const auto next = mode == LoginSignInMode::phone ? Kind::logInPhone : Kind::logIn;
    if (next != state.kind) update({next, std::nullopt});
}

void LoginPresenter::continueWithEmail() { update({Kind::signUp, std::nullopt}); }

void LoginPresenter::signOutTapped() {
    track("signup_signout");
    // Without a service, or with an anonymous user, there is no account to sign out of, so the
    // screen goes straight to sign-up.
    if (!auth || auth->isAnonymous()) return update({Kind::signUp, std::nullopt});
    auth->signOut();
}

void LoginPresenter::keyboardWillAppear() {
    auto shown = screen.lock();
    if (!shown) return;
    const bool change = state.kind == LoginState::Kind::change;
    shown->adjustForKeyboardAppearance(!change, !change);
}

void LoginPresenter::keyboardWillDisappear() {
    if (auto shown = screen.lock()) shown->adjustForKeyboardDisappearance();
}

void LoginPresenter::closeTapped(bool keyboardShown) {
    const auto shown = screen.lock();
    // A change screen ends editing and closes on the same tap; the other screens need a second tap
    // when the keyboard is up.
    if (state.kind == Kind::change) {
        if (auto login = view.lock()) login->endEditing(true);
    } else if (keyboardShown) {
        // The first tap only puts the keyboard away.
        if (auto login = view.lock()) login->endEditing(true);
        return;
    }
    track("signup_closed");
    if (!shown) return;
    // The first shown form of these three types is emptied before closing. On the e-mail sign-up,
    // name and address are passed over and the password is cleared.
    for (const auto& [type, text] : shown->shownForms()) {
        if (type != LoginContentType::logInPassword && type != LoginContentType::signUpPassword &&
            type != LoginContentType::changePasswordNew)
            continue;
        shown->clearForm(type);
        break;
    }
    shown->close({LoginClosingReason::Kind::justClosing, false});
}

void LoginPresenter::forgotPasswordTapped() {
    track("signup_recover_password");
    const auto shown = screen.lock();
    if (!shown) return;
    shown->clearForm(LoginContentType::logInPassword);
    shown->deactivateForm(LoginContentType::emailAddress);
}

// Typing puts the form back to its default state, so a verdict on the old text does not stay
// beside the new one. The next verdict comes when editing ends or the forms are submitted.
void LoginPresenter::formTextChanged(LoginContentType type) {
    const auto shown = screen.lock();
    if (!shown) return;
    shown->activateForm(type);
    shown->showFormState(type, {});
}

void LoginPresenter::formEditingEnded(LoginContentType type, const std::string& text, bool returnKey) {
    if (!formsValidator) return;
    show(formsValidator->validate(text, type), type);
    if (!returnKey) return;
    const auto shown = screen.lock();
    if (!shown) return;
    // Return moves to the next form; on the last one it puts the keyboard away and submits,
    // as the main button would.
    const auto forms = shown->shownForms();
    // On the e-mail log-in the password form is last, so Return there submits, while Return in the
    // address form just moves on.
    const bool lastForm = !forms.empty() && forms.back().first == type;
    shown->focusNextForm();
    // This validates all shown forms again, so an earlier invalid form still stops the submission
    // and takes the focus.
    if (lastForm) signInButtonTapped();
}

// While the login view presents another controller the form's state is left as it is, but the
// layout is still refreshed.
void LoginPresenter::show(const LoginFormState& formState, LoginContentType type) {
    const auto shown = screen.lock();
    const auto login = view.lock();
    if (!shown || !login) return;
    if (!login->presentsOtherController()) shown->showFormState(type, formState);
    login->updateLayout(true);
}

}  // namespace zova
