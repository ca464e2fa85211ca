// The ways into the sign-in screens from outside the module: the main tab's greeting and the
// account screen's phone change.
#include <gtest/gtest.h>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/AppLinkDependencies.hpp"
#include "CompositionRoot/LoginMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/13.Login/Controller/LoginViewController.hpp"
#include "Presentation/UserStories/13.Login/Views/PhoneTextField.hpp"
#include "cloud/Auth.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/User.hpp"
#include "foundation/RunLoop.hpp"
#include "testsupport/ProcessSetUp.hpp"

#include <fstream>

namespace zova {
namespace {

const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

struct SignInEntryTest : ::testing::Test, shelltest::AppFixture {
    std::shared_ptr<ui::UINavigationController> tab =
        NavigationController::make(ui::UIViewController::make());

    // Goes from the screen to the stack presented over it and on to that stack's top controller.
    // Null means that nothing is presented or that the top is some other screen, so callers assert
    // on the result before using it.
    std::shared_ptr<LoginViewController> signInOver(const std::shared_ptr<ui::UIViewController>& screen) {
        auto navigation =
            std::dynamic_pointer_cast<ui::UINavigationController>(screen->presentedViewController());
        if (!navigation) return nullptr;
        // An expectation and not an assertion: a wrong style fails the test but the login screen
        // is still returned, so the caller's own checks run too.
        EXPECT_EQ(navigation->modalPresentationStyle, ui::UIModalPresentationStyle::fullScreen);
        return std::dynamic_pointer_cast<LoginViewController>(navigation->topViewController());
    }
};

TEST_F(SignInEntryTest, TheGreetingsTapOpensSignUpAndAClosedScreenLeavesTheTab) {
    show(tab);
    bool signedIn = false;
    presentSignIn(tab, "mainHeader", [&signedIn] { signedIn = true; });
    settle();
    auto login = signInOver(tab);
    ASSERT_TRUE(login);
    // The number of forms tells the modes apart: sign-up shows three, while the phone change
    // further down shows one.
    EXPECT_EQ(login->shownForms().size(), 3u) << "name, e-mail, password";
    login->closeButtonTapped();
    settle();
    EXPECT_FALSE(tab->presentedViewController());
    EXPECT_FALSE(signedIn);
}

TEST_F(SignInEntryTest, TheGateOpensSignUpForAnAnonymousUserAndLetsASignedInOnePass) {
    show(tab);
    // A list and not a flag, so it records both how often the callback ran and what it was told:
    // empty after the first gate, one false after the second.
    std::vector<bool> signedIn;
    const auto gate = [&] {
        presentSignInGate(tab, "meditationSet",
                          [&signedIn](bool isNewUser) { signedIn.push_back(isNewUser); });
        settle();
    };
    gate();
    auto login = signInOver(tab);
    ASSERT_TRUE(login) << "no account yet: the sign-in screen";
    EXPECT_EQ(login->shownForms().size(), 3u) << "name, e-mail, password";
    login->closeButtonTapped();
    settle();
    EXPECT_TRUE(signedIn.empty()) << "closed without a sign-in: what waited does not run";

    bool created = false;
    // The answer arrives through the main run loop, so the test has to turn the loop until it
    // comes. A failed creation leaves the flag false, and the wait then runs out and stops the
    // test before the second gate, which needs the account.
    cloud::Auth::auth()->createUser("gate@example.com", "secret-gate-1",
                                    [&created](auto result) { created = result.has_value(); });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return created; }, std::chrono::seconds(20)));
    gate();
    EXPECT_FALSE(tab->presentedViewController()) << "signed in: nothing to show";
    // Exactly one entry: the gate ran the callback without a screen, and it reports the user as
    // not new although the account was made a moment ago.
    EXPECT_EQ(signedIn, std::vector{false});
}

TEST_F(SignInEntryTest, ThePhoneChangeOpensOnTheAccountsNumber) {
    show(tab);
    std::vector<LoginOutputEvent::Kind> events;
    auto module = makeLoginModule(
        LoginAssemblyState::changePhone, "account",
        [&events](const LoginOutputEvent& event) { events.push_back(event.kind); }, "+390612345678");
    tab->present(module.navigationController, false);
    settle();
    const auto forms = module.controller->shownForms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms.front().first, LoginContentType::phoneNumber);
    // The number passed to the maker has to reach the presenter's state as the text of the change,
    // not just select the form.
    EXPECT_EQ(module.presenter->state.change->text, "+390612345678");
}

}  // namespace
}  // namespace zova

