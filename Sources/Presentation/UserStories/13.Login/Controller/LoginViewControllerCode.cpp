// The login screen as the input-code router: the code screen for a texted code, its events and
// its end.
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/Views/NavigationBar/PassThroughNavigationBar.hpp"
#include "Presentation/UserStories/13.Login/Controller/CountryCodesViewController.hpp"
#include "Presentation/UserStories/13.Login/Controller/LoginViewController.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

// The screen is held weakly, so it can be gone while verificationCode_ is still set. Null comes
// back when it no longer exists, when this controller has no navigation, or when something else is
// on top. Callers read null as "no code screen is showing" and leave things as they are.
std::shared_ptr<VerificationCodeViewController> LoginViewController::verificationCodeScreen() const {
    auto screen = verificationCode_.lock();
    auto navigation = navigationController();
    if (!screen || !navigation || navigation->topViewController() != screen) return nullptr;
    return screen;
}

// The new value is stored before showing, because showVerificationCode() reads the phone number
// from codeWaiting_. Passing nullopt leaves a shown screen open but drops the callbacks, so its
// later codes and resend requests are ignored.
void LoginViewController::setCodeWaiting(std::optional<PhoneCodeWaiting> waiting) {
    codeWaiting_ = std::move(waiting);
    if (codeWaiting_) showVerificationCode();
}

// A new code for a screen already shown only unblocks it.
void LoginViewController::showVerificationCode() {
    if (auto shown = verificationCodeScreen()) return shown->unblock();
    auto navigation = navigationController();
    if (!navigation || !codeWaiting_) return;
    const auto& phone = codeWaiting_->authModel.phone;
    auto screen =
        VerificationCodeViewController::make({phone.countryCode, phone.nationalNumber, phone.leadingZeros});
    // Weak, because the screen keeps this closure and must not keep the login screen alive through
    // it.
    screen->output = [weak = weakSelf()](const VerificationCodeViewController::OutputEvent& event) {
        if (auto self = weak.lock()) self->verificationCodeAnswered(event);
    };
    verificationCode_ = screen;
    navigation->pushViewController(screen, true);
}

void LoginViewController::verificationCodeAnswered(const VerificationCodeViewController::OutputEvent& event) {
    using Kind = VerificationCodeViewController::OutputEvent::Kind;
    // Cancel is handled before the check on codeWaiting_, so the screen can still be closed when
    // no code is waited for.
    if (event.kind == Kind::cancel) return closeCodeScreen();
    // A screen whose code is no longer waited for (cancelled, or replaced) changes nothing.
    if (!codeWaiting_) return;
    if (event.kind == Kind::next && codeWaiting_->onInputCode) return codeWaiting_->onInputCode(event.code);
    if (event.kind == Kind::sendCode && codeWaiting_->onResendCode) codeWaiting_->onResendCode();
}

void LoginViewController::unblockVerificationCode() {
    if (auto shown = verificationCodeScreen()) shown->unblock();
}

// Each error kind gives the input back; an expired code also ends the countdown, so a new code can
// be asked for at once.
void LoginViewController::stopCodeBlocking(AuthError::Kind kind) {
    auto shown = verificationCodeScreen();
    if (!shown) return;
    shown->unblock();
    if (kind == AuthError::Kind::verificationCodeExpired) shown->showResendNow();
}

void LoginViewController::closeCodeScreen() {
    // With another screen on top nothing is popped, and codeWaiting_ stays set as well.
    if (!verificationCodeScreen()) return;
    if (auto navigation = navigationController()) navigation->popViewController(true);
    verificationCode_.reset();
    codeWaiting_.reset();
}

// The chosen country goes to the field (its text and callbacks stay as they are); either answer
// closes the picker.
void LoginViewController::presentCountryPicker(const std::shared_ptr<PhoneTextField>& field) {
    auto picker = CountryCodesViewController::make(dependencies_.language);
    auto navigation = std::make_shared<NavigationController>([] { return PassThroughNavigationBar::make(); });
    navigation->setViewControllers({picker});
    // The picker holds the closure below, so a strong pointer to itself there would be a cycle
    // that keeps it from being freed.
    std::weak_ptr<CountryCodesViewController> weakPicker = picker;
    // The field is captured strongly and lives at least as long as this closure.
    picker->output = [field, weakPicker](const CountryCodesViewController::OutputEvent& event) {
        if (event.kind == CountryCodesViewController::OutputEvent::Kind::selected)
            field->selectCountry(event.country);
        if (auto shown = weakPicker.lock())
            if (auto presenter = shown->navigationController()) presenter->dismiss(true);
    };
    present(navigation, true);
}

}  // namespace zova
