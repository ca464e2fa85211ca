/*
 * Carries sign-in, sign-up, sign-out and account changes from the platform's answers to the
 * delegate, the notifications and the error display. Sign-ins of every kind meet in
 * handleSignInResult(), which ends in reportSignIn() or a failure report; account changes enter
 * through change() and end in finished(), report() or a new login that repeats the change.
 * Asynchronous answers hold the service weakly and do nothing once it is gone. Between calls it
 * remembers a waiting completion or an early custom token, the name for a running sign-up, and the
 * change being repeated after a new login.
 */
#include "Services/AuthService/AuthService.hpp"

#include <algorithm>
#include <utility>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "cloud/Auth.hpp"
#include "cloud/AuthErrorCode.hpp"
#include "cloud/EmailAuthProvider.hpp"
#include "cloud/Functions.hpp"
#include "cloud/User.hpp"
#include "cloud/UserProfileChangeRequest.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

namespace {

using Kind = AuthError::Kind;

// The anonymous type is in neither this group nor the e-mail group, so its failures are offered to
// the delegate like those of an e-mail sign-in.
bool isProviderType(AuthType type) {
    return type == AuthType::facebook || type == AuthType::google || type == AuthType::apple;
}

bool isEmailType(AuthType type) { return type == AuthType::emailSignUp || type == AuthType::emailLogIn; }

// Tells whether the account has a given way to log in; "password" is the identifier that decides
// between a password login and a provider login below.
bool hasProvider(const cloud::User& user, std::string_view id) {
    const auto providers = user.providerData();
    return std::ranges::any_of(providers, [&](const cloud::UserInfo& info) { return info.providerID == id; });
}

void onMain(std::function<void()> work) { foundation::DispatchQueue::main()->async(std::move(work)); }

}  // namespace

std::shared_ptr<AuthService> AuthService::make(Dependencies dependencies) {
    // The object must belong to a shared_ptr before its other methods run, because their callbacks
    // are built on weak_from_this().
    std::shared_ptr<AuthService> service(new AuthService(std::move(dependencies)));
    service->start();
    return service;
}

void AuthService::start() {
    if (!dependencies_.auth) return;
    // The state listener only keeps the service in step with the platform; nothing is logged.
    listenerHandle_ =
        dependencies_.auth->addStateDidChangeListener([](cloud::Auth&, std::shared_ptr<cloud::User>) {}).id;
}

AuthService::~AuthService() {
    // Only the listener's id is stored, so the handle is built again around it. Without an auth
    // object start() registered nothing and there is nothing to remove.
    if (dependencies_.auth && listenerHandle_)
        dependencies_.auth->removeStateDidChangeListener(
            cloud::AuthStateDidChangeListenerHandle{*listenerHandle_});
}

// --- start-up -------------------------------------------------------------------------------

void AuthService::waitForCustomToken(std::chrono::milliseconds timeout,
                                     std::function<void(std::optional<AuthCustomToken>)> completion) {
    // Each wait gets its own number, so the timeout of an earlier wait cannot end a later one. If
    // wait 1 is answered and wait 2 begins, the timer of wait 1 finds 2 instead of 1 and returns.
    const auto generation = ++waitGeneration_;
    waiting_ = std::move(completion);
    // A token that came before anybody waited is handed over inside this call, and no timeout is
    // scheduled.
    if (deliveredToken_) {
        auto token = std::exchange(deliveredToken_, std::nullopt);
        // The completion is moved out of the member before it runs, so it may start a new wait
        // without having that wait erased afterwards.
        auto waiter = std::exchange(waiting_, nullptr);
        waiter(std::move(token));
        return;
    }
    std::weak_ptr<AuthService> weak = weak_from_this();
    foundation::DispatchQueue::main()->asyncAfter(timeout, [weak, generation] {
        auto self = weak.lock();
        // A service that is gone, or a wait that already ended, does nothing.
        if (!self || !self->waiting_ || self->waitGeneration_ != generation) return;
        auto waiter = std::exchange(self->waiting_, nullptr);
        waiter(std::nullopt);
    });
}