namespace zova {
namespace {

// The code the back end texted to `number` last: the outbox's lines are "date\tnumber\tcode".
std::string textedCode(const std::string& number) {
    const auto file =
        cloud::BackendConfiguration::outboxDirectory(cloud::BackendConfiguration::defaultDatabasePath()) /
        "phone-codes.txt";
    std::ifstream lines(file);
    std::string line;
    // Each matching line overwrites the code, so the last one in the file wins. With no file or no
    // matching line the result is empty, which the length check in signUpByPhone catches.
    std::string code;
    while (std::getline(lines, line)) {
        const auto tab = line.find('\t');
        // For "d\t+316\t123456" the tabs are at 1 and 6: the number is the 4 characters from 2,
        // the code all from 7. Without a first tab, npos + 1 wraps to 0 and this search finds
        // nothing either; the test below then rejects the line before it is cut.
        const auto second = line.find('\t', tab + 1);
        if (tab != std::string::npos && second != std::string::npos &&
            line.substr(tab + 1, second - tab - 1) == number)
            code = line.substr(second + 1);
    }
    return code;
}

// The limit turns an answer that does not come into a false result, and so into a failed assertion
// at the caller, instead of a test that hangs.
bool runUntil(const std::function<bool()>& done) {
    return foundation::RunLoop::main().runUntil(done, std::chrono::seconds(20));
}

// A phone account on the embedded back end: the number, the code read from the outbox, and the
// screen closes signed in. (Phone sign-up is entered here through the presenter's state: the
// screen's switch line always leads to the e-mail sign-up.) The code goes in as `enterCode` puts
// it: typed on the code screen, or handed over by its link as `zova --open` does.
void signUpByPhone(SignInEntryTest& test, const std::string& number,
                   const std::function<void(const std::string& code, LoginViewController&)>& enterCode) {
    test.show(test.tab);
    std::vector<LoginClosingReason::Kind> closed;
    auto module = makeLoginModule(LoginAssemblyState::defaultFlow, "mainHeader",
                                  [&closed](const LoginOutputEvent& event) {
                                      // Other events of the module are passed over; the list is to
                                      // hold closings alone, since the wait below ends as soon as
                                      // it has an entry.
                                      if (event.kind == LoginOutputEvent::Kind::didClose)
                                          closed.push_back(event.reason.kind);
                                  });
    module.navigationController->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    test.tab->present(module.navigationController, false);
    test.settle();
    // The state is replaced once the screen is up, and the settle after it lets the phone
    // sign-up's forms appear; the lookups in enter depend on them being shown.
    module.presenter->update({LoginState::Kind::signUpPhone, std::nullopt});
    test.settle();
    // Follows a person's steps: focus, typing, leaving the field. The assertion returns from this
    // lambda only, so after a missing form the function goes on with the failure already recorded.
    const auto enter = [&](LoginContentType type, const std::string& text) {
        auto form = module.controller->formsView()->shownForm(type);
        ASSERT_TRUE(form);
        form->becomeFirstResponder();
        form->textField()->insertText(text);
        form->resignFirstResponder();
    };
    enter(LoginContentType::name, "Ann");
    enter(LoginContentType::phoneNumber, number);
    module.presenter->signInButtonTapped();
    // The code screen marks the point at which the number has been accepted; reading the outbox
    // sooner could find no line for it.
    ASSERT_TRUE(runUntil([&] { return module.controller->isShowingVerificationCode(); }));
    const auto code = textedCode(number);
    ASSERT_EQ(code.size(), 6u);
    enterCode(code, *module.controller);
    // Each poll also settles the interface, because the closing takes work on the screen as well
    // as the back end's answer.
    ASSERT_TRUE(runUntil([&] {
        test.settle();
        return !closed.empty();
    }));
    // Comparing the whole list also catches a second closing, or one with another reason next to
    // the success.
    EXPECT_EQ(closed, std::vector{LoginClosingReason::Kind::authSuccess});
    const auto user = cloud::Auth::auth()->currentUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->phoneNumber(), number);
}

TEST_F(SignInEntryTest, AScriptedPhoneSignUpWithTheCodeFromTheOutbox) {
    // The two phone tests use different numbers, so neither can pick up a code texted for the
    // other.
    signUpByPhone(*this, "+31612349876", [](const std::string& code, LoginViewController& login) {
        auto screen = login.verificationCodeScreen();
        screen->codeFormView()->becomeFirstResponder();
        screen->codeFormView()->textField()->insertText(code);
    });
}

TEST_F(SignInEntryTest, TheTextedCodesLinkCompletesThePhoneSignUp) {
    // The login screen passed in is ignored on purpose: the link's handler is given nothing but
    // the code and has to find the screen that waits for it.
    signUpByPhone(*this, "+31612340001", [](const std::string& code, LoginViewController&) {
        // The coordinator hands "zovahome://phone-code?code=…" here (its own tests show that).
        const auto links = makeAppLinkDependencies();
        ASSERT_TRUE(links.enterPhoneCode);
        EXPECT_TRUE(links.enterPhoneCode(code)) << "the code screen on top takes it";
    });
}

}  // namespace
}  // namespace zova
