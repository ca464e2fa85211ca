#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Headers/HeaderView.hpp"
#include "Presentation/UserStories/13.Login/Controller/KeyboardObserver.hpp"
#include "Presentation/UserStories/13.Login/Controller/VerificationCodeViewController.hpp"
#include "Presentation/UserStories/13.Login/EmailVerification/ForgotPasswordViewController.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginPresenter.hpp"
#include "Presentation/UserStories/13.Login/Views/LoginFormsView.hpp"
#include "Presentation/UserStories/13.Login/Views/LoginModeSelector.hpp"
#include "Presentation/UserStories/13.Login/Views/LoginSmallViews.hpp"
#include "Presentation/UserStories/13.Login/Views/TermsAndPrivacyView.hpp"

namespace zova {

// What the login module tells its caller: before and after the screen closes, with the reason.
struct LoginOutputEvent {
    enum class Kind { willClose, didClose };
    Kind kind = Kind::willClose;
    LoginClosingReason reason;
};

// The sign-in screen: header, the state's forms, the main button, the "or" line with the
// provider buttons, the sign-out button and the switch between log-in and sign-up. Every action
// goes to the presenter; the presenter draws through `ILoginScreen` and `ILoginView`.
class LoginViewController : public ZovaStyledViewController, public ILoginView, public ILoginScreen {
public:
    static constexpr ui::CGFloat phoneSideInset = 24;
    static constexpr ui::CGFloat padFormsInset = 80;
    static constexpr ui::CGFloat padButtonsInset = 124;
    static constexpr ui::CGFloat providerSide = 48;
    static constexpr ui::CGFloat providerSpacing = 19;
    static constexpr double closeFade = 0.15;
    static constexpr double switchFlip = 0.6;
    // Between the header and the forms (and the mode selector where it shows).
    static ui::CGFloat formsGap();

    struct Dependencies {
        std::shared_ptr<LoginPresenter> presenter;
        std::function<void(const LoginOutputEvent&)> output;
        std::function<void()> showWindowLoader;
        std::function<void()> hideWindowLoader;
        std::function<void(const std::string&)> showError;
        // Initial texts of the name and e-mail forms (the signed-in account's).
        std::optional<std::string> accountName;
        std::optional<std::string> accountEmail;
        std::optional<std::string> accountPhone;
        // The app's language ("en", "ja" …): the country picker names the countries in it.
        std::string language = "en";
        // The footer's pages, and how a tapped link opens (the browser).
        std::string termsOfUseURL;
        std::string privacyPolicyURL;
        std::function<void(const std::string&)> openLink;
        // The password-reset screens behind the forgot-password link (no service: no link).
        PasswordResetDependencies passwordReset;
    };

    struct Private {};
    LoginViewController(Private, Dependencies dependencies);
    static std::shared_ptr<LoginViewController> make(Dependencies dependencies);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Before any keyboard was seen, the height the forms are centred above.
    static constexpr ui::CGFloat defaultKeyboardHeight = 336;
    static constexpr double keyboardMove = 0.25;
    // The largest keyboard seen, and whether one is up over this screen's forms.
    ui::CGFloat keyboardHeight() const { return keyboardHeight_; }
    bool keyboardCoversForms() const { return keyboardUp_; }

    const std::shared_ptr<HeaderView>& headerView() const { return headerView_; }
    const std::shared_ptr<LoginFormsView>& formsView() const { return formsView_; }
    const std::shared_ptr<BottomButton>& signInButton() const { return signInButton_; }
    const std::shared_ptr<BottomButton>& signOutButton() const { return signOutButton_; }
    const std::shared_ptr<ui::UIView>& providerRow() const { return providerRow_; }
    const std::shared_ptr<ui::UIView>& appleButton() const { return appleButton_; }
    const std::shared_ptr<ui::UIView>& googleButton() const { return googleButton_; }
    const std::shared_ptr<LoginSignInSignUpView>& goToView() const { return goToView_; }
    const std::shared_ptr<LoginForgotPasswordView>& forgotPasswordView() const { return forgotPasswordView_; }
    const std::shared_ptr<LoginModeSelector>& modeSelector() const { return modeSelector_; }
    const std::shared_ptr<TermsAndPrivacyView>& termsAndPrivacyView() const { return termsAndPrivacyView_; }
    // The code screen while it is the navigation's top (the input-code router's screen).
    std::shared_ptr<VerificationCodeViewController> verificationCodeScreen() const;
    bool isShowingVerificationCode() const { return verificationCodeScreen() != nullptr; }
    void forgotPasswordTapped();
    bool stateChangeLocked() const { return stateChangeLocked_; }
    void switchLineTapped();
    void closeButtonTapped();