// Either answers the current wait or keeps the token for the next one. Only one token is kept: a
// second early delivery replaces the first.
void AuthService::deliverCustomToken(std::string token, MetricsDeeplinkHost tracker) {
    AuthCustomToken delivered{std::move(token), tracker};
    if (!waiting_) {
        // Handed over when somebody waits (once: a token signs in one time).
        deliveredToken_ = std::move(delivered);
        return;
    }
    auto waiter = std::exchange(waiting_, nullptr);
    waiter(std::move(delivered));
}

void AuthService::handleCustomTokenSignIn(SignInResult result, MetricsDeeplinkHost tracker,
                                          std::function<void(std::optional<foundation::Error>)> completion) {
    if (!result) {
        // Copied first, because the result is moved into the shared handler and the completion
        // still needs the error.
        auto error = result.error();
        handleSignInResult(std::move(result), AuthType::anonymous);
        if (completion) completion(std::move(error));
        return;
    }
    if (dependencies_.userSettings)
        dependencies_.userSettings->signedInByCustomTokenRecently.setWrappedValue(true);
    if (dependencies_.logSignUpCompleted) dependencies_.logSignUpCompleted(tracker, foundation::Date::now());
    // The completion below does not wait for a profile update started here, so it can run before
    // the sign-in is reported to the delegate.
    completeProfile(std::move(result));
    if (completion) completion(std::nullopt);
}

// Expects a successful result, since it reads through it without a check; the caller has already
// returned on failure. Fills in a missing display name or address from the provider's profile,
// then hands the result to handleSignInResult().
void AuthService::completeProfile(SignInResult result) {
    const auto profileValue = [&](const char* key) -> std::optional<std::string> {
        if (!result->additionalUserInfo) return std::nullopt;
        const auto& profile = result->additionalUserInfo->profile;
        const auto found = profile.find(key);
        // A key with an empty value counts as absent, so an empty name or address is never written
        // to the account.
        if (found == profile.end() || found->second.empty()) return std::nullopt;
        return found->second;
    };
    const auto name = profileValue("name");
    const auto email = profileValue("email");
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    if (!user) {
        report(makeAuthError(Kind::userInfoNotFound, localized("errors_errorUserInfoNotFound")),
               std::nullopt);
        return;
    }
    std::weak_ptr<AuthService> weak = weak_from_this();
    // Whatever the profile update answers, the sign-in goes on to its report.
    auto then = [weak, result](std::optional<foundation::Error>) mutable {
        if (auto self = weak.lock()) self->handleSignInResult(std::move(result), AuthType::anonymous);
    };
    const auto displayName = user->displayName();
    // The name comes first and ends the method, so at most one update is sent. With both name and
    // address missing on the account and present in the profile, only the name is written.
    if ((!displayName || displayName->empty()) && name) {
        auto request = user->createProfileChangeRequest();
        request->displayName = *name;
        // The callback captures the request as well, which keeps it alive until the answer
        // arrives.
        request->commitChanges(
            [request, then = std::move(then)](std::optional<foundation::Error> error) mutable {
                then(std::move(error));
            });
        return;
    }
    if (!user->email() && email) return user->updateEmail(*email, std::move(then));
    handleSignInResult(std::move(result), AuthType::anonymous);
}

void AuthService::handleAnonymousSignInAtStart(SignInResult result) {
    // The error is recorded here with its own label before the shared handler takes the result.
    if (!result && dependencies_.recordError) {
        dependencies_.recordError(result.error(), {{"signInAnonymously at start", ""}});
    }
    const bool failed = !result.has_value();
    handleSignInResult(std::move(result), AuthType::anonymous);
    // A failed start also signs out, after the failure was handled, so no half-valid session is
    // left as the current user. The outcome of that sign-out is deliberately ignored.
    if (failed && dependencies_.auth) (void)dependencies_.auth->signOut();
}

// --- the sign-in result and the failure report ---------------------------------------------

void AuthService::post(const char* name, std::optional<std::string> previousEmail) {
    if (!dependencies_.notifications) return;
    foundation::Notification::UserInfo info;
    // Observers find the key only when an address is known; its absence means none was passed, not
    // an empty one.
    if (previousEmail) info.emplace("previousEmail", *previousEmail);
    dependencies_.notifications->post(name, nullptr, std::move(info));
}

