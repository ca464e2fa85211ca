/*
 * Drives the account screen from row loading to sign-out and deletion, with the outside work
 * passed in as callbacks. A reload reads the account, turns it into rows and hands them to the
 * view, unless a confirmed sign-out or deletion has set its busy flag. Both of those flows wait
 * for the user's confirmation, start the service operation and then meet in signOutStepFinished,
 * which first requests an anonymous sign-in and, once that is answered, closes the screen.
 * Callbacks hold the presenter weakly, so a late answer after its destruction does nothing.
 */
#include "Presentation/UserStories/26.Account/Presenter/AccountPresenter.hpp"

#include "Services/MetricsManager/ProfileMetricsEvents.hpp"

#include "foundation/DispatchQueue.hpp"

namespace zova {

namespace {

// Gives the value sent as the "type" property of the change-tap event. The final return covers a
// value outside the enumeration, which is reported as "name".
const char* changeType(AccountRow::Field field) {
    switch (field) {
        case AccountRow::Field::name:
            return "name";
        case AccountRow::Field::email:
            return "email";
        case AccountRow::Field::password:
            return "password";
        case AccountRow::Field::phone:
            return "phone";
    }
    return "name";
}

}  // namespace

std::shared_ptr<AccountPresenter> AccountPresenter::make(Dependencies dependencies) {
    return std::make_shared<AccountPresenter>(std::move(dependencies));
}

void AccountPresenter::track(const std::string& event, const Properties& properties) {
    // Calling an empty std::function throws, so optional callbacks are tested before use here and
    // in the methods below.
    if (dependencies_.track) dependencies_.track(event, properties);
}

void AccountPresenter::viewDidLoad() {
    // The first load runs in a later turn of the main queue, after viewDidLoad has returned.
    // weak_from_this only yields a usable pointer when a shared_ptr owns the presenter, as make
    // arranges.
    foundation::DispatchQueue::main()->async([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->reloadIfIdle();
    });
}

// While a confirmed sign-out or deletion runs, the account's changes do not redraw the screen.
void AccountPresenter::reloadIfIdle() {
    if (!isBusy()) reload();
}

void AccountPresenter::reload() {
    // A first load goes from empty through loading to data, and a later one from data through
    // update to data. The whole pass is synchronous, so the middle state is visible only to
    // callbacks that run inside it.
    state_ = state_ == State::data ? State::update : State::loading;
    const auto account = dependencies_.readAccount ? dependencies_.readAccount() : std::nullopt;
    rows_ = account ? makeAccountRows(*account, dependencies_.formatPhone) : std::vector<AccountRow>{};
    state_ = State::data;
    // The breadcrumb carries the row's subtitle, which is the localized field label; the user's
    // value is in title and is not written.
    if (dependencies_.breadcrumb)
        for (const auto& row : rows_)
            dependencies_.breadcrumb("account sectionData = accountInfo(" + row.subtitle + ")");
    if (auto shown = view.lock()) shown->show(rows_, !account);
}

// The tap is tracked before openLogin is tested, so it is counted even when no change flow can
// open. The current value is passed along for name, e-mail and phone, but not for the password.
void AccountPresenter::didTapChange(AccountRow::Field field) {
    track(ProfileMetricsEvents::accountChangeTap, {{"type", changeType(field)}});
    if (!dependencies_.openLogin) return;
    const auto account = dependencies_.readAccount ? dependencies_.readAccount() : std::nullopt;
    switch (field) {
        case AccountRow::Field::name:
            return dependencies_.openLogin(LoginAssemblyState::changeName,
                                           account ? account->name : std::nullopt, {});
        case AccountRow::Field::email:
            return dependencies_.openLogin(LoginAssemblyState::changeEmail,
                                           account ? account->email : std::nullopt, {});
        case AccountRow::Field::password:
            return dependencies_.openLogin(LoginAssemblyState::changePassword, std::nullopt, {});
        case AccountRow::Field::phone:
            return dependencies_.openLogin(LoginAssemblyState::changePhone,
                                           account ? account->phoneNumber : std::nullopt, {});
    }
}

void AccountPresenter::didTapVerifyEmail() {
    const auto account = dependencies_.readAccount ? dependencies_.readAccount() : std::nullopt;
    // A missing account, a missing e-mail and an empty e-mail all end here without a request.
    if (account && account->email && !account->email->empty() && dependencies_.verifyEmail)
        dependencies_.verifyEmail();
}

void AccountPresenter::didTapSignUp() {
    if (dependencies_.openSignUp) dependencies_.openSignUp();
}

// Nothing is signed out until the confirmed callback runs; cancelling only makes sure the busy
// flag is down.
void AccountPresenter::didTapSignOut() {
    if (!dependencies_.confirmSignOut) return;
    dependencies_.confirmSignOut(
        [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->signOutConfirmed();
        },
        [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->startedSignOut_ = false;
        });
}

void AccountPresenter::didTapDeleteAccount() {
    track(ProfileMetricsEvents::accountDeleteTap);
    if (!dependencies_.confirmDeletion) return;
    dependencies_.confirmDeletion(
        [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->deleteAccountConfirmed();
        },
        [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->startedDeleteAccount_ = false;
        });
}

// With an account, the path is signOut, didSignOut, signInAnonymously, didSignInWithType and then
// closing. With no account there is nothing to sign out, so the screen closes at once and the busy
// flag stays unset.
void AccountPresenter::signOutConfirmed() {
    track(ProfileMetricsEvents::signOut);
    if (!dependencies_.readAccount || !dependencies_.readAccount()) return closeAndTellDelegate();
    // Set before the call because the service may answer while signOut is still running:
    // didFailToSignOut would otherwise clear the flag too early and leave it set afterwards.
    startedSignOut_ = true;
    if (dependencies_.signOut) dependencies_.signOut();
}

void AccountPresenter::deleteAccountConfirmed() {
    if (dependencies_.forgetBackendChoice) dependencies_.forgetBackendChoice();
    track(ProfileMetricsEvents::deleteAccount);
    if (!dependencies_.readAccount || !dependencies_.readAccount()) return closeAndTellDelegate();
    startedDeleteAccount_ = true;
    if (dependencies_.deleteAccount) dependencies_.deleteAccount();
}

// True means the old user is gone and an anonymous one is still needed; false means that user has
// arrived and the screen can close.
void AccountPresenter::signOutStepFinished(bool needsAnonymousSignIn) {
    if (needsAnonymousSignIn) {
        if (dependencies_.signInAnonymously) dependencies_.signInAnonymously();
        return;
    }
    track(ProfileMetricsEvents::signOutCompleted);
    closeAndTellDelegate();
}

void AccountPresenter::didSignInWithType(const cloud::AuthDataResult&, AuthType type) {
    // The busy test keeps an anonymous sign-in that belongs to neither flow from closing the
    // screen.
    if (type == AuthType::anonymous && isBusy()) signOutStepFinished(false);
}

void AccountPresenter::didFinish(const AccountChange& change) {
    if (change.kind != AccountChange::Kind::deleteAccount) return;
    track(ProfileMetricsEvents::deleteCompleted);
    signOutStepFinished(true);
}

// A deletion that needs a fresh sign-in asks for it; any other failure is shown by the service
// and leaves the screen as it was, reloading again, with nothing deleted.
bool AccountPresenter::shouldHandle(const AuthError& error, const std::optional<AccountChange>& change) {
    const bool deleting = change && change->kind == AccountChange::Kind::deleteAccount;
    if (deleting && error.kind == AuthError::Kind::requiresRecentLogin && dependencies_.openLogin) {
        // The busy flag stays set while the sign-in module is open. When that module has deleted
        // the account, the flow joins the usual path, and the anonymous sign-in that follows still
        // passes the isBusy test.
        dependencies_.openLogin(LoginAssemblyState::deleteAccount, std::nullopt, [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->signOutStepFinished(true);
        });
        return true;
    }
    if (deleting) startedDeleteAccount_ = false;
    return false;
}

// The delegate is told from the view's completion, so it acts after the screen has gone; with no
// view left it is told immediately.
void AccountPresenter::closeAndTellDelegate() {
    auto tell = [weak = weak_from_this()] {
        if (auto self = weak.lock())
            if (auto owner = self->delegate.lock()) owner->accountDidSignOut();
    };
    if (auto shown = view.lock()) return shown->close(std::move(tell));
    tell();
}

}  // namespace zova