    // ILoginView
    bool keyboardIsShown() const override;
    void endEditing(bool force) override;
    void setShouldEndEditing(bool value) override { shouldEndEditing_ = value; }
    bool presentsOtherController() const override { return presentedViewController() != nullptr; }
    void finishAuthentication(LoginAssemblyState flow, bool isNewUser) override;
    void finishAccountDeletion() override;
    void stopCodeBlocking(AuthError::Kind kind) override;
    void showCredentialInUse(const std::string& text) override;
    void updateLayout(bool animated) override;
    void showFormError(const std::string& text, LoginFormType form) override;
    void showActiveFormErrors() override;
    void focusField(LoginFormType form) override;
    void popToRoot(bool animated) override;
    void setCodeWaiting(std::optional<PhoneCodeWaiting> waiting) override;
    void unblockVerificationCode() override;
    void closeCodeScreen() override;

    // ILoginScreen
    void render(const LoginScreenModel& model, double formsDuration) override;
    std::vector<std::pair<LoginContentType, std::string>> shownForms() const override;
    void showFormState(LoginContentType type, const LoginFormState& state) override;
    void activateForm(LoginContentType type) override;
    void focusForm(std::optional<LoginContentType> type) override;
    void focusNextForm() override { formsView_->focusNextForm(); }
    bool formIsEditing() const override { return formsView_->hasFirstResponder(); }
    void clearForm(LoginContentType type) override;
    void deactivateForm(LoginContentType type) override;
    void setCloseButtonHidden(bool hidden) override;
    void close(const LoginClosingReason& reason) override;
    void showWindowLoader() override;
    void showError(const std::string& message) override;
    void adjustForKeyboardAppearance(bool hideHeader, bool moveForms) override;
    void adjustForKeyboardDisappearance() override;

private:
    Dependencies dependencies_;
    std::shared_ptr<ui::UIView> containerView_;
    std::shared_ptr<HeaderView> headerView_;
    std::shared_ptr<LoginFormsView> formsView_;
    std::shared_ptr<BottomButton> signInButton_;
    std::shared_ptr<BottomButton> signOutButton_;
    std::shared_ptr<OrView> orView_;
    std::shared_ptr<ui::UIView> providerRow_;
    std::shared_ptr<ui::UIView> appleButton_;
    std::shared_ptr<ui::UIView> googleButton_;
    std::shared_ptr<LoginSignInSignUpView> goToView_;
    std::shared_ptr<LoginForgotPasswordView> forgotPasswordView_;
    std::shared_ptr<LoginModeSelector> modeSelector_;
    std::shared_ptr<TermsAndPrivacyView> termsAndPrivacyView_;
    std::shared_ptr<ui::NSLayoutConstraint> signInButtonTop_;
    std::shared_ptr<ui::NSLayoutConstraint> formsTop_;
    std::shared_ptr<ui::NSLayoutConstraint> headerTop_;
    ui::CGFloat restingFormsTop_ = 0;  // what the state's drawing gave `formsTop_`
    ui::CGFloat formsShift_ = 0;       // how far the forms moved for the keyboard
    // The keyboard, as the platform reports it (it reports none on a desktop without an
    // on-screen keyboard, so nothing moves there).
    std::unique_ptr<KeyboardObserver> keyboardObserver_;
    ui::CGFloat keyboardHeight_ = defaultKeyboardHeight;
    bool keyboardUp_ = false;
    bool restoreOwed_ = false;
    bool movedForKeyboard_ = false;  // the keyboard went while no form was editing or off screen
    // The input-code router: the code being waited for and its screen.
    std::optional<PhoneCodeWaiting> codeWaiting_;
    std::weak_ptr<VerificationCodeViewController> verificationCode_;
    bool shouldEndEditing_ = false;
    bool stateChangeLocked_ = false;
    bool closeHidden_ = false;

    std::weak_ptr<LoginViewController> weakSelf();
    void makeViews();
    void makeConstraints();
    std::shared_ptr<BottomButton> makeButton(const std::string& title,
                                             std::function<void(LoginPresenter&)> action);
    std::shared_ptr<ui::UIView> makeProviderButton(const char* image, bool tinted,
                                                   std::function<void(LoginPresenter&)> action);
    void installCloseItem();
    void send(LoginOutputEvent::Kind kind, const LoginClosingReason& reason);
    void dismissThenSend(const LoginClosingReason& reason);
    void forgotPasswordAnswered(const ForgotPasswordRouter::OutputEvent& event);
    void showVerificationCode();
    void presentCountryPicker(const std::shared_ptr<PhoneTextField>& field);
    void verificationCodeAnswered(const VerificationCodeViewController::OutputEvent& event);
    void observeKeyboard();
    void keyboardWillShow(const foundation::Notification& notification);
    void keyboardWillHide(const foundation::Notification& notification);
    void settleOwedRestore();
};

}  // namespace zova
