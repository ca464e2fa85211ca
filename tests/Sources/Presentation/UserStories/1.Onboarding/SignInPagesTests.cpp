/*
 * Runs the onboarding flow with the real login module and e-mail verification page, replacing only
 * the services behind them. SignInRun hooks its own factories into the coordinator's dependencies,
 * and these keep the login module they build so that a test can type into its forms and drive its
 * presenter. A sign-in is recorded by the Auth stub but gets no reply, so the test reports success
 * itself through didSignInWithType. The module's closing events then decide whether the flow moves
 * on, and closes keeps them in order for the checks.
 */
#include <gtest/gtest.h>

#include "Core/Settings/UserSettingsKey.hpp"
#include "OnboardingFlowSupport.hpp"
#include "Presentation/UserStories/13.Login/Controller/LoginAssembly.hpp"
#include "Presentation/UserStories/13.Login/EmailVerification/EmailVerificationViewController.hpp"

namespace {

using namespace onboardingtest;
using P = zova::OnboardingPage;
using Type = zova::LoginContentType;

// The back end behind the sign-in screen: every address belongs to an account, and a sign-in
// is answered by the test through the presenter.
struct Auth : zova::ILoginAuth {
    // Holds the e-mail calls in order, so that a test can see the address being looked up before
    // the sign-in. Passwords are not recorded.
    std::vector<std::string> calls;
    void checkUserExists(const std::string& email,
                         std::function<void(std::expected<bool, zova::AuthError>)> completion) override {
        calls.push_back("exists:" + email);
        // Answers before returning, with true for any address, which sends the form down the
        // log-in path instead of sign-up.
        completion(true);
    }
    void checkUserExists(const zova::PhoneNumber&,
                         std::function<void(std::expected<bool, zova::AuthError>)> completion) override {
        completion(true);
    }
    // Only records the call. The login screen stays open until the test tells the presenter how it
    // ended.
    void signIn(const std::string& email, const std::string&) override { calls.push_back("signIn:" + email); }
    void signInWithPhone(const zova::PhoneAuthModel&) override {}
    void signUp(const std::optional<std::string>&, const std::string& email, const std::string&) override {
        calls.push_back("signUp:" + email);
    }
    void signInWithApple() override {}
    void signInWithGoogle() override {}
    void signInWithFacebook() override {}
    void signOut() override {}
    void change(const zova::AccountChange&) override {}
    bool isAnonymous() const override { return true; }
};

// The onboarding with its real sign-in pages: the login module over the welcome page and as the
// account page, the e-mail verification page over a test mail service.
struct SignInRun : FlowRun {
    std::shared_ptr<Auth> auth = std::make_shared<Auth>();
    // The module built last, for the welcome screen or the account page. It is empty until the
    // flow asks for one of them, so a test has to open the screen before using it.
    zova::LoginAssembly::Module login;
    std::vector<std::string> closes;
    // Mail service without a network: it counts requests, and the test fires verified when the
    // address is to count as confirmed.
    struct Mail : zova::IEmailVerificationService {
        int requests = 0;
        zova::CallableSubject<std::string> codes;
        zova::CallableSubject<> verified;
        void sendEmailVerification(std::function<void(std::expected<void, zova::AuthError>)> done) override {
            ++requests;
            // Reports success at once, since an empty expected<void, ...> holds a value and no
            // error.
            done({});
        }
        zova::CallableSubject<std::string>& receivedVerificationCode() override { return codes; }
        zova::CallableSubject<>& emailVerified() override { return verified; }
    };
    std::shared_ptr<Mail> mail = std::make_shared<Mail>();

    zova::LoginAssembly::Module build(zova::LoginAssemblyState flow,
                                      std::function<void(const zova::LoginOutputEvent&)> output) {
        zova::LoginAssembly::Dependencies dependencies;
        dependencies.auth = auth;
        login = zova::LoginAssembly::build(flow, "onboarding", std::move(output), std::move(dependencies));
        return login;
    }

