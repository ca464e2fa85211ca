// The Apple, Google and Facebook sign-ins of the authentication service, and the new logins
// through those providers that account changes may need.
#include "Core/Constants/StringLocalization.hpp"
#include "Services/AuthService/AppleAuthService.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "Services/AuthService/FacebookAuthService.hpp"
#include "Services/AuthService/GoogleAuthService.hpp"
#include "cloud/App.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "cloud/UserProfileChangeRequest.hpp"

namespace zova {

std::shared_ptr<AppleAuthService> AuthService::appleAuthService() {
    if (!appleAuthService_)
        appleAuthService_ =
            std::make_shared<AppleAuthService>(weak_from_this(), dependencies_.auth, dependencies_.debugLogs);
    return appleAuthService_;
}

void AuthService::signInWithApple() {
    auto apple = appleAuthService();
    apple->flow = {};
    apple->start(false);
}

std::string AuthService::googleClientID() const {
    if (!dependencies_.auth || !dependencies_.auth->app()) return {};
    return dependencies_.auth->app()->options().clientID;
}

void AuthService::signInWithGoogle() {
    const auto clientID = googleClientID();
    if (clientID.empty()) return;
    googleAuthService_ = std::make_shared<GoogleAuthService>(
        weak_from_this(), dependencies_.topViewController, dependencies_.debugLogs);
    googleAuthService_->signIn(clientID);
}

void AuthService::signInWithFacebook() {
    facebookAuthService_ = std::make_shared<FacebookAuthService>(weak_from_this(), dependencies_.debugLogs);
    facebookAuthService_->signIn();
}

void AuthService::clearProvider(AuthType type) {
    if (type == AuthType::google) googleAuthService_.reset();
    if (type == AuthType::facebook) facebookAuthService_.reset();
}

void AuthService::providerDidSignIn(AuthType type, const cloud::AuthCredential& credential,
                                    std::optional<std::string> name, std::optional<std::string> email) {
    clearProvider(type);
    std::weak_ptr<AuthService> weak = weak_from_this();
    reloadThen([weak, type, credential, name, email] {
        auto self = weak.lock();
        if (!self || !self->dependencies_.auth) return;
        const auto user = self->dependencies_.auth->currentUser();
        self->showLoader();
        const bool appleLinkFailed = type == AuthType::apple && self->appleLinkingFailed_.value_or(false);
        if (appleLinkFailed) self->appleLinkingFailed_ = false;
        if (appleLinkFailed && user && user->isAnonymous() && self->dependencies_.dataMigration)
            return self->migrate(credential, type);
        if (!appleLinkFailed && user && user->isAnonymous()) {
            return user->link(credential, [weak, credential, type](SignInResult result) {
                if (auto self = weak.lock()) self->linked(std::move(result), credential, type);
            });
        }
        self->dependencies_.auth->signIn(credential, [weak, type, name, email](SignInResult result) {
            auto self = weak.lock();
            if (!self) return;
            // Apple names the user only on the first sign-in: its name fills a missing profile name.
            if (result && name && result->additionalUserInfo &&
                !result->additionalUserInfo->profile.contains("name"))
                result->additionalUserInfo->profile["name"] = *name;
            self->providerAnswered(std::move(result), type, email);
        });
    });
}

// A missing display name or e-mail is taken from the provider's profile before the sign-in is
// reported, whatever that update answers.
void AuthService::providerAnswered(SignInResult result, AuthType type, std::optional<std::string> email) {
    if (!result) return handleSignInResult(std::move(result), type, email);
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    if (!user) {
        report(makeAuthError(AuthError::Kind::userInfoNotFound, localized("errors_errorUserInfoNotFound")),
               std::nullopt, false);
        return;
    }
    std::optional<std::string> name, profileEmail;
    if (result->additionalUserInfo) {
        const auto& profile = result->additionalUserInfo->profile;
        if (auto found = profile.find("name"); found != profile.end() && !found->second.empty())
            name = found->second;
        if (auto found = profile.find("email"); found != profile.end() && !found->second.empty())
            profileEmail = found->second;
    }
    std::weak_ptr<AuthService> weak = weak_from_this();
    auto then = [weak, result, type, email](std::optional<foundation::Error>) mutable {
        if (auto self = weak.lock()) self->handleSignInResult(std::move(result), type, email);
    };
    if ((!user->displayName() || user->displayName()->empty()) && name) {
        auto request = user->createProfileChangeRequest();
        request->displayName = *name;
        return request->commitChanges(
            [request, then = std::move(then)](std::optional<foundation::Error> error) mutable {
                then(std::move(error));
            });
    }
    if (!user->email() && profileEmail) return user->updateEmail(*profileEmail, std::move(then));
    handleSignInResult(std::move(result), type, email);
}

void AuthService::providerDidFail(AuthType type, const foundation::Error& error) {
    clearProvider(type);
    handleSignInResult(std::unexpected(error), type);
}

void AuthService::providerDidReauthenticate(AuthType type, const cloud::AuthCredential& credential,
                                            const AccountChange& change) {
    clearProvider(type);
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    if (!user)
        return report(
            makeAuthError(AuthError::Kind::userInfoNotFound, localized("errors_errorUserInfoNotFound")),
            change);
    showLoader();
    std::weak_ptr<AuthService> weak = weak_from_this();
    user->reauthenticate(credential, [weak, type, change](SignInResult again) {
        auto self = weak.lock();
        if (!self) return;
        // The providers' own failures are shown without asking the delegate.
        const bool provider =
            type == AuthType::apple || type == AuthType::google || type == AuthType::facebook;
        if (!again) return self->report(again.error(), change, !provider);
        self->repeated_ = change;
        self->change(change);
    });
}

void AuthService::providerDidEndReauthentication(AuthType type) {
    clearProvider(type);
    hideLoader();
    repeated_.reset();
}

void AuthService::reauthenticateByProvider(const AuthError& error, const AccountChange& change) {
    const auto user = dependencies_.auth->currentUser();
    const auto providers = user->providerData();
    const auto first = providers.empty() ? std::string() : providers.front().providerID;
    if (user->isAnonymous()) {
        auto delegate = this->delegate();
        const auto anonymous = AuthError::from(makeAuthError(AuthError::Kind::userAlreadyAnonymous));
        if (delegate && delegate->shouldHandle(anonymous, change)) return;
        hideLoader();
        if (dependencies_.showError) dependencies_.showError(anonymous.localizedMessage());
        return logAuthFailure(anonymous);
    }
    if (first == "apple.com") {
        auto apple = appleAuthService();
        apple->flow.reauthenticating = change;
        return apple->start(true);
    }
    if (first == "google.com") {
        googleAuthService_ = std::make_shared<GoogleAuthService>(
            weak_from_this(), dependencies_.topViewController, dependencies_.debugLogs);
        return googleAuthService_->reauthenticate(googleClientID(), change);
    }
    if (first == "facebook.com") {
        facebookAuthService_ =
            std::make_shared<FacebookAuthService>(weak_from_this(), dependencies_.debugLogs);
        return facebookAuthService_->reauthenticate(change);
    }
    if (first == "phone") return reauthenticateByPhone(change);
    report(error.error(), change);
}

}  // namespace zova