// The common end of every sign-in. A failure is explained or only logged, a success without a user
// is reported as an error, and a real success goes to reportSignIn(), after the sign-up name is
// saved if there is one.
void AuthService::handleSignInResult(SignInResult result, AuthType type, std::optional<std::string> email,
                                     bool showsError) {
    if (!result) {
        auto error = AuthError::from(result.error());
        // An address attached to the error replaces the one passed in. Results that come through
        // linked() pass none, so for them the attached address is the only source.
        const auto attached = result.error().userInfo.find(cloud::kAuthErrorUserInfoEmailKey);
        if (attached != result.error().userInfo.end()) email = attached->second;
        // For a provider sign-in the bare "already in use" error does not say how the address is
        // registered, so the sign-in methods are fetched first and the report waits for that
        // answer.
        if (error.kind == Kind::emailAlreadyInUse && isProviderType(type) && email && dependencies_.auth) {
            std::weak_ptr<AuthService> weak = weak_from_this();
            dependencies_.auth->fetchSignInMethods(
                *email,
                [weak, type, showsError](std::expected<std::vector<std::string>, foundation::Error> methods) {
                    auto self = weak.lock();
                    if (!self) return;
                    const auto shown = [&]() -> foundation::Error {
                        if (!methods) return methods.error();
                        // The special messages need the same provider on both sides. A Google
                        // sign-in whose address lists only "password" gets the general
                        // emailAlreadyInUse; one whose address lists "google.com" gets the Google
                        // duplication error.
                        auto has = [&](const char* id) {
                            return std::ranges::find(*methods, id) != methods->end();
                        };
                        if (type == AuthType::facebook && has("facebook.com"))
                            return makeAuthError(
                                Kind::signInWithFacebookFailedBecauseOfAccountDuplicationInDifferentApps);
                        if (type == AuthType::google && has("google.com"))
                            return makeAuthError(
                                Kind::signInWithGoogleFailedBecauseOfAccountDuplicationInDifferentApps);
                        if (type == AuthType::apple && has("apple.com"))
                            return makeAuthError(
                                Kind::signInWithAppleFailedBecauseOfAccountDuplicationInDifferentApps);
                        return makeAuthError(Kind::emailAlreadyInUse);
                    }();
                    // The delegate is not asked here, as with the other provider failures.
                    if (showsError) self->report(shown, std::nullopt, false);
                });
            return;
        }
        // The quiet path shows no message. The failure is still logged, unless the delegate
        // handles it; for a provider type the delegate is not asked and the failure is logged
        // directly.
        if (!showsError) {
            hideLoader();
            const auto delegate = this->delegate();
            if (!delegate || isProviderType(type) || !delegate->shouldHandle(error, std::nullopt))
                logAuthFailure(error);
            return;
        }
        report(result.error(), std::nullopt, !isProviderType(type));
        return;
    }
    if (!result->user) {
        report(makeAuthError(Kind::successfullAuthWithoutCredentials,
                             localized("errors_errorSuccessfullAuthWithoutCredentials")),
               std::nullopt);
        return;
    }
    // Taken out of the member so that one sign-up uses it once. Other sign-in types leave it
    // untouched.
    auto name = type == AuthType::emailSignUp ? std::exchange(signUpName_, std::nullopt) : std::nullopt;
    const auto displayName = result->user->displayName();
    // An existing display name wins over the one typed at sign-up.
    if (name && !name->empty() && (!displayName || displayName->empty())) {
        // Whatever the profile update answers, the sign-up itself worked.
        auto request = result->user->createProfileChangeRequest();
        request->displayName = *name;
        std::weak_ptr<AuthService> weak = weak_from_this();
        request->commitChanges([weak, request, done = *result, type](std::optional<foundation::Error>) {
            if (auto self = weak.lock()) self->reportSignIn(done, type);
        });
        return;
    }
    reportSignIn(*result, type);
}

void AuthService::reportSignIn(const cloud::AuthDataResult& result, AuthType type) {
    // Observers are told and the loader is gone before the delegate acts, so a screen change made
    // by the delegate does not happen under the loader.
    post(kAuthStateDidUpdate);
    hideLoader();
    if (auto delegate = this->delegate()) delegate->didSignInWithType(result, type);
}