    SignInRun() {
        // The lambdas capture this, so the run must stay at the same address while its coordinator
        // lives. They are installed in the constructor, before a test can call start().
        customize = [this](zova::OnboardingCoordinator::Dependencies& dependencies) {
            dependencies.presentSignIn = [this](const std::shared_ptr<ui::UIViewController>& from,
                                                std::function<void()> signedIn) {
                auto module = build(
                    zova::LoginAssemblyState::welcome, [this, signedIn](const zova::LoginOutputEvent& event) {
                        closes.push_back(event.kind == zova::LoginOutputEvent::Kind::willClose ? "will"
                                                                                               : "did");
                        // Waits for didClose, not willClose, so the flow does not turn its page
                        // underneath a screen that is still being dismissed. The reason matters
                        // too: closing with the button also ends in didClose, but must not count
                        // as signed in.
                        if (event.kind == zova::LoginOutputEvent::Kind::didClose &&
                            event.reason.kind == zova::LoginClosingReason::Kind::authSuccess)
                            signedIn();
                    });
                module.navigationController->modalPresentationStyle =
                    ui::UIModalPresentationStyle::fullScreen;
                from->present(module.navigationController, true);
            };
            dependencies.makeAccountPage = [this](std::function<void()> done) {
                return build(zova::LoginAssemblyState::onboarding,
                             [this, done](const zova::LoginOutputEvent& event) {
                                 closes.push_back(
                                     event.kind == zova::LoginOutputEvent::Kind::willClose ? "will" : "did");
                                 // Here willClose is the signal, because inside the flow the
                                 // screen is not dismissed and no didClose follows. Every
                                 // willClose calls done, whatever the reason, so it is up to the
                                 // flow to move once.
                                 if (event.kind == zova::LoginOutputEvent::Kind::willClose) done();
                             })
                    .navigationController;
            };
            dependencies.makeEmailVerification = [this](std::function<void()> done) {
                ++verificationPages;
                auto router = std::make_shared<zova::EmailVerificationRouter>();
                router->output = [done](const zova::EmailVerificationRouter::OutputEvent& event) {
                    // Opening the mail app is not an end of the page: the user still has to come
                    // back and confirm, so every event but that one finishes it.
                    if (event.kind != zova::EmailVerificationRouter::OutputEvent::Kind::openedMail) done();
                };
                zova::EmailVerificationViewController::Dependencies page;
                page.router = router;
                page.service = mail;
                page.email = [] { return std::string("ann@example.com"); };
                // A centre of its own keeps notifications from other parts of the process away
                // from this page.
                page.notifications = foundation::NotificationCenter::make();
                return zova::EmailVerificationViewController::make(std::move(page));
            };
        };
    }
    // Types as a user would: focus, insert, leave the field. The form has to be on screen already.
    // The assertion ends this helper only, so after a failure the calling test still goes on.
    void typeInto(Type type, const std::string& text) {
        auto form = login.controller->formsView()->shownForm(type);
        ASSERT_TRUE(form);
        if (!form->isEditing()) form->becomeFirstResponder();
        form->textField()->insertText(text);
        form->resignFirstResponder();
    }
    // The address comes first because the password form is shown only once the address is known to
    // belong to an account.
    void logIn() {
        typeInto(Type::emailAddress, "ann@example.com");
        typeInto(Type::logInPassword, "secret1");
        tap(login.controller->signInButton());
        settle(0.5);
    }
};

// An account that already answered the first question in an earlier onboarding, which gives the
// flow something to skip.
zova::UserAccount answeredGoal() {
    zova::UserAccount account;
    account.fetchedOnboarding = zova::OnboardingAnswers{{zova::OnboardingQuestionID::personalGoal, "stress"}};
    return account;
}

TEST(OnboardingSignInPages, ASignInFromTheWelcomePageSkipsTheAnsweredQuestions) {
    for (const bool emailPending : {false, true}) {
        SCOPED_TRACE(emailPending ? "with an address to verify" : "verified");
        SignInRun run;
        run.fetched = answeredGoal();
        // Stored before the start, so that the flow finds the flag when it chooses the page after
        // sign-in.
        run.settings->set(emailPending, zova::UserSettingsKey::userNeedsEmailVerification);
        run.start();
        ASSERT_EQ(run.coordinator->page(), P::welcomeScreen);
        run.tapText("Already have an account? Log in");
        run.settle(1);
        ASSERT_TRUE(run.pager->presentedViewController()) << "the sign-in screen is up";
        EXPECT_EQ(run.login.presenter->state.kind, zova::LoginState::Kind::logIn);
        run.logIn();
        EXPECT_EQ(run.auth->calls,
                  (std::vector<std::string>{"exists:ann@example.com", "signIn:ann@example.com"}));
        // Plays the reply of the back end; until this call the screen stays up, with the sign-in
        // merely recorded.
        run.login.presenter->didSignInWithType({}, zova::AuthType::emailLogIn);
        run.settle(2);
        // Exactly one pair: the screen was dismissed once, and signedIn ran on its second half.
        EXPECT_EQ(run.closes, (std::vector<std::string>{"will", "did"}));
        EXPECT_FALSE(run.pager->presentedViewController());
        EXPECT_TRUE(run.coordinator->shouldSkipQuestions());
        // Both runs skip the questions. A pending address puts the verification page in between;
        // otherwise personalisation comes directly.
        EXPECT_EQ(run.coordinator->page(), emailPending ? P::emailVerification : P::personalisation);
        if (!emailPending) continue;
        EXPECT_EQ(run.mail->requests, 1) << "the verification page asked for its mail";
        // Stands for the user confirming the address, which the page learns from its mail service.
        run.mail->verified.send();
        run.settle(1);
        EXPECT_EQ(run.coordinator->page(), P::personalisation) << "verified: the flow goes on";
    }
}

// Uses the same answered account as the sign-in test, so the answers alone are shown not to be
// enough: without a successful sign-in the questions are kept.
TEST(OnboardingSignInPages, ClosingTheSignInScreenLeavesTheWelcomePage) {
    SignInRun run;
    run.fetched = answeredGoal();
    run.start();
    run.tapText("Already have an account? Log in");
    run.settle(1);
    run.login.controller->closeButtonTapped();
    run.settle(1);
    // The same two events as after a success, so the closing reason is what keeps the flow on its
    // page.
    EXPECT_EQ(run.closes, (std::vector<std::string>{"will", "did"}));
    EXPECT_FALSE(run.pager->presentedViewController());
    EXPECT_EQ(run.coordinator->page(), P::welcomeScreen);
    EXPECT_FALSE(run.coordinator->shouldSkipQuestions());
}

TEST(OnboardingSignInPages, TheAccountPageMovesOnOnceHoweverItCloses) {
    SignInRun run;
    run.debugFirstPage = P::account;
    run.start();
    ASSERT_EQ(run.coordinator->page(), P::account);
    // As part of the onboarding the module opens on sign-up, while from the welcome page it opens
    // on log-in.
    EXPECT_EQ(run.login.presenter->state.kind, zova::LoginState::Kind::signUp);
    run.savePNG("onboarding-account.png");
    run.login.controller->closeButtonTapped();
    run.settle(1);
    EXPECT_EQ(run.closes, (std::vector<std::string>{"will"}))
        << "inside the flow the screen is not dismissed";
    // The account page is in no computed page list, so the flow has nothing after it.
    EXPECT_EQ(run.finished, 1);
    // A late success after the page was already closed. It sends another willClose and so calls
    // done again, but finished stays at 1.
    run.login.presenter->didSignInWithType({}, zova::AuthType::emailSignUp);
    run.settle(1);
    EXPECT_EQ(run.closes, (std::vector<std::string>{"will", "will"}));
    EXPECT_EQ(run.finished, 1) << "a later close does not move the flow again";
}

TEST(OnboardingSignInPages, RendersTheWelcomePageWithItsSignInLineAndTheScreenItOpens) {
    for (auto language : {zova::Language::english, zova::Language::japanese}) {
        // Chosen before the run is built, so that both the welcome page and the login screen take
        // their texts in this language.
        zova::AppConfiguration::setLanguage(language);
        const std::string suffix = language == zova::Language::english ? "en" : "ja";
        SignInRun run;
        run.start();
        ASSERT_EQ(run.coordinator->page(), P::welcomeScreen);
        run.savePNG("onboarding-welcome-signin-" + suffix + ".png");
        // Sends the event directly instead of tapping the sign-in line, whose wording changes with
        // the language.
        run.coordinator->handleWelcome(zova::WelcomeViewController::OutputEvent::goToSignIn);
        run.settle(1);
        ASSERT_TRUE(run.pager->presentedViewController());
        run.savePNG("onboarding-welcome-login-" + suffix + ".png");
    }
}

}  // namespace
