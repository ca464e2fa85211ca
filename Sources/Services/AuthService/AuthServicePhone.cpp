// Phone sign-in, the phone-number change and a phone user's new login of the authentication
// service; the codes are texted by the back end (here: into its outbox).
#include "Core/Constants/StringLocalization.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"

namespace zova {

void AuthService::verifyPhone(const PhoneAuthModel& model, PhoneAuthService::Completion completion) {
    phoneAuthService_ = std::make_shared<PhoneAuthService>(weak_from_this(), dependencies_.auth);
    phoneAuthService_->start(model, std::move(completion));
}

void AuthService::showPhoneCodeWaiting(const PhoneCodeWaiting& waiting) {
    hideLoader();
    if (auto delegate = this->delegate()) delegate->showPhoneCodeWaiting(waiting);
}

void AuthService::checkUserExists(const PhoneNumber& phone,
                                  std::function<void(std::expected<bool, AuthError>)> completion) {
    callUserExists("phoneNumber", phone.e164(), std::move(completion));
}

// A wrong or expired code keeps the code screen open for another try; anything else closes it.
void AuthService::phoneVerificationFailed(const foundation::Error& error,
                                          const std::optional<AccountChange>& change) {
    const auto kind = AuthError::from(error).kind;
    if (kind != AuthError::Kind::invalidVerificationCode &&
        kind != AuthError::Kind::verificationCodeExpired) {
        if (auto delegate = this->delegate()) delegate->didEndPhoneVerification();
    }
    report(error, change);
}

void AuthService::signInWithPhone(const PhoneAuthModel& model) {
    std::weak_ptr<AuthService> weak = weak_from_this();
    verifyPhone(model, [weak, isSignUp = model.isSignUp](
                           std::expected<cloud::AuthCredential, foundation::Error> credential) {
        auto self = weak.lock();
        if (!self) return;
        if (!credential) return self->phoneVerificationFailed(credential.error(), std::nullopt);
        if (isSignUp) return self->linkOrSignIn(*credential, AuthType::phoneSignUp, false, "", "");
        self->reloadThen([weak, credential = *credential] {
            auto self = weak.lock();
            if (!self || !self->dependencies_.auth) return;
            const auto user = self->dependencies_.auth->currentUser();
            self->showLoader();
            auto done = [weak](SignInResult result) {
                if (auto self = weak.lock())
                    self->handleSignInResult(std::move(result), AuthType::phoneLogIn);
            };
            if (!user || !user->isAnonymous() || !self->dependencies_.dataMigration)
                return self->dependencies_.auth->signIn(credential, std::move(done));
            // Signing in from an anonymous session brings that session's data along.
            self->dependencies_.dataMigration->migrate(
                credential, [done](std::optional<cloud::AuthDataResult> migrated,
                                   std::optional<foundation::Error> error) {
                    if (migrated) return done(std::move(*migrated));
                    done(std::unexpected(error.value_or(makeAuthError(AuthError::Kind::somethingWentWrong))));
                });
        });
    });
}

void AuthService::changePhone(const AccountChange& change) {
    const auto phone = PhoneNumber::fromE164(change.value);
    if (!phone) return report(makeAuthError(AuthError::Kind::somethingWentWrong), change);
    std::weak_ptr<AuthService> weak = weak_from_this();
    checkUserExists(*phone, [weak, change, phone = *phone](std::expected<bool, AuthError> exists) {
        auto self = weak.lock();
        if (!self) return;
        if (!exists) return self->report(exists.error().error(), change);
        // Either answer goes on: a number another account holds is refused by the update itself.
        self->updatePhone(change, phone);
    });
}

void AuthService::updatePhone(const AccountChange& change, const PhoneNumber& phone) {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    if (!user)
        return report(
            makeAuthError(AuthError::Kind::userInfoNotFound, localized("errors_errorUserInfoNotFound")),
            change);
    const PhoneAuthModel model{phone, user->displayName(), user->email(), false};
    std::weak_ptr<AuthService> weak = weak_from_this();
    verifyPhone(model, [weak, change,
                        user](std::expected<cloud::AuthCredential, foundation::Error> credential) {
        auto self = weak.lock();
        if (!self) return;
        if (!credential) return self->phoneVerificationFailed(credential.error(), change);
        self->showLoader();
        user->updatePhoneNumber(*credential, [weak, change, user](std::optional<foundation::Error> error) {
            auto self = weak.lock();
            if (!self) return;
            self->changeAnswered(error, change, [&] { self->finished(change, true, user->email()); });
        });
    });
}

void AuthService::reauthenticateByPhone(const AccountChange& change) {
    const auto user = dependencies_.auth->currentUser();
    const auto phone = user->phoneNumber() ? PhoneNumber::fromE164(*user->phoneNumber()) : std::nullopt;
    if (!phone) return report(makeAuthError(AuthError::Kind::somethingWentWrong), change);
    std::weak_ptr<AuthService> weak = weak_from_this();
    verifyPhone({*phone, user->displayName(), user->email(), false},
                [weak, change](std::expected<cloud::AuthCredential, foundation::Error> credential) {
                    auto self = weak.lock();
                    if (!self) return;
                    if (!credential) return self->phoneVerificationFailed(credential.error(), change);
                    self->providerDidReauthenticate(AuthType::phoneLogIn, *credential, change);
                });
}

}  // namespace zova