// The end of a failed operation. The delegate may take over by returning true from shouldHandle(),
// and then neither the message nor the log entry is made.
void AuthService::report(const foundation::Error& failure, const std::optional<AccountChange>& change,
                         bool askDelegate) {
    // Forgetting the repeated change lets the user try the same change again later with a new
    // login of its own.
    repeated_.reset();
    hideLoader();
    const auto error = AuthError::from(failure);
    if (askDelegate) {
        if (auto delegate = this->delegate(); delegate && delegate->shouldHandle(error, change)) return;
    }
    if (dependencies_.showError) dependencies_.showError(error.localizedMessage());
    logAuthFailure(error);
}

void AuthService::logAuthFailure(const AuthError& error) {
    const auto message = error.localizedMessage();
    if (dependencies_.track) dependencies_.track("signup_auth_failed", {{"error", message}});
    // The event gets only the localised message; the error record gets the full error, with the
    // message as context.
    if (dependencies_.recordError) dependencies_.recordError(error.error(), {{"auth", message}});
}

// --- e-mail sign-up and sign-in -----------------------------------------------------------

void AuthService::reloadThen(std::function<void()> next) {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    // With no user there is nothing to refresh, and the next step runs at once, inside this call.
    if (!user) return next();
    std::weak_ptr<AuthService> weak = weak_from_this();
    user->reload([weak, next = std::move(next)](std::optional<foundation::Error> error) {
        auto self = weak.lock();
        if (!self) return;
        // A user the server no longer has counts as reloaded: the sign-in replaces it.
        if (error && !(error->domain == cloud::kAuthErrorDomain &&
                       error->code == static_cast<long>(cloud::AuthErrorCode::userNotFound))) {
            // Any other reload failure ends the attempt here: it is reported and the next step
            // never runs.
            self->report(*error, std::nullopt);
            return;
        }
        next();
    });
}

void AuthService::signUp(const std::string& email, const std::string& password,
                         std::optional<std::string> name) {
    // Kept until the account exists, since a display name can only be set on a user.
    // handleSignInResult() picks it up after the sign-up succeeds.
    signUpName_ = std::move(name);
    linkOrSignIn(cloud::EmailAuthProvider::credential(email, password), AuthType::emailSignUp, true, email,
                 password);
}

void AuthService::signIn(const std::string& email, const std::string& password) {
    linkOrSignIn(cloud::EmailAuthProvider::credential(email, password), AuthType::emailLogIn, false, email,
                 password);
}

// Reloads the user first, then chooses one of three routes: an anonymous user is linked to the
// credential, otherwise a sign-up creates an account and a log-in signs in to one.
void AuthService::linkOrSignIn(const cloud::AuthCredential& credential, AuthType type,
                               bool createWhenNotAnonymous, const std::string& email,
                               const std::string& password) {
    std::weak_ptr<AuthService> weak = weak_from_this();
    reloadThen([weak, credential, type, createWhenNotAnonymous, email, password] {
        auto self = weak.lock();
        if (!self || !self->dependencies_.auth) return;
        auto& auth = *self->dependencies_.auth;
        // Read after the reload, not before it, so the choice below rests on the refreshed user.
        const auto user = auth.currentUser();
        self->showLoader();
        // Linking turns the anonymous account into a permanent one under the same user id, so data
        // stored under that id stays with it. Its answer needs linked(), because a credential that
        // is already taken calls for a migration.
        if (user && user->isAnonymous()) {
            user->link(credential, [weak, credential, type](SignInResult result) {
                if (auto self = weak.lock()) self->linked(std::move(result), credential, type);
            });
            return;
        }
        auto done = [weak, type, email](SignInResult result) {
            if (auto self = weak.lock()) self->handleSignInResult(std::move(result), type, email);
        };
        if (createWhenNotAnonymous) {
            auth.createUser(email, password, std::move(done));
        } else {
            auth.signIn(credential, std::move(done));
        }
    });
}

