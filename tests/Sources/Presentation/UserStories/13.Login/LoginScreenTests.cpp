/*
 * Runs the login screen through its e-mail flows: logging in, signing up, refused checks, closing,
 * keyboard moves, the switch line, the password eye and the Return key. A typical test opens a
 * flow, sets the fake back end's answer, types and taps, then compares the request and event
 * journals with exact lists, so an extra or misplaced call fails as surely as a missing one.
 * Outcomes of a sign-in are given to the presenter by hand. Tests that loop over several flows
 * share one fixture, so they empty the journals and dismiss or rebuild the page between rounds.
 */
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "LoginScreenSupport.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginForms.hpp"
#include "ui/UIKeyboard.hpp"

namespace {

using namespace logintest;
using Type = LoginContentType;
using Strings = std::vector<std::string>;

// The answer a back end gives after a sign-in; isNewUser decides whether the closing event is
// journaled as "new" or "known".
cloud::AuthDataResult signedIn(bool isNewUser) {
    cloud::AuthDataResult result;
    result.additionalUserInfo = cloud::AdditionalUserInfo{"password", isNewUser, {}};
    return result;
}

// Keeps the order in which the controller lists its forms, so the comparisons check their sequence
// as well as their presence.
std::vector<Type> shownTypes(const LoginViewController& controller) {
    std::vector<Type> types;
    for (const auto& [type, text] : controller.shownForms()) types.push_back(type);
    return types;
}

// Gives an empty text for a form that is not shown as well as for a hidden error label, so an
// empty result alone does not prove that the form exists.
std::string errorText(const std::shared_ptr<LoginFormView>& form) {
    return form && !form->errorLabel()->isHidden() ? form->errorLabel()->text() : std::string();
}

TEST_F(LoginScreenFixture, LoggingInChecksTheAddressSignsInAndClosesWithTheOutcome) {
    open(LoginAssemblyState::welcome);
    EXPECT_EQ(shownTypes(*module.controller), (std::vector<Type>{Type::emailAddress, Type::logInPassword}));
    // The spaces around the address are part of the test: the requests below must carry it
    // trimmed.
    type(Type::emailAddress, " user@example.com ");
    type(Type::logInPassword, "secret1");
    tap(module.controller->signInButton());
    EXPECT_EQ(auth->calls, (Strings{"exists:user@example.com", "signIn:user@example.com/secret1"}));
    // The fake never answers signIn, so the loader is still up here; it goes away only with the
    // outcome handed over on the next line.
    EXPECT_EQ(outside, (Strings{"showLoader"}));
    module.presenter->didSignInWithType(signedIn(false), AuthType::emailLogIn);
    // No time has passed since the outcome, so these events come at once, the loader hidden before
    // the closing is announced. didClose has to wait for the dismissal, hence the settle below.
    EXPECT_EQ(outside, (Strings{"showLoader", "hideLoader", "willClose(authSuccess,known)"}));
    settle();
    EXPECT_EQ(outside.back(), "didClose(authSuccess,known)");
    EXPECT_FALSE(base->presentedViewController()) << "dismissed";
    auto tracked = metricstest::trackedEvents();
    // A fatal check, because the lines below index the first two events.
    ASSERT_GE(tracked.size(), 2u);
    EXPECT_EQ(tracked[0].name, "signup_shown");
    EXPECT_EQ(tracked[0].properties, (metricstest::Params{{"from", "onboarding"}, {"state", "welcome"}}));
    EXPECT_EQ(tracked[1].name, "signup_provider");
    EXPECT_EQ(tracked[1].properties, (metricstest::Params{{"provider", "email"}}));
}

TEST_F(LoginScreenFixture, SigningUpSendsTheNameWithTheNewAccount) {
    open(LoginAssemblyState::onboarding);
    EXPECT_EQ(shownTypes(*module.controller),
              (std::vector<Type>{Type::name, Type::emailAddress, Type::signUpPassword}));
    // Set before the tap, since the check is answered inside it. For a sign-up the good answer is
    // false: the address must not be taken yet.
    auth->exists = false;
    type(Type::name, "Ann Lee");
    type(Type::emailAddress, "ann@example.com");
    type(Type::signUpPassword, "secret1");
    tap(module.controller->signInButton());
    EXPECT_EQ(auth->calls, (Strings{"exists:ann@example.com", "signUp:Ann Lee/ann@example.com/secret1"}));
}

TEST_F(LoginScreenFixture, ARefusedRequestShowsItsErrorOnTheFormOrInTheOverlay) {
    struct Case {
        const char* name;
        LoginAssemblyState flow;
        std::expected<bool, AuthError> exists;
        Type form;  // where the message goes; `name` for the overlay
        std::string message;
    };
    const auto message = [](AuthError::Kind kind) { return AuthError{kind, {}, {}}.localizedMessage(); };
    // An error that belongs to no single form; it is expected in the overlay, with the text that
    // localizedMessage makes of it.
    const AuthError offline{AuthError::Kind::defaultError, "The network is unreachable.", {}};
    const std::vector<Case> cases = {
        {"unknown address", LoginAssemblyState::welcome, false, Type::emailAddress,
         message(AuthError::Kind::emailIsNotRegistered)},
        {"taken address", LoginAssemblyState::defaultFlow, true, Type::emailAddress,
         message(AuthError::Kind::emailAlreadyInUse)},
        {"offline", LoginAssemblyState::welcome, std::unexpected(offline), Type::name,
         offline.localizedMessage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves all the cases, so both journals are emptied before each; otherwise
        // front and at(1) would read events of the case before.
        outside.clear();
        auth->calls.clear();
        auth->exists = c.exists;
        open(c.flow);
        // The flows other than welcome here show a sign-up page, which has a name form and its own
        // password form.
        if (c.flow != LoginAssemblyState::welcome) type(Type::name, "Ann");
        type(Type::emailAddress, "ann@example.com");
        type(c.flow == LoginAssemblyState::welcome ? Type::logInPassword : Type::signUpPassword, "secret1");
        tap(module.controller->signInButton());
        EXPECT_EQ(auth->calls, (Strings{"exists:ann@example.com"})) << "no sign-in after a refused check";
        // The loader must be taken down on a refusal too. For the offline case the journal then
        // reads showLoader, hideLoader, error.
        EXPECT_EQ(outside.front(), "showLoader");
        EXPECT_EQ(outside.at(1), "hideLoader");
        if (c.form == Type::name) {
            EXPECT_EQ(outside.back(), "error:" + c.message);
        } else {
            EXPECT_EQ(errorText(form(c.form)), c.message);
            EXPECT_TRUE(form(c.form)->isEditing()) << "focused";
        }
        // Takes the page down so that the next case can present its own from base.
        base->dismiss(false);
        settle();
    }
}

// Counts the layout passes that reach it: a form's container.
struct CountingContainer : ui::UIView {
    int layouts = 0;
    void layoutSubviews() override {
        ++layouts;
        // The base class still does its own layout work; the count is only added to it.
        ui::UIView::layoutSubviews();
    }
};

// Typing sets the form's state on every key; a state that leaves the error line as it was must
// lay nothing out (each layout of the sheet cost a frame per key), a changed one lays out again.
TEST_F(LoginScreenFixture, AFormsUnchangedStateLaysNothingOut) {
    auto container = std::make_shared<CountingContainer>();
    container->setFrame({{0, 0}, {320, 200}});
    window->addSubview(container);
    auto form = LoginFormView::make(LoginContentType::emailAddress);
    // The form is built by hand, without the login module, so nothing but its own state can ask
    // for a layout.
    form->configure(std::nullopt, LoginTextField::make());
    form->setFrame({{0, 0}, {320, LoginFormView::boxHeight}});
    container->addSubview(form);
    form->isActivated = true;
    // Uses up the layout that adding the views asked for; without it the first step would count a
    // pass that its state did not cause.
    window->layoutIfNeeded();
    const auto invalid = LoginFormState::invalid("Wrong address");
    struct Step {
        LoginFormState state;
        bool laysOut;
    };
    // The steps run in order on one form, so each is judged against the state left by the one
    // before. The first "Wrong address" lays out and its repeat does not; "Other" does, as the
    // text differs; clearing it does. Going from the empty state to valid changes the kind but
    // shows no error either way, so nothing is laid out.
    for (const auto& [state, laysOut] : std::vector<Step>{{{}, false},
                                                          {{}, false},
                                                          {invalid, true},
                                                          {invalid, false},
                                                          {LoginFormState::invalid("Other"), true},
                                                          {{}, true},
                                                          {{LoginFormState::Kind::valid, {}}, false}}) {
        // Compared with before rather than a fixed number, because one change may take more than
        // one pass.
        const int before = container->layouts;
        // setState itself tells whether the error line changed, and the layout count below must
        // agree with that answer.
        EXPECT_EQ(form->setState(state), laysOut) << state.text;
        window->layoutIfNeeded();
        EXPECT_EQ(container->layouts > before, laysOut) << int(state.kind) << " " << state.text;
    }
}

// A key that clears an error gives the forms below it their room back.
TEST_F(LoginScreenFixture, TypingIntoAFormWithAnErrorClearsItAndShrinksTheForm) {
    open(LoginAssemblyState::onboarding);
    // With nothing filled in, the button makes the forms show their errors, which is the quickest
    // way to a form with an error line.
    tap(module.controller->signInButton());
    auto email = form(Type::emailAddress);
    ASSERT_NE(errorText(email), "");
    // Kept as a number so that the shrinking can still be checked after the form has changed its
    // height.
    const auto withError = email->frame().size.height;
    // The failed attempt may have focused this form already, so focus is asked for only when it is
    // missing.
    if (!email->isEditing()) {
        ASSERT_TRUE(email->becomeFirstResponder());
    }
    settle(0.5);
    ASSERT_NE(errorText(email), "") << "focus alone keeps the error";
    email->textField()->insertText("a");
    settle();
    EXPECT_EQ(errorText(email), "");
    // Back to exactly the height of a form without an error, not merely smaller than before.
    EXPECT_EQ(email->frame().size.height, LoginFormView::boxHeight);
    EXPECT_LT(email->frame().size.height, withError);
}

TEST_F(LoginScreenFixture, InvalidFormsStopTheRequestAndAWrongPasswordMarksThePasswordForm) {
    open(LoginAssemblyState::welcome);
    tap(module.controller->signInButton());
    // Both forms are checked before anything is sent, so not even the existence check goes out.
    EXPECT_TRUE(auth->calls.empty());
    EXPECT_EQ(errorText(form(Type::emailAddress)), localized("login_popUps_emailPop"));
    EXPECT_EQ(errorText(form(Type::logInPassword)), localized("login_popUps_passwordPop"));
    EXPECT_TRUE(form(Type::emailAddress)->isEditing()) << "the first invalid form takes the focus";
    type(Type::emailAddress, "user@example.com");
    EXPECT_EQ(errorText(form(Type::emailAddress)), "") << "typing clears the error";
    type(Type::logInPassword, "secret1");
    tap(module.controller->signInButton());
    // Plays the back end's refusal of the password. A true result means that the login screen
    // shows the error itself, on the password form.
    EXPECT_TRUE(
        module.presenter->shouldHandle(AuthError{AuthError::Kind::wrongPassword, "x", {}}, std::nullopt));
    settle();
    EXPECT_EQ(errorText(form(Type::logInPassword)), localized("auth_password_error_wrong_password"));
}

TEST_F(LoginScreenFixture, ClosingFirstPutsTheKeyboardAwayThenClosesAsTheFlowWants) {
    for (auto flow : {LoginAssemblyState::welcome, LoginAssemblyState::onboarding}) {
        const bool onboarding = flow == LoginAssemblyState::onboarding;
        SCOPED_TRACE(onboarding ? "onboarding" : "welcome");
        outside.clear();
        open(flow);
        const auto password = onboarding ? Type::signUpPassword : Type::logInPassword;
        form(password)->textField()->insertText("secret1");
        // The field has to hold the focus before the first tap, which is then spent on ending the
        // edit instead of closing.
        ASSERT_TRUE(form(password)->becomeFirstResponder());
        module.controller->closeButtonTapped();
        EXPECT_TRUE(outside.empty()) << "the first tap only hides the keyboard";
        EXPECT_FALSE(form(password)->isEditing());
        module.controller->closeButtonTapped();
        settle();
        // After the welcome flow the form may be gone with its page; a missing form counts as
        // cleared.
        EXPECT_EQ(form(password) ? form(password)->text() : "", "") << "the typed password is cleared";
        if (onboarding) {
            // With no didClose the page is still presented, so the test dismisses it to leave base
            // free.
            EXPECT_EQ(outside, (Strings{"willClose(justClosing)"})) << "the flow removes the page itself";
            EXPECT_TRUE(base->presentedViewController());
            base->dismiss(false);
            settle();
        } else {
            EXPECT_EQ(outside, (Strings{"willClose(justClosing)", "didClose(justClosing)"}));
            EXPECT_FALSE(base->presentedViewController());
        }
        EXPECT_EQ(metricstest::trackedEvents().back().name, "signup_closed");
    }
}

// A keyboard over the screen: outside a change the header goes and the forms and main button are
// centred above it, the footer and the links fade; a change keeps everything where it is. The
// desktop reports no keyboard over the window, so there nothing moves.
TEST_F(LoginScreenFixture, AKeyboardOverTheScreenMovesTheFormsAboveItOnlyWhereOneIsReported) {
    struct Case {
        LoginAssemblyState flow;
        bool keyboardCovers;
        bool moves;
    };
    // changeName has the keyboard over it and must still keep its place. The last case repeats the
    // first flow with the keyboard not covering, so that the setting alone makes the difference.
    const Case cases[] = {
        {LoginAssemblyState::defaultFlow, true, true},
        {LoginAssemblyState::welcome, true, true},
        {LoginAssemblyState::changeName, true, false},
        {LoginAssemblyState::defaultFlow, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.flow)) +
                     (c.keyboardCovers ? " with a phone keyboard" : " on a desktop"));
        // A setting of the keyboard class and not of this fixture, so it outlives the page; it is
        // put back to false after the loop.
        ui::UIKeyboard::setCoversScreen(c.keyboardCovers);
        open(c.flow);
        const auto& login = module.controller;
        // Copies taken before the focus, so they keep the resting places to compare with when the
        // keyboard has gone.
        const auto headerAtRest = login->headerView()->frame();
        const auto formsAtRest = login->formsView()->frame();
        // No form is named, so the controller picks which one to focus; the test relies only on
        // some form being edited.
        login->focusForm(std::nullopt);
        settle();
        ASSERT_TRUE(login->formIsEditing());
        EXPECT_EQ(login->keyboardCoversForms(), c.keyboardCovers);
        if (c.moves) {
            const auto keyboard = ui::UIKeyboard::frameIn(*window);
            // The reported height counts only when it is above the default, so a low or missing
            // report still leaves the default room.
            EXPECT_EQ(login->keyboardHeight(),
                      std::max(keyboard.height(), LoginViewController::defaultKeyboardHeight));
            EXPECT_EQ(login->headerView()->alpha(), 0) << "the header went out of view";
            // Each field that takes the focus announces the keyboard again: nothing moves further.
            login->focusNextForm();
            settle();
            const auto top = login->formsView()->frame().minY();
            const auto bottom = login->signInButton()->frame().maxY();
            const auto safeTop = login->view()->safeAreaInsets().top;
            // The y at which the keyboard begins. With a view 800 high and a keyboard of 300 it is
            // 500; below a safe top of 50, forms starting at 150 and a button ending at 400 leave
            // 100 on both sides, which counts as centred.
            const auto above = login->view()->bounds().height() - login->keyboardHeight();
            EXPECT_NEAR(top - safeTop, above - bottom, 1) << "centred between the top and the keyboard";
            EXPECT_EQ(login->termsAndPrivacyView()->alpha(), 0);
            EXPECT_EQ(login->goToView()->alpha(), 0);
        } else {
            EXPECT_EQ(login->headerView()->alpha(), 1);
            // Compared with a small tolerance, as frames are floating-point values that a new
            // layout may compute slightly differently.
            EXPECT_NEAR(login->formsView()->frame().minY(), formsAtRest.minY(), 0.01);
        }
        // Ending the edit must undo every move, so the header and the forms are compared with the
        // frames saved at the start.
        login->endEditing(true);
        settle();
        EXPECT_FALSE(login->keyboardCoversForms());
        EXPECT_EQ(login->headerView()->alpha(), 1) << "back where it rests";
        EXPECT_NEAR(login->headerView()->frame().maxY(), headerAtRest.maxY(), 0.01);
        EXPECT_NEAR(login->formsView()->frame().minY(), formsAtRest.minY(), 0.01);
        base->dismiss(false);
        settle();
    }
    ui::UIKeyboard::setCoversScreen(false);
}

