/*
 * Stands in for everything around the login module, so that a test can drive its controller and
 * presenter and read back what they did. Each open builds a new module from the fixture's present
 * fields and presents it; taps go in through the window and text through the form fields. Results
 * come out in two journals, one of back-end requests and one of loader, error and closing events.
 * Sign-in requests are journaled but get no answer, so a test that needs an outcome hands it to
 * the presenter itself. Fields that feed the dependencies count only if set before open.
 */
#pragma once

#include <gtest/gtest.h>

#include "Core/Settings/AppConfiguration.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MetricsTestSupport.hpp"
#include "Presentation/UserStories/13.Login/Controller/LoginAssembly.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace logintest {

using namespace zova;
using namespace std::chrono_literals;

// The back end as the login screen asks it: the existence check answers at once with `exists`.
struct FakeAuth : ILoginAuth {
    std::vector<std::string> calls;
    std::expected<bool, AuthError> exists = true;
    bool anonymous = true;

    void checkUserExists(const std::string& email,
                         std::function<void(std::expected<bool, AuthError>)> completion) override {
        // Journaled before the completion, which may send the next request from inside this call;
        // the other way round the check would be listed after the sign-in it allowed.
        calls.push_back("exists:" + email);
        completion(exists);
    }
    void checkUserExists(const PhoneNumber& phone,
                         std::function<void(std::expected<bool, AuthError>)> completion) override {
        calls.push_back("exists:" + phone.e164());
        completion(exists);
    }
    void signIn(const std::string& email, const std::string& password) override {
        calls.push_back("signIn:" + email + "/" + password);
    }
    void signInWithPhone(const PhoneAuthModel& model) override {
        calls.push_back(std::string(model.isSignUp ? "phoneSignUp:" : "phoneLogIn:") + model.phone.e164() +
                        "/" + model.name.value_or("-"));
    }
    void signUp(const std::optional<std::string>& name, const std::string& email,
                const std::string& password) override {
        calls.push_back("signUp:" + name.value_or("-") + "/" + email + "/" + password);
    }
    void signInWithApple() override { calls.push_back("apple"); }
    void signInWithGoogle() override { calls.push_back("google"); }
    void signInWithFacebook() override { calls.push_back("facebook"); }
    void signOut() override { calls.push_back("signOut"); }
    void change(const AccountChange& change) override {
        // The kind is written as its enumerator's number, as in "change3:+393123456789", so
        // reordering that enum changes the texts the tests expect.
        calls.push_back("change" + std::to_string(int(change.kind)) + ":" + change.value);
    }
    bool isAnonymous() const override { return anonymous; }
};

// The login module in the key window of a phone-sized screen, presented over a plain screen (as
// a caller would) or as the window's root; the window loader, error overlay and output journaled.
struct LoginScreenFixture : metricstest::MetricsFixture {
    std::shared_ptr<ui::UIApplication> app;
    std::shared_ptr<ui::UIWindow> window;
    std::shared_ptr<ui::UIViewController> base;
    // Made with the fixture and not in SetUp, so its calls and answer survive an extra TearDown
    // and SetUp inside one test.
    std::shared_ptr<FakeAuth> auth = std::make_shared<FakeAuth>();
    std::vector<std::string> outside;  // loader, errors, output events
    LoginAssembly::Module module;
    std::unique_ptr<ui::TouchDriver> touch;
    PasswordResetDependencies passwordReset;  // no service: the log-in screen offers no reset
    std::optional<std::string> accountPhone;  // the phone forms' first text

    void SetUp() override {
        MetricsFixture::SetUp();
        make();
        app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                  [](const foundation::URL&) { return false; });
        ui::UIApplication::setShared(app);
        window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
        base = std::make_shared<ui::UIViewController>();
        app->windowScene()->setRootViewController(window, base);
        app->windowScene()->makeKeyAndVisible(window);
        // The driver is bound to this window, so it can only be made once the window exists.
        touch = std::make_unique<ui::TouchDriver>(window);
    }
    void TearDown() override {
        // The module goes first, while the window and the shared application it ran in are still
        // there.
        module = {};
        touch.reset();
        ui::UIApplication::setShared(nullptr);
        MetricsFixture::TearDown();
    }

    LoginAssembly::Dependencies dependencies() {
        LoginAssembly::Dependencies dependencies;
        dependencies.auth = auth;
        dependencies.metrics = manager;
        // These closures hold the fixture's address, so a module must not outlive the fixture;
        // TearDown lets go of it.
        dependencies.showWindowLoader = [this] { outside.push_back("showLoader"); };
        dependencies.hideWindowLoader = [this] { outside.push_back("hideLoader"); };
        dependencies.showError = [this](const std::string& text) { outside.push_back("error:" + text); };
        dependencies.passwordReset = passwordReset;
        dependencies.accountPhone = accountPhone;
        dependencies.language = std::string(code(AppConfiguration::currentLanguage()));
        return dependencies;
    }
    static std::string describe(const LoginOutputEvent& event) {
        // Indexed by the enumerator's value: the order must match the enum, and a new kind needs
        // its entry here or the lookup runs past the end.
        static const char* reasons[] = {"authSuccess", "accauntDeletion", "justClosing"};
        std::string text = event.kind == LoginOutputEvent::Kind::willClose ? "willClose(" : "didClose(";
        text += reasons[int(event.reason.kind)];
        if (event.reason.kind == LoginClosingReason::Kind::authSuccess)
            text += event.reason.isNewUser ? ",new" : ",known";
        return text + ")";
    }
    // For the change flows, current is the value the account has now; an entry equal to it closes
    // the page without a request.
    void open(LoginAssemblyState flow, std::optional<std::string> current = std::nullopt) {
        module = LoginAssembly::build(
            flow, "onboarding", [this](const LoginOutputEvent& event) { outside.push_back(describe(event)); },
            dependencies(), std::move(current));
        module.navigationController->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
        base->present(module.navigationController, false);
        settle();
    }
    // Lays out after the wait, so that frames read next include whatever the elapsed time changed.
    void settle(double seconds = 1) {
        touch->wait(seconds);
        window->layoutIfNeeded();
    }
    std::shared_ptr<LoginFormView> form(LoginContentType type) const {
        return module.controller->formsView()->shownForm(type);
    }
    // Types into a shown form as a user would: focus, text, then the end of editing.
    void type(LoginContentType type, const std::string& text) {
        // A failed ASSERT here ends this helper, not the test that called it, so the test's later
        // checks still run.
        auto shown = form(type);
        ASSERT_TRUE(shown) << int(type);
        if (!shown->isEditing()) {
            ASSERT_TRUE(shown->becomeFirstResponder());
        }
        shown->textField()->insertText(text);
        shown->resignFirstResponder();
        settle(0.5);
    }
    void tap(const std::shared_ptr<ui::UIView>& view) {
        ASSERT_TRUE(view);
        // The view's own bounds are turned into window coordinates before the centre is taken: a
        // frame starting at x 20 and 100 wide is touched at x 70.
        const auto frame = view->convert(view->bounds(), window.get());
        touch->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
        settle(0.5);
    }
    void savePNG(const std::string& name) {
        auto folder = std::filesystem::path(std::getenv("ZOVA_HOME"));
        // ZOVA_SCREEN_PNG_DIR, when set, takes the place of the ZOVA_HOME folder.
        if (const char* wanted = std::getenv("ZOVA_SCREEN_PNG_DIR")) folder = wanted;
        const auto png = window->renderedImage(3).pngData();
        ASSERT_TRUE(png.has_value());
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
};

}  // namespace logintest
