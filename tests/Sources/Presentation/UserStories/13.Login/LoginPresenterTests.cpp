/*
 * Tests the presenter that turns authentication results into screen calls, tracked events, a
 * stored setting and callbacks. One fake plays both the view and the forms validator and writes
 * each command to a single list, so that order across the two roles can be checked. What goes
 * outside the screen lands in a second list, outside. Some form rebuilds are deferred, and tests
 * run the time queue until idle before looking for them. Events pile up during a test, and
 * forgetEvents marks where the next comparison starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "MetricsTestSupport.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginPresenter.hpp"

namespace {

using namespace zova;
using Kind = AuthError::Kind;

// The login screen, its forms view, its code router and the validator, as one journal.
struct FakeLoginView : ILoginView, ILoginFormsValidator {
    // Commands are recorded here in the order they arrive; the questions about keyboard and
    // presentation are answered from the flags below and leave no entry.
    std::vector<std::string> calls;
    bool keyboard = false;
    bool presenting = false;
    std::optional<PhoneCodeWaiting> codeWaiting;

    bool keyboardIsShown() const override { return keyboard; }
    void endEditing(bool force) override { calls.push_back(force ? "endEditing(force)" : "endEditing"); }
    void setShouldEndEditing(bool value) override {
        calls.push_back(value ? "shouldEndEditing" : "!shouldEndEditing");
    }
    bool presentsOtherController() const override { return presenting; }
    void finishAuthentication(LoginAssemblyState flow, bool isNewUser) override {
        // The flow is written as its enum number; the welcome flow set by the fixture appears as
        // 5.
        calls.push_back("finish(" + std::to_string(int(flow)) + (isNewUser ? ",new)" : ",known)"));
    }
    void finishAccountDeletion() override { calls.push_back("finishDeletion"); }
    void stopCodeBlocking(Kind kind) override {
        // Only an expired code gets its own text; all other kinds look alike in the list.
        calls.push_back(kind == Kind::verificationCodeExpired ? "stopCodeBlocking(expired)"
                                                              : "stopCodeBlocking");
    }
    void showCredentialInUse(const std::string& text) override { calls.push_back("credentialInUse:" + text); }
    void updateLayout(bool animated) override {
        calls.push_back(animated ? "updateLayout(animated)" : "updateLayout");
    }
    void showFormError(const std::string& text, LoginFormType form) override {
        // The form appears as its enum number: 1 in the e-mail failures and 2 in the phone
        // failures below.
        calls.push_back("formError" + std::to_string(int(form)) + ":" + text);
    }
    void showActiveFormErrors() override { calls.push_back("activeFormErrors"); }
    void focusField(LoginFormType form) override { calls.push_back("focus" + std::to_string(int(form))); }
    void popToRoot(bool animated) override {
        calls.push_back(animated ? "popToRoot(animated)" : "popToRoot");
    }
    void setCodeWaiting(std::optional<PhoneCodeWaiting> waiting) override {
        codeWaiting = std::move(waiting);
        // Reads the member and not the parameter, which has just been moved from.
        calls.push_back(codeWaiting ? "codeWaiting" : "noCodeWaiting");
    }
    void unblockVerificationCode() override { calls.push_back("unblockCode"); }
    void closeCodeScreen() override { calls.push_back("closeCode"); }
    void markWrongPassword(const std::string& text) override { calls.push_back("wrongPassword:" + text); }
    void showCodeError(const std::string& text) override { calls.push_back("codeError:" + text); }
};

struct LoginFixture : metricstest::MetricsFixture {
    // The fixture holds the owning pointer. The presenter's two references do not keep the fake
    // alive, which the test without a screen depends on.
    std::shared_ptr<FakeLoginView> screen = std::make_shared<FakeLoginView>();
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<LoginPresenter> presenter;
    std::vector<std::string> outside;  // window loader, anonymous sign-ins, form rebuilds, debug lines

    void SetUp() override {
        MetricsFixture::SetUp();
        make();
        // Cleared so that a test finding the flag set knows the presenter wrote it.
        settings->set(std::nullopt, UserSettingsKey::userSignedInAtLeastOnce);
        presenter = LoginPresenter::make({
            .metrics = manager,
            .userSettings = settings,
            .hideWindowLoader = [this] { outside.push_back("hideLoader"); },
            .signInAnonymously = [this] { outside.push_back("signInAnonymously"); },
            .updateForms =
                [this](const LoginState& state, bool) {
                    outside.push_back("updateForms(" + std::to_string(int(state.kind)) + ")");
                },
            .debugLine = [this](const std::string& line) { outside.push_back(line); },
        });
        // The same object is set for both roles, so view calls and validator calls end up in one
        // ordered list.
        presenter->view = screen;
        presenter->loginFormsValidator = screen;
        presenter->assemblyState = LoginAssemblyState::welcome;
    }
    // Number of tracked events to skip, not a copy of them.
    std::size_t seen = 0;
    // Events since the last `forgetEvents()`.
    std::vector<metricstest::TrackedEvent> newEvents() const {
        auto all = metricstest::trackedEvents();
        // The start is capped at the list's size: if the list were ever shorter than the mark, the
        // range would be empty instead of beginning past the end.
        return {all.begin() + std::ptrdiff_t(std::min(seen, all.size())), all.end()};
    }
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const auto& event : newEvents()) names.push_back(event.name);
        return names;
    }
    void forgetEvents() { seen = metricstest::trackedEvents().size(); }
};

// An empty argument leaves the extra user information out altogether, which differs from a user
// reported as known.
cloud::AuthDataResult resultWith(std::optional<bool> isNewUser) {
    cloud::AuthDataResult result;
    if (isNewUser) result.additionalUserInfo = cloud::AdditionalUserInfo{"password", *isNewUser, {}};
    return result;
}

TEST_F(LoginFixture, ASignInLogsItsProviderRemembersTheUserAndFinishes) {
    struct Case {
        AuthType type;
        std::optional<bool> isNewUser;
        const char* provider;
        const char* finish;
    };
    // The Apple row has no user information and is expected to finish as a new user. The sign-up
    // or log-in type does not appear in the event, so both e-mail rows log the same provider.
    for (const Case c : {Case{AuthType::emailSignUp, true, "email", "finish(5,new)"},
                         Case{AuthType::emailLogIn, false, "email", "finish(5,known)"},
                         Case{AuthType::phoneSignUp, true, "phone", "finish(5,new)"},
                         Case{AuthType::phoneLogIn, false, "phone", "finish(5,known)"},
                         Case{AuthType::facebook, false, "facebook", "finish(5,known)"},
                         Case{AuthType::google, false, "google", "finish(5,known)"},
                         Case{AuthType::apple, std::nullopt, "apple", "finish(5,new)"}}) {
        SCOPED_TRACE(c.provider);
        forgetEvents();
        // The presenter is shared by all rows, so the flag has to be cleared or the first row
        // would satisfy the check for the rest.
        settings->set(std::nullopt, UserSettingsKey::userSignedInAtLeastOnce);
        screen->calls.clear();
        outside.clear();
        // With the keyboard up, a forced end of editing must come before the finish call.
        screen->keyboard = true;
        presenter->didSignInWithType(resultWith(c.isNewUser), c.type);
        const auto tracked = newEvents();
        ASSERT_EQ(tracked.size(), 1u);
        EXPECT_EQ(tracked[0].name, "signup_completed");
        EXPECT_EQ(tracked[0].properties, (metricstest::Params{{"provider", c.provider}}));
        EXPECT_TRUE(settings->userSignedInAtLeastOnce());
        EXPECT_EQ(screen->calls, (std::vector<std::string>{"endEditing(force)", c.finish}));
        // The expected debug line is derived from the finish text, so the two can never disagree
        // about whether the user is new.
        const std::string line = std::string("Auth success! isNewUser = ") +
                                 (std::string(c.finish).ends_with("new)") ? "true" : "false");
        EXPECT_EQ(outside, (std::vector<std::string>{line, "hideLoader"}));
    }
}

TEST_F(LoginFixture, AnAnonymousSignInEndsASignOutInsteadOfASignIn) {
    // The remembered mode decides which form follows the sign-out; phone leads to the phone log-in
    // state.
    presenter->signInMode = LoginSignInMode::phone;
    presenter->didSignInWithType(resultWith(true), AuthType::anonymous);
    EXPECT_EQ(events(), (std::vector<std::string>{"signup_signout_completed"}));
    EXPECT_FALSE(settings->userSignedInAtLeastOnce());
    // Checked before the queue runs, which proves that the form rebuild is deferred and the loader
    // is hidden at once.
    EXPECT_EQ(outside, (std::vector<std::string>{"hideLoader"}));
    time.runUntilIdle();
    EXPECT_EQ(outside, (std::vector<std::string>{"hideLoader", "updateForms(4)"})) << "logInPhone, next turn";
    EXPECT_EQ(presenter->state.kind, LoginState::Kind::logInPhone);
}

TEST_F(LoginFixture, WithoutTheScreenOnlyTheEventsAndTheSettingAreWritten) {
    // Drops the last owner of the fake, leaving the presenter without a view or validator.
    screen.reset();
    presenter->didSignInWithType(resultWith(false), AuthType::google);
    EXPECT_EQ(events(), (std::vector<std::string>{"signup_completed"}));
    EXPECT_TRUE(settings->userSignedInAtLeastOnce());
    EXPECT_EQ(outside, (std::vector<std::string>{"Auth success! isNewUser = false"}))
        << "no loader, no finish";
    // With a screen this same error is handled; without one there is nowhere to show it, so the
    // answer is false.
    EXPECT_FALSE(presenter->shouldHandle(AuthError{Kind::wrongPassword, "w", {}}, std::nullopt));
    presenter->didFinish(AccountChange{AccountChange::Kind::deleteAccount, std::nullopt, ""});
    // Events were not forgotten in between, so the list still begins with the sign-in.
    EXPECT_EQ(events(), (std::vector<std::string>{"signup_completed", "signup_delete_completed"}));
}

TEST_F(LoginFixture, EachFailureShowsItsErrorAndAnswersWhetherItWasHandled) {
    // Builds the same error for the input and for the expected text, which keeps the comparison
    // free of fixed wording.
    const auto email = [](const char* text) { return AuthError{Kind::emailAlreadyInUse, text, {}}; };
    struct Case {
        AuthError error;
        bool presenting;
        bool handled;
        std::vector<std::string> calls;
        std::vector<std::string> events;
    };
    // Each row starts by stopping the code block, whatever the error. True goes with the errors
    // the screen answers in place; a blocked account does change the screen and log an event, but
    // still returns false. For an address or phone problem, a screen already presenting something
    // skips the error text and still gets the layout update and the focus, as the two rows for an
    // address in use show.
    const std::vector<Case> cases = {
        {{Kind::wrongPassword, "x", {}},
         false,
         true,
         {"stopCodeBlocking", "wrongPassword:" + localized("auth_password_error_wrong_password")},
         {}},
        {{Kind::invalidVerificationCode, "x", {}},
         false,
         true,
         {"stopCodeBlocking", "codeError:" + localized("auth_phone_code_error_wrong_code")},
         {}},
        {{Kind::verificationCodeExpired, "Expired", {}}, false, false, {"stopCodeBlocking(expired)"}, {}},
        {{Kind::blockingCloudFunction, "Blocked", {}},
         false,
         false,
         {"stopCodeBlocking", "shouldEndEditing", "activeFormErrors", "popToRoot(animated)"},
         {"signup_auth_blocked"}},
        {{Kind::credentialAlreadyInUse, "Taken", {}},
         false,
         true,
         {"stopCodeBlocking", "credentialInUse:Taken"},
         {}},
        {email("In use"),
         false,
         true,
         {"stopCodeBlocking", "formError1:" + email("In use").localizedMessage(), "updateLayout(animated)",
          "focus1"},
         {}},
        {email("In use"), true, true, {"stopCodeBlocking", "updateLayout(animated)", "focus1"}, {}},
        {{Kind::emailIsNotRegistered, "", {}},
         false,
         true,
         {"stopCodeBlocking",
          "formError1:" + AuthError{Kind::emailIsNotRegistered, "", {}}.localizedMessage(),
          "updateLayout(animated)", "focus1"},
         {}},
        {{Kind::phoneAlreadyInUse, "", {}},
         false,
         true,
         {"stopCodeBlocking", "formError2:" + AuthError{Kind::phoneAlreadyInUse, "", {}}.localizedMessage(),
          "updateLayout(animated)", "focus2"},
         {}},
        {{Kind::phoneIsNotRegistered, "", {}},
         true,
         true,
         {"stopCodeBlocking", "updateLayout(animated)", "focus2"},
         {}},
        {{Kind::requiresRecentLogin, "Again", {}}, false, false, {"stopCodeBlocking"}, {}},
        {{Kind::somethingWentWrong, "", {}}, false, false, {"stopCodeBlocking"}, {}},
        {{Kind::defaultError, "Other", {}}, false, false, {"stopCodeBlocking"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.localizedMessage());
        forgetEvents();
        screen->calls.clear();
        screen->presenting = c.presenting;
        EXPECT_EQ(presenter->shouldHandle(c.error, std::nullopt), c.handled);
        EXPECT_EQ(screen->calls, c.calls);
        EXPECT_EQ(events(), c.events);
    }
    // No failure in the table touches the loader, the forms or the anonymous sign-in.
    EXPECT_TRUE(outside.empty());
}

TEST_F(LoginFixture, ARecentLoginIsAskedForAgainOnlyWhileChangingTheEmail) {
    const AuthError error{Kind::requiresRecentLogin, "Again", {}};
    // A name change has no step that asks for the password again, so the state stays and the
    // failure is passed back as unhandled.
    presenter->state = {LoginState::Kind::change, LoginChangeType{LoginChangeType::Kind::name, "Ann"}};
    EXPECT_FALSE(presenter->authServiceDidFail(error));
    presenter->state = {LoginState::Kind::change, LoginChangeType{LoginChangeType::Kind::email, "a@b.c"}};
    EXPECT_TRUE(presenter->authServiceDidFail(error));
    EXPECT_EQ(presenter->state,
              (LoginState{LoginState::Kind::change,
                          LoginChangeType{LoginChangeType::Kind::emailWithVerification, "a@b.c"}}));
    // A single rebuild, with 0 for the change state, shows that the refused name change caused
    // none. It is there without running the queue, unlike the one after a sign-out.
    EXPECT_EQ(outside, (std::vector<std::string>{"updateForms(0)"}));
}

TEST_F(LoginFixture, ASignOutRebuildsTheFormsForTheLastWayOfSigningIn) {
    struct Case {
        std::optional<LoginSignInMode> mode;
        LoginState::Kind state;
    };
    // No remembered mode is treated like e-mail.
    for (const Case c :
         {Case{std::nullopt, LoginState::Kind::logIn}, Case{LoginSignInMode::email, LoginState::Kind::logIn},
          Case{LoginSignInMode::phone, LoginState::Kind::logInPhone}}) {
        outside.clear();
        presenter->signInMode = c.mode;
        presenter->didSignOut();
        time.runUntilIdle();
        EXPECT_EQ(presenter->state.kind, c.state);
        EXPECT_EQ(outside.size(), 2u);
    }
    // Nothing was forgotten between rows, so each of the three sign-outs adds one event.
    EXPECT_EQ(events(), (std::vector<std::string>(3, "signup_signout_completed")));

    outside.clear();
    // With true, the presenter only starts an anonymous sign-in; the event count below must not
    // grow yet.
    presenter->authServiceDidSignOut(true);
    EXPECT_EQ(outside, (std::vector<std::string>{"signInAnonymously"}));
    EXPECT_EQ(events().size(), 3u) << "the sign-out ends when the anonymous user arrives";

    // Leaves a deferred rebuild waiting and then destroys the presenter, so the queued work must
    // cope with its owner being gone.
    presenter->didSignOut();
    presenter.reset();
    time.runUntilIdle();  // the deferred rebuild finds no presenter
}

TEST_F(LoginFixture, ACompletedChangeIsReportedAndFinishesTheScreen) {
    consentToTracking();
    struct Case {
        AccountChange::Kind kind;
        std::vector<std::string> events;
        std::vector<std::string> calls;
    };
    for (const Case& c :
         {Case{AccountChange::Kind::name, {"signup_change_info_completed"}, {"finish(5,known)"}},
          Case{AccountChange::Kind::password, {"signup_change_info_completed"}, {"finish(5,known)"}},
          Case{AccountChange::Kind::deleteAccount, {"signup_delete_completed"}, {"finishDeletion"}}}) {
        forgetEvents();
        screen->calls.clear();
        presenter->didFinish(AccountChange{c.kind, std::nullopt, ""});
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(screen->calls, c.calls);
    }
    // The list runs over all three rows without being cleared, so two entries mean one each for
    // the name and the password.
    EXPECT_EQ(outside, (std::vector<std::string>{"hideLoader", "hideLoader"})) << "not for the deletion";
}

TEST_F(LoginFixture, ASentCodeUnblocksTheCodeScreenAndAnAcceptedOneClosesIt) {
    PhoneCodeWaiting waiting;
    waiting.authModel.phone = PhoneNumber{44, 7700900123};
    // The phone number must reach the screen unchanged, which the comparison two lines down
    // confirms.
    presenter->showPhoneCodeWaiting(waiting);
    ASSERT_TRUE(screen->codeWaiting.has_value());
    EXPECT_EQ(screen->codeWaiting->authModel.phone, waiting.authModel.phone);
    presenter->authServiceDidVerifyPhoneCode();
    // The order matters on both sides: the waiting data is set before the code is unblocked, and
    // the code screen is closed before that data is removed.
    EXPECT_EQ(screen->calls,
              (std::vector<std::string>{"codeWaiting", "unblockCode", "closeCode", "noCodeWaiting"}));
    EXPECT_FALSE(screen->codeWaiting.has_value());
}

}  // namespace