TEST_F(LoginScreenFixture, TheSwitchLineFlipsBetweenLogInAndSignUpOnceAtATime) {
    open(LoginAssemblyState::welcome);
    EXPECT_EQ(module.controller->providerRow()->alpha(), 1);
    module.controller->switchLineTapped();
    // Tapped again with no time in between, while the first switch is still under way. Had both
    // switches run, the screen would be back at log-in.
    module.controller->switchLineTapped();
    settle();
    EXPECT_EQ(module.presenter->state.kind, LoginState::Kind::signUp)
        << "the second tap waited for the first";
    EXPECT_EQ(shownTypes(*module.controller),
              (std::vector<Type>{Type::name, Type::emailAddress, Type::signUpPassword}));
    EXPECT_EQ(module.controller->providerRow()->alpha(), 0);
    // A real touch after the switch has settled, which shows that the line works again and leads
    // back to log-in.
    tap(module.controller->goToView());
    EXPECT_EQ(module.presenter->state.kind, LoginState::Kind::logIn);
    Strings names;
    for (const auto& event : metricstest::trackedEvents()) names.push_back(event.name);
    // The two quick taps left a single signup_to_signup; the signup_to_signin comes from the later
    // touch.
    EXPECT_EQ(names, (Strings{"signup_shown", "signup_to_signup", "signup_to_signin"}));
    tap(module.controller->googleButton());
    tap(module.controller->appleButton());
    EXPECT_EQ(auth->calls, (Strings{"google", "apple"}));
}