void AuthService::linked(SignInResult result, const cloud::AuthCredential& credential, AuthType type) {
    if (result) {
        const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
        // The record notification goes out before the sign-in notification that
        // handleSignInResult() leads to.
        post(kUserRecordDidUpdate, user ? user->email() : std::nullopt);
        handleSignInResult(std::move(result), type);
        return;
    }
    const auto kind = AuthError::from(result.error()).kind;
    // Which error means "taken" depends on the type. An e-mail link failing with emailAlreadyInUse
    // is migrated; a Google link failing with the same error is not, and goes on to the sign-in
    // method lookup in handleSignInResult(). Providers migrate on credentialAlreadyInUse.
    const bool taken =
        isEmailType(type) ? kind == Kind::emailAlreadyInUse : kind == Kind::credentialAlreadyInUse;
    if (!taken || !dependencies_.dataMigration) {
        handleSignInResult(std::move(result), type);
        return;
    }
    // The credential belongs to another account: sign in to it and bring the anonymous data.
    // Apple's and Facebook's tokens may be spent by the failed link: the back end then offers a
    // replacement. Without one, the next Apple sign-in goes through the migration at once.
    auto signInCredential = credential;
    if (type == AuthType::apple || type == AuthType::facebook) {
        if (auto replacement = cloud::AuthCredential::updatedCredential(result.error())) {
            signInCredential = std::move(*replacement);
        } else if (type == AuthType::apple) {
            appleLinkingFailed_ = true;
        }
    }
    migrate(signInCredential, type);
}

// Needs dataMigration to be present, which linked() checks before calling. Its outcome goes
// through handleSignInResult() like a plain sign-in.
void AuthService::migrate(const cloud::AuthCredential& credential, AuthType type) {
    std::weak_ptr<AuthService> weak = weak_from_this();
    dependencies_.dataMigration->migrate(
        credential,
        [weak, type](std::optional<cloud::AuthDataResult> migrated, std::optional<foundation::Error> error) {
            auto self = weak.lock();
            if (!self) return;
            if (migrated) return self->handleSignInResult(std::move(*migrated), type);
            // A migration that brings neither a result nor an error still ends as a failure, so
            // the loader does not stay up.
            self->handleSignInResult(std::unexpected(error.value_or(makeAuthError(Kind::somethingWentWrong))),
                                     type);
        });
}

// --- sign-out and account changes ---------------------------------------------------------

void AuthService::signOut() {
    showLoader();
    // The sign-out itself happens at once; only its consequences are queued on the main queue.
    // Without an auth object it counts as a failure.
    auto signedOut =
        dependencies_.auth
            ? dependencies_.auth->signOut()
            : std::expected<void, foundation::Error>(std::unexpected(makeAuthError(Kind::userInfoNotFound)));
    std::weak_ptr<AuthService> weak = weak_from_this();
    onMain([weak, signedOut] {
        auto self = weak.lock();
        if (!self) return;
        self->hideLoader();
        if (!signedOut) {
            // Sign-out failures do not pass through report(): the delegate has its own method for
            // them and is not asked whether to handle the error.
            if (self->dependencies_.showError)
                self->dependencies_.showError(AuthError::from(signedOut.error()).localizedMessage());
            if (auto delegate = self->delegate()) delegate->didFailToSignOut();
            return;
        }
        // The verification flag belongs to the account that has just left, so it must not carry
        // over to the next one.
        if (self->dependencies_.userSettings)
            self->dependencies_.userSettings->set(foundation::PropertyList(false),
                                                  UserSettingsKey::userNeedsEmailVerification);
        if (auto delegate = self->delegate()) delegate->didSignOut();
    });
}

// The entry for all account changes, and the point to which recoverRecentLogin() returns after a
// new login. The user check here is what lets changeName(), changePassword() and deleteAccount()
// use the current user without checking it again.
void AuthService::change(const AccountChange& change) {
    showLoader();
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    if (!user) {
        report(makeAuthError(Kind::userInfoNotFound, localized("errors_errorUserInfoNotFound")), change);
        return;
    }
    switch (change.kind) {
        case AccountChange::Kind::name:
            return changeName(change);
        case AccountChange::Kind::email:
            return changeEmail(change);
        case AccountChange::Kind::password:
            return changePassword(change);
        case AccountChange::Kind::deleteAccount:
            return deleteAccount(change);
        case AccountChange::Kind::phone:
            return changePhone(change);
    }
}

