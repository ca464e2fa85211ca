/*
 * Drives the log-in screen through the forgotten-password path with a reset service that stays
 * silent until the test answers it. SetUp puts the fake service, the loader and logging callbacks
 * and the notification center into passwordReset before a test calls open. The callbacks append to
 * one shared list, outside, so their order can be checked as well as their number. After an answer
 * or a signal the tests call settle, and only then look at the top screen, its error label or the
 * list.
 */
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "LoginScreenSupport.hpp"
#include "ui/UINavigationController.hpp"

namespace {

using namespace logintest;
using Type = LoginContentType;
using Strings = std::vector<std::string>;

// The password-reset mail: requests are kept and answered when the test says.
struct FakeReset : IChangePasswordService {
    // Keeps addresses exactly as received, so a test can see both that nothing went out and that a
    // typed space was kept.
    Strings sent;
    // Holds one completion at a time: a second send before an answer would replace the first,
    // which then never gets a result.
    std::function<void(std::expected<void, AuthError>)> pending;
    CallableSubject<> changed;
    void sendPasswordReset(const std::string& email,
                           std::function<void(std::expected<void, AuthError>)> completion) override {
        sent.push_back(email);
        pending = std::move(completion);
    }
    CallableSubject<>& passwordChanged() override { return changed; }
    void answer(std::expected<void, AuthError> result) {
        // Taken out of the member before the call, so a completion that sends again can store a
        // new one without destroying the function still running. An answer with no request made
        // does nothing.
        auto completion = std::move(pending);
        if (completion) completion(std::move(result));
    }
};

struct ForgotPasswordFixture : LoginScreenFixture {
    std::shared_ptr<FakeReset> reset = std::make_shared<FakeReset>();
    std::shared_ptr<foundation::NotificationCenter> center = foundation::NotificationCenter::make();

    void SetUp() override {
        LoginScreenFixture::SetUp();
        passwordReset.service = reset;
        passwordReset.showWindowLoader = [this] { outside.push_back("showLoader"); };
        passwordReset.hideWindowLoader = [this] { outside.push_back("hideLoader"); };
        passwordReset.logResetSent = [this] { outside.push_back("resetSent"); };
        passwordReset.notifications = center;
    }
    std::shared_ptr<ui::UIViewController> top() const {
        return module.navigationController->viewControllers().back();
    }
    // A hidden label counts as no error, even if it still holds an old text.
    std::string errorOf(const std::shared_ptr<LoginFormView>& form) const {
        return form->errorLabel()->isHidden() ? std::string() : form->errorLabel()->text();
    }
};

TEST_F(ForgotPasswordFixture, TheLinkSendsTheResetMailAndAChangedPasswordComesBack) {
    open(LoginAssemblyState::welcome);
    ASSERT_FALSE(module.controller->forgotPasswordView()->isHidden()) << "shown on log-in";
    type(Type::emailAddress, "ann@example.com");
    type(Type::logInPassword, "secret1");
    tap(module.controller->forgotPasswordView());
    // The cast gives null when another kind of screen is on top, so the assertion below must stop
    // the test before forgot is used.
    auto forgot = std::dynamic_pointer_cast<ForgotPasswordViewController>(top());
    ASSERT_TRUE(forgot);
    EXPECT_EQ(forgot->emailFormView()->text(), "ann@example.com") << "prefilled from the log-in form";
    EXPECT_EQ(module.controller->formsView()->form(LoginFormSlot::logInPassword)->text(), "");
    EXPECT_EQ(metricstest::trackedEvents().back().name, "signup_recover_password");

    forgot->emailFormView()->textField()->setText("ann@");
    forgot->send();
    EXPECT_TRUE(reset->sent.empty()) << "an invalid address is not sent";
    EXPECT_EQ(errorOf(forgot->emailFormView()), localized("login_popUps_emailPop"));
    // The trailing space passes validation and must reach the service untrimmed.
    forgot->emailFormView()->textField()->setText("ann@example.com ");
    forgot->send();
    EXPECT_EQ(reset->sent, (Strings{"ann@example.com "})) << "sent as typed";
    const AuthError failure{AuthError::Kind::userInfoNotFound, {}, {}};
    reset->answer(std::unexpected(failure));
    settle();
    EXPECT_EQ(errorOf(forgot->emailFormView()), failure.localizedMessage());
    EXPECT_EQ(top(), forgot) << "a failure stays on the screen";

    // The failure used up the pending completion, so the screen has to send again before the next
    // answer can reach it.
    forgot->send();
    reset->answer({});
    settle();
    // Covers both attempts: the failed one only shows and hides the loader, and the successful one
    // logs after its loader is hidden.
    EXPECT_EQ(outside, (Strings{"showLoader", "hideLoader", "showLoader", "hideLoader", "resetSent"}));
    ASSERT_TRUE(std::dynamic_pointer_cast<EmailSentViewController>(top()))
        << "the e-mail sent screen follows";
    center->post(ui::UIApplication::didEnterBackgroundNotification);
    // The log-in form was first filled without a trailing space, so finding one here proves that
    // the text came from the reset screen.
    EXPECT_EQ(module.controller->formsView()->form(LoginFormSlot::email1)->text(), "ann@example.com ")
        << "the address the mail went to comes back to the log-in form";
    reset->changed.send();
    settle();
    EXPECT_EQ(top(), module.controller) << "a changed password goes back to the log-in screen";
}

TEST_F(ForgotPasswordFixture, OnlyTheLogInFormOffersTheLink) {
    open(LoginAssemblyState::defaultFlow);
    EXPECT_TRUE(module.controller->forgotPasswordView()->isHidden());
    module.controller->switchLineTapped();
    settle();
    EXPECT_FALSE(module.controller->forgotPasswordView()->isHidden());
    // The welcome flow opens on log-in, where the link was visible in the test above, so clearing
    // the service is what hides it here.
    passwordReset.service = nullptr;
    base->dismiss(false);
    open(LoginAssemblyState::welcome);
    EXPECT_TRUE(module.controller->forgotPasswordView()->isHidden()) << "without a reset service, no link";
}

TEST_F(ForgotPasswordFixture, RendersTheResetScreensInEnglishAndJapanese) {
    for (auto language : {Language::english, Language::japanese}) {
        // The language is set before open, so that the screens are built with its texts.
        AppConfiguration::setLanguage(language);
        const std::string suffix = language == Language::english ? "en" : "ja";
        outside.clear();
        open(LoginAssemblyState::welcome);
        type(Type::emailAddress, "ann@example.com");
        savePNG("login-login-link-" + suffix + ".png");
        tap(module.controller->forgotPasswordView());
        settle();
        savePNG("forgot-password-" + suffix + ".png");
        std::dynamic_pointer_cast<ForgotPasswordViewController>(top())->send();
        reset->answer({});
        settle();
        savePNG("email-sent-" + suffix + ".png");
        base->dismiss(false);
        settle();
    }
}

}  // namespace