TEST_F(LoginScreenFixture, AnUnchangedNameClosesWithoutARequestAndAnAnonymousSignOutShowsSignUp) {
    // "Ann" is given as the current name to compare with, not as text to show: the form starts
    // empty, as the next check says.
    open(LoginAssemblyState::changeName, "Ann");
    settle();
    EXPECT_EQ(form(Type::name)->text(), "") << "no account in this test";
    type(Type::name, "Ann");
    // The entry equals the current name, so there is nothing to save and the button only closes
    // the page.
    tap(module.controller->signInButton());
    EXPECT_TRUE(auth->calls.empty());
    EXPECT_EQ(outside.front(), "willClose(justClosing)");
    // Puts the presenter straight into the log-out state, without going through the screen.
    module.presenter->update({LoginState::Kind::logOut, std::nullopt});
    // The fake is anonymous by default, so the presenter moves to sign-up and never calls signOut.
    module.presenter->signOutTapped();
    EXPECT_EQ(module.presenter->state.kind, LoginState::Kind::signUp);
    EXPECT_TRUE(auth->calls.empty()) << "an anonymous account has nothing to sign out of";
}

TEST_F(LoginScreenFixture, ThePasswordEyeShowsWithTextAndRevealsIt) {
    open(LoginAssemblyState::welcome);
    const auto field = form(Type::logInPassword)->textField();
    const auto& eye = field->eyeButton();
    EXPECT_EQ(eye->alpha(), 0) << "nothing to show yet";
    EXPECT_FALSE(form(Type::emailAddress)->textField()->rightView()) << "only password fields have one";
    type(Type::logInPassword, "secret1");
    EXPECT_EQ(eye->alpha(), 1);
    EXPECT_TRUE(field->isSecureTextEntry());
    // One bullet for each character: "secret1" has seven, so seven bullets are drawn while the
    // text itself stays as typed.
    EXPECT_EQ(field->displayedText(), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
    tap(eye);
    EXPECT_FALSE(field->isSecureTextEntry());
    EXPECT_EQ(field->text(), "secret1") << "the text itself is unchanged";
    savePNG("login-password-eye.png");
    // Clearing from code is no key press, so this checks that the eye follows the text however it
    // changes.
    module.controller->clearForm(Type::logInPassword);
    settle();
    EXPECT_EQ(eye->alpha(), 0) << "cleared in code: the eye goes too";
}

// Return on a form moves to the next one; on the last form it submits as the main button does.
TEST_F(LoginScreenFixture, ReturnMovesToTheNextFormAndSubmitsFromTheLast) {
    struct Case {
        LoginAssemblyState flow;
        bool exists;
        std::vector<std::pair<Type, std::string>> forms;
        Strings request;
    };
    const std::vector<Case> cases = {
        {LoginAssemblyState::welcome,
         true,
         {{Type::emailAddress, "user@example.com"}, {Type::logInPassword, "secret1"}},
         {"exists:user@example.com", "signIn:user@example.com/secret1"}},
        {LoginAssemblyState::onboarding,
         false,
         {{Type::name, "Ann"}, {Type::emailAddress, "ann@example.com"}, {Type::signUpPassword, "secret1"}},
         {"exists:ann@example.com", "signUp:Ann/ann@example.com/secret1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.flow));
        open(c.flow);
        // The rebuild at the end of each round keeps the same fake back end, so its journal has to
        // be emptied here.
        auth->calls.clear();
        auth->exists = c.exists;
        // The only focus the test gives by hand; from here on Return has to move it, which the
        // ASSERT in the loop checks for each form.
        ASSERT_TRUE(form(c.forms.front().first)->becomeFirstResponder());
        for (std::size_t i = 0; i < c.forms.size(); ++i) {
            const auto& [type, text] = c.forms[i];
            ASSERT_TRUE(form(type)->isEditing()) << "Return moved the focus here";
            // Sent to the keyboard and not to the form, so the text lands in whichever field has
            // the focus; a wrong move would put it in the wrong place.
            ui::UIKeyboard::sendText(text);
            const bool last = i + 1 == c.forms.size();
            if (last) {
                EXPECT_TRUE(auth->calls.empty()) << "nothing is sent before the last Return";
            }
            EXPECT_TRUE(ui::UIKeyboard::sendKey(ui::UIKey::returnKey));
            settle(0.5);
        }
        EXPECT_EQ(auth->calls, c.request);
        EXPECT_FALSE(module.controller->formsView()->hasFirstResponder()) << "the keyboard is put away";
        // Gives the next flow a new application, window and base. After the last round this leaves
        // a set-up fixture behind, which the framework's own TearDown then takes down.
        TearDown();
        SetUp();
    }
}

// The pages the onboarding shows, for a look: log-in and sign-up, and a refused address.
void renderPages(LoginScreenFixture& fixture, const std::string& language) {
    fixture.open(LoginAssemblyState::onboarding);
    fixture.savePNG("login-signup-" + language + ".png");
    fixture.module.controller->switchLineTapped();
    fixture.settle();
    fixture.savePNG("login-login-" + language + ".png");
    fixture.auth->exists = false;
    // The password is left empty, so the picture is not limited to the address form's own error.
    fixture.type(Type::emailAddress, "ann@example");
    fixture.tap(fixture.module.controller->signInButton());
    fixture.savePNG("login-errors-" + language + ".png");
}

TEST_F(LoginScreenFixture, RendersItsPagesInEnglish) { renderPages(*this, "en"); }

TEST_F(LoginScreenFixture, RendersItsPagesInJapanese) {
    // Set before renderPages, because open reads the current language for the module's
    // dependencies.
    AppConfiguration::setLanguage(Language::japanese);
    renderPages(*this, "ja");
}

}  // namespace