void AuthService::checkUserExists(const std::string& email,
                                  std::function<void(std::expected<bool, AuthError>)> completion) {
    callUserExists("email", email, std::move(completion));
}

// The completion is called without a null check, so it must be set. It receives true or false only
// for a Boolean answer; everything else arrives as an error.
void AuthService::callUserExists(const char* key, const std::string& value,
                                 std::function<void(std::expected<bool, AuthError>)> completion) {
    if (!dependencies_.functions) {
        // Queued instead of called directly, so the caller gets its answer after this method has
        // returned, as with a real request.
        onMain([completion = std::move(completion)] {
            completion(std::unexpected(AuthError::from(makeAuthError(Kind::somethingWentWrong))));
        });
        return;
    }
    foundation::JSONValue data(foundation::JSONValue::Object{{key, value}});
    dependencies_.functions->httpsCallable("User_exists")
        .call(std::move(data), [completion = std::move(completion)](
                                   std::expected<cloud::HTTPSCallableResult, foundation::Error> answer) {
            if (!answer) return completion(std::unexpected(AuthError::from(answer.error())));
            // An answer that is not a Boolean still ends the wait, as an error.
            const auto exists = answer->data.boolValue();
            if (!exists)
                return completion(std::unexpected(AuthError::from(makeAuthError(Kind::somethingWentWrong))));
            completion(*exists);
        });
}

// The successful end of a change. Clearing the repeated change here means that a later identical
// change may again recover through a new login.
void AuthService::finished(const AccountChange& change, bool postsUpdate,
                           std::optional<std::string> previousEmail) {
    repeated_.reset();
    hideLoader();
    // Name and e-mail changes post the update; password changes and deletions do not.
    if (postsUpdate) post(kUserRecordDidUpdate, std::move(previousEmail));
    if (auto delegate = this->delegate()) delegate->didFinish(change);
}

// Sorts the platform's answer: no error runs the success step, a demand for a recent login goes to
// recovery, and the rest is reported. The success step runs before this method returns and must
// not be stored, because callers pass lambdas that capture their locals by reference.
void AuthService::changeAnswered(const std::optional<foundation::Error>& error, const AccountChange& change,
                                 std::function<void()> done) {
    if (!error) return done();
    const auto mapped = AuthError::from(*error);
    if (mapped.kind != Kind::requiresRecentLogin) return report(*error, change);
    recoverRecentLogin(mapped, change);
}

// Logs the user in again and repeats the change once. For a deletion with a known password: the
// platform refuses, the password login succeeds, change() runs again, and a second refusal finds
// the same change in repeated_ and is reported.
void AuthService::recoverRecentLogin(const AuthError& error, const AccountChange& change) {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    // A change that already came back from a new login and still needs one is reported, not
    // repeated again. A user without a password logs in again through their own provider.
    const bool repeatedAlready = repeated_ && *repeated_ == change;
    if (!user || repeatedAlready) return report(error.error(), change);
    if (!hasProvider(*user, "password")) return reauthenticateByProvider(error, change);
    // A password login needs the address too, so without one the original error is all that can be
    // reported.
    if (!user->email()) return report(error.error(), change);
    if (!change.password) {
        // Without a password only the delegate can ask for one; unhandled, it is only logged.
        hideLoader();
        auto delegate = this->delegate();
        if (!delegate || !delegate->shouldHandle(error, change)) logAuthFailure(error);
        return;
    }
    std::weak_ptr<AuthService> weak = weak_from_this();
    user->reauthenticate(cloud::EmailAuthProvider::credential(*user->email(), *change.password),
                         [weak, change](SignInResult again) {
                             auto self = weak.lock();
                             if (!self) return;
                             if (!again) return self->report(again.error(), change);
                             // Must be set before change() runs, or a second refusal would not be
                             // recognised and the login would repeat without end.
                             self->repeated_ = change;
                             self->change(change);
                         });
}

