// zova-signin-screens [--out DIR] [--language RAW]: writes DIR/signin-login.png (the log-in page
// with its terms footer), DIR/signin-phone-form.png (phone log-in with a typed number),
// DIR/signin-country-picker.png (the picker searched for the language's own country) and
// DIR/signin-code.png (the verification-code screen with a code half typed).
#include <cstdio>
#include <filesystem>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/LoginMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/UserStories/13.Login/Controller/CountryCodesViewController.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

// What gets entered for one language: the region picks the country through countryInfo, typed is
// the number in its national form with the leading zero, and search is the text for the country
// picker. The number has to parse for that region, because writeCodeScreen reads it back from the
// field.
struct Sample {
    const char* region;
    const char* typed;
    const char* search;
};

// Every language but Japanese gets the Italian sample, English included.
Sample sample(zova::Language language) {
    return language == zova::Language::japanese ? Sample{"JP", "09012345678", "日本"}
                                                : Sample{"IT", "0612345678", "Ital"};
}

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    return zova::screentools::writeScreenshot(host, path, "zova-signin-screens");
}

// Focus comes before the text and stays on the field afterwards; a caller that wants a picture
// without it has to resign it, as writePhonePages does.
void type(const std::shared_ptr<ui::UITextField>& field, const std::string& text) {
    field->becomeFirstResponder();
    field->insertText(text);
}

// Leaves the login page on the phone form with the number still filled in, which writeCodeScreen
// depends on. A missing form, field or picker ends the run with false instead of a picture of the
// wrong page.
bool writePhonePages(ui::HeadlessHost& host, zova::LoginAssembly::Module& module, const Sample& sample,
                     const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    // The phone form is looked up with shownForm below, so its mode is selected first and the run
    // loop given time to show it.
    module.presenter->selectSignInMode(1);
    loop.runFor(1s);
    auto form = module.controller->formsView()->shownForm(zova::LoginContentType::phoneNumber);
    auto field = form ? std::dynamic_pointer_cast<zova::PhoneTextField>(form->textField()) : nullptr;
    if (!field) return false;
    // The country is set before the digits go in, so that they belong to the sample's region from
    // the start.
    field->selectCountry(zova::countryInfo(sample.region));
    type(field, sample.typed);
    field->resignFirstResponder();
    loop.runFor(1s);
    if (!write(host, out / "signin-phone-form.png")) return false;
    field->onFlagTapped();
    loop.runFor(1s);
    // The picker sits inside a navigation controller of its own, hence two casts. A null from
    // either, when nothing or something else was presented, ends up as a null picker.
    auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(
        module.navigationController->presentedViewController());
    auto picker =
        navigation
            ? std::dynamic_pointer_cast<zova::CountryCodesViewController>(navigation->topViewController())
            : nullptr;
    if (!picker) return false;
    type(picker->searchField(), sample.search);
    loop.runFor(1s);
    if (!write(host, out / "signin-country-picker.png")) return false;
    // The picker is closed before returning so that it does not cover the code screen, which is
    // pictured next.
    picker->closeButtonAction();
    loop.runFor(1s);
    return true;
}

// No code is requested from a server: the presenter is handed the same "code sent" callback
// directly, with the number taken from the phone form. It therefore has to follow writePhonePages,
// and returns false when the field holds no number that parses.
bool writeCodeScreen(ui::HeadlessHost& host, zova::LoginAssembly::Module& module,
                     const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    const auto form = module.controller->formsView()->shownForm(zova::LoginContentType::phoneNumber);
    const auto field = form ? std::dynamic_pointer_cast<zova::PhoneTextField>(form->textField()) : nullptr;
    const auto number = field ? field->parsedPhoneNumber() : std::nullopt;
    if (!number) return false;
    zova::PhoneCodeWaiting waiting;
    // Leading zeros travel apart from the national number, since a numeric form alone would lose
    // them.
    waiting.authModel.phone = {number->countryCode, number->nationalNumber, number->leadingZeros};
    module.presenter->authServiceDidSendPhoneCode(waiting);
    loop.runFor(1s);
    auto screen = module.controller->verificationCodeScreen();
    if (!screen) return false;
    type(screen->codeFormView()->textField(), "123");
    loop.runFor(2s);
    return write(host, out / "signin-code.png");
}

bool writePages(ui::HeadlessHost& host, ui::UIApplication& app, zova::Language language,
                const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    auto root = ui::UIViewController::make();
    app.windowScene()->setRootViewController(window, root);
    app.windowScene()->makeKeyAndVisible(window);
    auto module = zova::makeLoginModule(zova::LoginAssemblyState::welcome, "mainHeader", {});
    module.navigationController->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    root->present(module.navigationController, false);
    loop.runFor(1s);
    // The order matters as well as the results: each step starts from the page the previous one
    // left, and && stops at the first failure.
    const bool written = write(host, out / "signin-login.png") &&
                         writePhonePages(host, module, sample(language), out) &&
                         writeCodeScreen(host, module, out);
    // Reached on failure too, so the login pages and the window are taken down in either case
    // before the result is returned.
    root->dismiss(false);
    loop.runFor(500ms);
    app.windowScene()->removeWindow(window);
    loop.runFor(200ms);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = ".";
    zova::Language language = zova::Language::english;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--language" && i + 1 < argc && zova::languageFromRawValue(argv[i + 1])) {
            language = *zova::languageFromRawValue(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: zova-signin-screens [--out DIR] [--language RAW]\n");
            return 2;
        }
    }
    // The main thread is bound before anything runs the loop, and the screen, answers and language
    // are in place before the application and its pages are built.
    foundation::RunLoop::bindMainThread();
    zova::screentools::installScreen(false);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(language);
    auto [app, host] = zova::screentools::startHeadlessApp();
    const bool written = writePages(*host, *app, language, out);
    foundation::RunLoop::main().runUntilIdle();
    ui::UIApplication::setShared(nullptr);
    // 0 means all pictures were written, 1 that a step failed; bad arguments have already left
    // with 2.
    return written ? 0 : 1;
}
