#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Headers/HeaderView.hpp"
#include "Presentation/UserStories/13.Login/EmailVerification/EmailClient.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginFormsValidator.hpp"
#include "Presentation/UserStories/13.Login/Views/LoginFormView.hpp"
#include "Services/EmailVerificationService/IEmailVerificationService.hpp"
#include "foundation/NotificationCenter.hpp"
#include "reactive/AnyCancellable.hpp"
#include "ui/UIImageView.hpp"

namespace zova {

// Where the password-reset screens report: the user left for a mail app, or the password was
// changed through the mail's link.
class ForgotPasswordRouter {
public:
    struct OutputEvent {
        enum class Kind { openedMail, passwordChanged };
        Kind kind = Kind::passwordChanged;
        std::string email;  // with `openedMail`
    };
    std::function<void(const OutputEvent&)> output;
    void send(OutputEvent event) const {
        if (output) output(event);
    }
};

// What the two password-reset screens need from the app.
struct PasswordResetDependencies {
    std::shared_ptr<IChangePasswordService> service;
    std::function<void()> showWindowLoader;
    std::function<void()> hideWindowLoader;
    // "signup_recover_password_completed"
    std::function<void()> logResetSent;
    std::function<bool(const std::string&)> canOpenURL;
    std::function<void(const std::string&)> openURL;
    // This desktop's mail programs, and starting one.
    std::function<std::vector<EmailClient>()> desktopMailPrograms;
    std::function<void(const EmailClient&)> openDesktopMailProgram;
    std::shared_ptr<foundation::NotificationCenter> notifications;
};

// The screen the user reaches after the mail went out: which address it went to, the mail-app
// button, and the router's two events.
class EmailSentViewController : public ZovaStyledViewController {
public:
    struct Private {};
    EmailSentViewController(Private, std::string email, std::shared_ptr<ForgotPasswordRouter> router,
                            PasswordResetDependencies dependencies);
    static std::shared_ptr<EmailSentViewController> make(std::string email,
                                                         std::shared_ptr<ForgotPasswordRouter> router,
                                                         PasswordResetDependencies dependencies);
    void viewDidLoad() override;
    const std::shared_ptr<HeaderView>& headerView() const { return headerView_; }
    const std::shared_ptr<BottomButton>& mailButton() const { return mailButton_; }

private:
    std::string email_;
    std::shared_ptr<ForgotPasswordRouter> router_;
    PasswordResetDependencies dependencies_;
    std::vector<reactive::AnyCancellable> cancellables_;
    std::vector<foundation::NotificationObserver> observers_;
    std::shared_ptr<HeaderView> headerView_;
    std::shared_ptr<BottomButton> mailButton_;
    std::optional<std::vector<EmailClient>> emailClients_;

    void observe();
};

// One e-mail field (prefilled with what the log-in form held) and a send button: a valid
// address gets the password-reset mail, then the e-mail sent screen follows.
class ForgotPasswordViewController : public ZovaStyledViewController {
public:
    struct Private {};
    ForgotPasswordViewController(Private, std::string email, std::shared_ptr<ForgotPasswordRouter> router,
                                 PasswordResetDependencies dependencies);
    static std::shared_ptr<ForgotPasswordViewController> make(std::string email,
                                                              std::shared_ptr<ForgotPasswordRouter> router,
                                                              PasswordResetDependencies dependencies);
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    const std::shared_ptr<LoginFormView>& emailFormView() const { return emailFormView_; }
    const std::shared_ptr<BottomButton>& sendButton() const { return sendButton_; }
    void send();

private:
    std::string email_;
    std::shared_ptr<ForgotPasswordRouter> router_;
    PasswordResetDependencies dependencies_;
    LoginFormsValidator validator_;
    bool firstAppear_ = true;
    std::shared_ptr<HeaderView> headerView_;
    std::shared_ptr<LoginFormView> emailFormView_;
    std::shared_ptr<BottomButton> sendButton_;

    std::weak_ptr<ForgotPasswordViewController> weakSelf();
    void makeViews();
    void setFormState(const LoginFormState& state);
};

}  // namespace zova