void AuthService::changeName(const AccountChange& change) {
    const auto user = dependencies_.auth->currentUser();
    auto request = user->createProfileChangeRequest();
    request->displayName = change.value;
    std::weak_ptr<AuthService> weak = weak_from_this();
    // The user is captured so that its address can go with the notification; a name change leaves
    // that address as it was.
    request->commitChanges([weak, change, user, request](std::optional<foundation::Error> error) {
        auto self = weak.lock();
        if (!self) return;
        self->changeAnswered(error, change, [&] { self->finished(change, true, user->email()); });
    });
}

void AuthService::changeEmail(const AccountChange& change) {
    // The lookup is made only for a change without a password. A change repeated after a password
    // login carries one, so it goes straight to the update.
    if (change.password) return updateEmail(change);
    std::weak_ptr<AuthService> weak = weak_from_this();
    checkUserExists(change.value, [weak, change](std::expected<bool, AuthError> exists) {
        auto self = weak.lock();
        if (!self) return;
        if (!exists) return self->report(exists.error().error(), change);
        // An address another account uses is never taken over.
        if (*exists) return self->report(makeAuthError(Kind::emailAlreadyInUse), change);
        self->updateEmail(change);
    });
}

void AuthService::updateEmail(const AccountChange& change) {
    // Looked up and checked again, since this can run after the answer of the existence check,
    // when the user may have signed out.
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    if (!user)
        return report(makeAuthError(Kind::userInfoNotFound, localized("errors_errorUserInfoNotFound")),
                      change);
    // Read before the update, because afterwards the user holds the new address and observers
    // could not learn the old one.
    const auto previous = user->email();
    std::weak_ptr<AuthService> weak = weak_from_this();
    user->updateEmail(change.value, [weak, change, previous](std::optional<foundation::Error> error) {
        auto self = weak.lock();
        if (!self) return;
        self->changeAnswered(error, change, [&] {
            // Only possible when the password is known, as the saved credential is a pair of
            // address and password.
            if (change.password) self->saveWebCredential(change.value, *change.password);
            self->finished(change, true, previous);
        });
    });
}

// Logs in with the current password first and sets the new one only after that succeeds. Here
// change.password is the current password and change.value the new one, so a wrong current
// password ends in a report and changes nothing.
void AuthService::changePassword(const AccountChange& change) {
    const auto user = dependencies_.auth->currentUser();
    // An account that uses only a provider has no password to confirm, so it stops here.
    if (!user->email() || !hasProvider(*user, "password"))
        return report(makeAuthError(Kind::userInfoNotFound, localized("errors_errorUserInfoNotFound")),
                      change);
    std::weak_ptr<AuthService> weak = weak_from_this();
    user->reauthenticate(cloud::EmailAuthProvider::credential(*user->email(), change.password.value_or("")),
                         [weak, change, user](SignInResult again) {
                             auto self = weak.lock();
                             if (!self) return;
                             if (!again) return self->report(again.error(), change);
                             user->updatePassword(
                                 change.value, [weak, change, user](std::optional<foundation::Error> error) {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     self->changeAnswered(error, change, [&] {
                                         // The new password is stored under the account's address;
                                         // without an address nothing is saved, but the change
                                         // still finishes.
                                         if (const auto email = user->email())
                                             self->saveWebCredential(*email, change.value);
                                         self->finished(change, false, std::nullopt);
                                     });
                                 });
                         });
}

void AuthService::deleteAccount(const AccountChange& change) {
    const auto user = dependencies_.auth->currentUser();
    // Noted before the user is gone: the saved web credential of that address goes with it.
    auto email = user->email();
    std::weak_ptr<AuthService> weak = weak_from_this();
    user->deleteUser([weak, change, email = std::move(email)](std::optional<foundation::Error> error) {
        auto self = weak.lock();
        if (!self) return;
        self->changeAnswered(error, change, [&] {
            // Runs only after the server has confirmed the deletion. If it is refused, the saved
            // credential and the verification flag stay as they were.
            if (email) self->removeWebCredential(*email);
            if (self->dependencies_.userSettings)
                self->dependencies_.userSettings->set(foundation::PropertyList(false),
                                                      UserSettingsKey::userNeedsEmailVerification);
            self->finished(change, false, std::nullopt);
        });
    });
}

}  // namespace zova
