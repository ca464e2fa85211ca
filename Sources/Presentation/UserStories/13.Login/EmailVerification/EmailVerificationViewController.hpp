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
#include "Presentation/UserStories/13.Login/EmailVerification/MailAppChooser.hpp"
#include "Services/EmailVerificationService/IEmailVerificationService.hpp"
#include "foundation/NotificationCenter.hpp"
#include "reactive/AnyCancellable.hpp"
#include "ui/UIImageView.hpp"

namespace zova {

// Where the e-mail verification screen reports: the user left for a mail app (the app went to
// the background), the address is verified, or the user chose not now.
class EmailVerificationRouter {
public:
    struct OutputEvent {
        enum class Kind { openedMail, verified, cancel };
        Kind kind = Kind::cancel;
        std::string email;  // with `openedMail`
    };
    std::function<void(const OutputEvent&)> output;
    void send(OutputEvent event) const {
        if (output) output(event);
    }
};

// The step in which a user confirms the e-mail address: on its first appearance it asks the
// back end for the verification mail, then waits for the address to be reported verified (the
// link in the mail comes back into the app). It offers the installed mail apps and a way out;
// it never polls, resends on its own, or dismisses itself.
class EmailVerificationViewController : public ZovaStyledViewController {
public:
    static constexpr double foregroundRecheck = 0.5;
    static constexpr ui::CGFloat phoneSideInset = 24;
    static constexpr ui::CGFloat padSideInset = 80;
    static constexpr ui::CGFloat bottomInset = 14;

    struct Dependencies {
        std::shared_ptr<EmailVerificationRouter> router;
        std::shared_ptr<IEmailVerificationService> service;
        // The signed-in account's address (empty without one).
        std::function<std::string()> email;
        std::function<void()> hideWindowLoader;
        std::function<void(const std::string&)> showError;
        // Whether the system can open a URL, and opening it.
        std::function<bool(const std::string&)> canOpenURL;
        std::function<void(const std::string&)> openURL;
        // This desktop's mail programs, and starting one.
        std::function<std::vector<EmailClient>()> desktopMailPrograms;
        std::function<void(const EmailClient&)> openDesktopMailProgram;
        std::shared_ptr<foundation::NotificationCenter> notifications;
    };

    struct Private {};
    EmailVerificationViewController(Private, Dependencies dependencies);
    static std::shared_ptr<EmailVerificationViewController> make(Dependencies dependencies);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    bool isSentEmail() const { return isSentEmail_; }
    const std::vector<EmailClient>& emailClients();
    const std::shared_ptr<HeaderView>& headerView() const { return headerView_; }
    const std::shared_ptr<BottomButton>& mailButton() const { return mailButton_; }
    const std::shared_ptr<BottomButton>& notNowButton() const { return notNowButton_; }
    void showMailAppChooser();

private:
    Dependencies dependencies_;
    bool isSentEmail_ = false;
    std::optional<std::vector<EmailClient>> emailClients_;
    std::vector<reactive::AnyCancellable> cancellables_;
    std::vector<foundation::NotificationObserver> observers_;
    std::shared_ptr<HeaderView> headerView_;
    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<BottomButton> mailButton_;
    std::shared_ptr<BottomButton> notNowButton_;

    std::weak_ptr<EmailVerificationViewController> weakSelf();
    std::string email() const;
    void requestVerificationEmail();
    void configureMailButton();
    void openMailApp(const EmailClient& client);
    MailAppChooser::MailApps mailApps() const;
    void makeViews();
    void observeApplication();
};

}  // namespace zova
