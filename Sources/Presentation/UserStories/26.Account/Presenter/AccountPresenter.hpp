#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/13.Login/Presenter/LoginState.hpp"
#include "Presentation/UserStories/26.Account/Presenter/AccountRow.hpp"
#include "Presentation/UserStories/26.Account/Presenter/IAccountPresenterDelegate.hpp"
#include "Services/AuthServiceContract/IAuthServiceDelegate.hpp"
#include "Services/UserAccountUpdater/IUserAccountUpdater.hpp"

namespace zova {

// What the account presenter draws into.
class IAccountView {
public:
    virtual ~IAccountView() = default;
    // The rows of a signed-in user; none and `anonymous` for the sign-up card.
    virtual void show(const std::vector<AccountRow>& rows, bool anonymous) = 0;
    // Pops (or dismisses) the screen; `completion` once it has gone.
    virtual void close(std::function<void()> completion) = 0;
};

// The account screen's presenter: the rows, the change flows through the sign-in module, and
// sign-out and deletion, each confirmed first and ending with an anonymous user and the screen
// closed. It is the delegate of its own authentication service. Main thread.
class AccountPresenter : public IAuthServiceDelegate,
                         public UserAccountUpdaterDelegate,
                         public std::enable_shared_from_this<AccountPresenter> {
public:
    enum class State { empty, loading, data, update };
    using Properties = std::map<std::string, std::string>;

    struct Dependencies {
        // The signed-in user's fields; none for an anonymous user (or none at all).
        std::function<std::optional<AccountFields>()> readAccount;
        std::function<std::string(const std::string&)> formatPhone;
        // The authentication service's operations (their answers come to this delegate).
        std::function<void()> signOut;
        std::function<void()> deleteAccount;
        // Shows the window loader and signs in anonymously, answered through `didSignInWithType`.
        std::function<void()> signInAnonymously;
        // The confirmation alerts: `confirmed` or `cancelled` runs on the user's answer.
        std::function<void(std::function<void()> confirmed, std::function<void()> cancelled)> confirmSignOut;
        std::function<void(std::function<void()> confirmed, std::function<void()> cancelled)> confirmDeletion;
        // The sign-in module in a change state; `deleted` runs when it deleted the account.
        std::function<void(LoginAssemblyState, std::optional<std::string> current,
                           std::function<void()> deleted)>
            openLogin;
        std::function<void()> openSignUp;
        std::function<void()> verifyEmail;
        std::function<void(const std::string& event, const Properties& properties)> track;
        // Forgets the stored back-end choice of the deleted account.
        std::function<void()> forgetBackendChoice;
        std::function<void(const std::string&)> breadcrumb;
    };

    static std::shared_ptr<AccountPresenter> make(Dependencies dependencies);
    explicit AccountPresenter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::weak_ptr<IAccountView> view;
    std::weak_ptr<IAccountPresenterDelegate> delegate;

    State state() const { return state_; }
    const std::vector<AccountRow>& rows() const { return rows_; }
    bool isBusy() const { return startedSignOut_ || startedDeleteAccount_; }

    void viewDidLoad();
    void reloadIfIdle();
    void didTapChange(AccountRow::Field field);
    void didTapVerifyEmail();
    void didTapSignOut();
    void didTapDeleteAccount();
    void didTapSignUp();

    // The authentication service's answers.
    void didSignIn(const cloud::AuthDataResult&) override {}
    bool didFailSignIn(const foundation::Error&) override { return false; }
    void didSignInWithType(const cloud::AuthDataResult& result, AuthType type) override;
    bool shouldHandle(const AuthError& error, const std::optional<AccountChange>& change) override;
    void didSignOut() override { signOutStepFinished(true); }
    void didFailToSignOut() override { startedSignOut_ = false; }
    void didFinish(const AccountChange& change) override;

    // The account updater's notices that may change the rows.
    void accountDidUpdate() override { reloadIfIdle(); }
    void appDataSourceDidUpdate(const std::optional<foundation::Error>&) override { reloadIfIdle(); }

private:
    void reload();
    void signOutConfirmed();
    void deleteAccountConfirmed();
    void signOutStepFinished(bool needsAnonymousSignIn);
    void closeAndTellDelegate();
    void track(const std::string& event, const Properties& properties = {});

    Dependencies dependencies_;
    State state_ = State::empty;
    std::vector<AccountRow> rows_;
    bool startedSignOut_ = false;
    bool startedDeleteAccount_ = false;
};

}  // namespace zova
