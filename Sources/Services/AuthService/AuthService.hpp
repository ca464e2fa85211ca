#pragma once

#include <chrono>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Core/Locator/LocatorEntry.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/AuthService/IProviderAuthOutput.hpp"
#include "Services/AuthService/PhoneAuthService.hpp"
#include "Services/AuthServiceContract/AuthCustomToken.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/AuthServiceContract/AuthTypes.hpp"
#include "Services/AuthServiceContract/IAuthService.hpp"
#include "Services/DataMigrationService/IDataMigrationService.hpp"
#include "cloud/AuthCredential.hpp"
#include "cloud/AuthDataResult.hpp"
#include "foundation/Date.hpp"
#include "foundation/NotificationCenter.hpp"

namespace cloud {
class Auth;
class ISharedWebCredentials;
class Functions;
class User;
}  // namespace cloud

namespace ui {
class UIViewController;
}

namespace zova {

class IDebugLogsService;

class AppleAuthService;
class FacebookAuthService;
class GoogleAuthService;

// The app's gateway to the cloud authentication service. Each owner makes its own and answers
// come to its delegate on the main queue. An anonymous user who signs up or in is linked to the
// new credential (keeping the user's data); when the credential belongs to another account the
// data migration service signs in and moves the anonymous user's data. Every failure ends in
// the failure report: the delegate may show it, else the error overlay shows its message and
// "signup_auth_failed" is sent. Account changes that the back end takes only after a recent login
// sign in again with the password the change carries and run once more. A new e-mail with its
// password, or a new password, is saved as the shared web credential of the app's web domain, and
// deleting an account removes its address's credential; the keyring's failures do not hold up
// the change. No password, token or code is ever logged or reported.
class AuthService final : public IAuthService,
                          public IProviderAuthOutput,
                          public IPhoneAuthRouter,
                          public std::enable_shared_from_this<AuthService> {
public:
    static constexpr const char* kAuthStateDidUpdate = "authStateDidUpdate";
    static constexpr const char* kUserRecordDidUpdate = "userRecordDidUpdate";

    struct Dependencies {
        std::shared_ptr<cloud::Auth> auth;
        std::shared_ptr<IDataMigrationService> dataMigration;
        std::shared_ptr<foundation::NotificationCenter> notifications;
        std::shared_ptr<const UserSettings> userSettings;
        // The error style of the progress overlay.
        std::function<void(const std::string& message)> showError;
        // Analytics events with their properties, and crash-report records of errors.
        std::function<void(const std::string& event, const std::map<std::string, std::string>&)> track;
        std::function<void(const foundation::Error&, const std::map<std::string, std::string>&)> recordError;
        // The back end's callable functions (the existence check of an e-mail or phone number).
        std::shared_ptr<cloud::Functions> functions;
        // "signup_completed" of a custom-token sign-in, sent once the first launch is recorded.
        std::function<void(MetricsDeeplinkHost tracker, foundation::Date date)> logSignUpCompleted;
        // The screen a provider's sign-in is presented from (the key window's top-most one).
        std::function<std::shared_ptr<ui::UIViewController>()> topViewController;
        // The full-window loading overlay, shown while an operation runs.
        std::function<void()> showWindowLoader;
        std::function<void()> hideWindowLoader;
        // The account's password saved for the app's web domain, so that the web site's password
        // autofill offers it (the desktop keyring). Without a store or a domain nothing is saved.
        std::shared_ptr<cloud::ISharedWebCredentials> webCredentials;
        std::string webCredentialsDomain;
        // Where failures worth a support reply are noted (a keyring refusal, a provider's late
        // answer); absent: nowhere.
        std::shared_ptr<IDebugLogsService> debugLogs;
    };
    using SignInResult = std::expected<cloud::AuthDataResult, foundation::Error>;

    static std::shared_ptr<AuthService> make(Dependencies dependencies);
    ~AuthService() override;

    void setDelegate(std::weak_ptr<IAuthServiceDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }
    void signIn(const std::string& customToken, MetricsDeeplinkHost tracker) override {
        deliverCustomToken(customToken, tracker);
    }
    void finishSignIn(SignInResult result) override {
        handleSignInResult(std::move(result), AuthType::anonymous);
    }

    // The start-up hand-over of a custom sign-in token: the completion gets the token delivered
    // (before or during the wait) or, after `timeout`, none; it is called once.
    void waitForCustomToken(std::chrono::milliseconds timeout,
                            std::function<void(std::optional<AuthCustomToken>)> completion);
    void deliverCustomToken(std::string token, MetricsDeeplinkHost tracker);

    // The answer of the custom-token sign-in the app makes at launch: remembered in the settings,
    // "signup_completed" sent, a missing display name or e-mail taken from the token's profile
    // before the sign-in is reported. The completion gets the sign-in's error, if any.
    void handleCustomTokenSignIn(SignInResult result, MetricsDeeplinkHost tracker,
                                 std::function<void(std::optional<foundation::Error>)> completion);
    // The anonymous sign-in the app starts at launch; a failure is recorded and signs out.
    void handleAnonymousSignInAtStart(SignInResult result);
    void handleSignInResult(SignInResult result, AuthType type,
                            std::optional<std::string> email = std::nullopt, bool showsError = true);

    // The name, when given, becomes the new account's display name before the sign-up is told.
    void signUp(const std::string& email, const std::string& password,
                std::optional<std::string> name = std::nullopt);
    void signIn(const std::string& email, const std::string& password);
    void signOut();
    void change(const AccountChange& change);
    // Whether an account uses the e-mail: success with the back end's answer or the mapped error,
    // on the main queue, once.
    void checkUserExists(const std::string& email,
                         std::function<void(std::expected<bool, AuthError>)> completion);

    // No error is success; an error is the failure it maps to.
    static void finish(const std::optional<foundation::Error>& error,
                       const std::function<void(std::expected<void, AuthError>)>& completion) {
        if (!error) return completion({});
        completion(std::unexpected(AuthError::from(*error)));
    }

    // Sign-in with Apple, Google or Facebook: the provider's credential signs in, or is linked to
    // an anonymous user (whose data moves when the credential already has an account).
    std::shared_ptr<AppleAuthService> appleAuthService();
    void signInWithApple();
    void signInWithGoogle();
    void signInWithFacebook();

    void providerDidSignIn(AuthType type, const cloud::AuthCredential& credential,
                           std::optional<std::string> name, std::optional<std::string> email) override;
    void providerDidFail(AuthType type, const foundation::Error& error) override;
    void providerDidReauthenticate(AuthType type, const cloud::AuthCredential& credential,
                                   const AccountChange& change) override;
    void providerDidEndReauthentication(AuthType type) override;

    // Phone sign-in: a code is texted to the number and the delegate's code screen shows the
    // waiting value; the typed code signs up (an anonymous user is linked) or signs in (an
    // anonymous user's data moves into the account).
    void verifyPhone(const PhoneAuthModel& model, PhoneAuthService::Completion completion);
    void signInWithPhone(const PhoneAuthModel& model);
    void showPhoneCodeWaiting(const PhoneCodeWaiting& waiting) override;
    // Whether an account uses the phone number (E.164): as `checkUserExists` for an e-mail.
    void checkUserExists(const PhoneNumber& phone,
                         std::function<void(std::expected<bool, AuthError>)> completion);

    // Analytics and crash-report record of one failure (the message only).
    void logAuthFailure(const AuthError& error);

private:
    explicit AuthService(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}
    void start();
    std::shared_ptr<IAuthServiceDelegate> delegate() const { return delegate_.lock(); }
    void showLoader() const {
        if (dependencies_.showWindowLoader) dependencies_.showWindowLoader();
    }
    void hideLoader() const {
        if (dependencies_.hideWindowLoader) dependencies_.hideWindowLoader();
    }
    void report(const foundation::Error& error, const std::optional<AccountChange>& change,
                bool askDelegate = true);
    void reloadThen(std::function<void()> next);
    void linkOrSignIn(const cloud::AuthCredential& credential, AuthType type, bool createWhenNotAnonymous,
                      const std::string& email, const std::string& password);
    void linked(SignInResult result, const cloud::AuthCredential& credential, AuthType type);
    // Signs in with a credential of another account and moves the anonymous user's data there.
    void migrate(const cloud::AuthCredential& credential, AuthType type);
    void deleteAccount(const AccountChange& change);
    void changeName(const AccountChange& change);
    void changeEmail(const AccountChange& change);
    void updateEmail(const AccountChange& change);
    void changePassword(const AccountChange& change);
    void changePhone(const AccountChange& change);
    void updatePhone(const AccountChange& change, const PhoneNumber& phone);
    void reauthenticateByPhone(const AccountChange& change);
    void phoneVerificationFailed(const foundation::Error& error, const std::optional<AccountChange>& change);
    void callUserExists(const char* key, const std::string& value,
                        std::function<void(std::expected<bool, AuthError>)> completion);
    // The answer of a change that may need a recent login: done, or re-authenticated and repeated.
    void changeAnswered(const std::optional<foundation::Error>& error, const AccountChange& change,
                        std::function<void()> done);
    void recoverRecentLogin(const AuthError& error, const AccountChange& change);
    void finished(const AccountChange& change, bool postsUpdate, std::optional<std::string> previousEmail);
    // The shared web credential of `account` on the web domain, saved or removed without waiting:
    // a failure (no keyring reachable) is logged, without the account or the password, and the
    // change goes on.
    void saveWebCredential(const std::string& account, const std::string& password);
    void removeWebCredential(const std::string& account);
    // A new login through the provider the user signed up with, then the change again.
    void reauthenticateByProvider(const AuthError& error, const AccountChange& change);
    void providerAnswered(SignInResult result, AuthType type, std::optional<std::string> email);
    std::string googleClientID() const;
    void clearProvider(AuthType type);
    void post(const char* name, std::optional<std::string> previousEmail = std::nullopt);
    void completeProfile(SignInResult result);

    void reportSignIn(const cloud::AuthDataResult& result, AuthType type);

    Dependencies dependencies_;
    std::weak_ptr<IAuthServiceDelegate> delegate_;
    // The name typed for the e-mail sign-up under way.
    std::optional<std::string> signUpName_;
    std::optional<std::uint64_t> listenerHandle_;
    // The start-up hand-over: who waits (and which wait it is) and a token that came first.
    std::function<void(std::optional<AuthCustomToken>)> waiting_;
    std::uint64_t waitGeneration_ = 0;
    std::optional<AuthCustomToken> deliveredToken_;
    // The change being repeated after a new login (a second request for one is reported).
    std::optional<AccountChange> repeated_;
    // Set when linking an Apple credential failed without a replacement credential: the next
    // Apple sign-in of an anonymous user signs in through the data migration.
    std::optional<bool> appleLinkingFailed_;
    std::shared_ptr<AppleAuthService> appleAuthService_;
    std::shared_ptr<GoogleAuthService> googleAuthService_;
    std::shared_ptr<FacebookAuthService> facebookAuthService_;
    std::shared_ptr<PhoneAuthService> phoneAuthService_;
};

// The application's own instance (it lives as long as the process).
template <>
struct LocatorEntry<AuthService> {
    static constexpr std::string_view name = "AuthService";
};

}  // namespace zova
