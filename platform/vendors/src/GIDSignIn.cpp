/*
 * Runs a Google sign-in and remembers the signed-in user in memory. A sign-in needs a
 * configuration with a client id; it then asks DevelopmentSignIn for an answer, makes an identity
 * token, stores the user, records the event and reports the result. Results and errors alike reach
 * the caller through the main queue. The configuration and the current user share one mutex.
 */
#include "vendors/GIDSignIn.hpp"

#include "foundation/DispatchQueue.hpp"
#include "foundation/ProcessState.hpp"
#include "vendors/DevelopmentSignIn.hpp"
#include "vendors/VendorOutbox.hpp"

namespace vendors {

namespace {

foundation::Error signInError(GIDSignIn::ErrorCode code, std::string description) {
    return foundation::Error{GIDSignIn::kErrorDomain, static_cast<long>(code), std::move(description), {}};
}

}  // namespace

std::shared_ptr<GIDSignIn> GIDSignIn::sharedInstance() {
    static foundation::ForgettableInstance<GIDSignIn> instance([] { return std::make_shared<GIDSignIn>(); });
    return instance.get();
}

void GIDSignIn::setConfiguration(std::optional<GIDConfiguration> configuration) {
    std::lock_guard lock(mutex_);
    configuration_ = std::move(configuration);
}

std::optional<GIDConfiguration> GIDSignIn::configuration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

void GIDSignIn::signIn(std::shared_ptr<ui::UIViewController>, Completion completion) {
    // Shared, so that the answer may come later (from the development sheet).
    auto waiting = std::make_shared<Completion>(std::move(completion));
    // Moves the completion out of the shared holder, so it may be called only once per sign-in;
    // that is why each error path returns right after it.
    auto finish = [waiting](std::optional<GIDSignInResult> result, std::optional<foundation::Error> error) {
        foundation::DispatchQueue::main()->async(
            [completion = std::move(*waiting), result = std::move(result),
             error = std::move(error)]() mutable { completion(std::move(result), std::move(error)); });
    };
    auto config = configuration();
    if (!config || config->clientID.empty()) {
        finish(std::nullopt,
               signInError(ErrorCode::noConfiguration, "No client id was configured for Google Sign-In."));
        return;
    }
    // The configuration is captured by value, so a setConfiguration call made while the answer is
    // pending does not change the client id that gets recorded.
    DevelopmentSignIn::ask("google.com", [this, finish, config](DevelopmentSignIn::Answer answer) {
        if (answer.kind == DevelopmentSignIn::Answer::Kind::cancelled) {
            finish(std::nullopt, signInError(ErrorCode::canceled, "The user canceled the sign-in flow."));
            return;
        }
        if (answer.kind == DevelopmentSignIn::Answer::Kind::failed) {
            finish(std::nullopt, signInError(ErrorCode::unknown, answer.failure));
            return;
        }
        auto token = DevelopmentSignIn::identityToken("google.com", answer.identity, std::nullopt);
        if (!token) {
            finish(std::nullopt, signInError(ErrorCode::unknown, token.error().localizedDescription));
            return;
        }
        const auto expires = foundation::Date::now() + 3600;
        // Both token fields carry the same string and the same expiry, since only one token is
        // made.
        GIDGoogleUser user{answer.identity.subject, GIDToken{*token, expires}, GIDToken{*token, expires},
                           std::nullopt};
        // One known part is enough for a profile. With a name but no email, the email becomes an
        // empty string; with neither, the profile stays unset.
        if (answer.identity.email || answer.identity.name) {
            user.profile =
                GIDProfileData{answer.identity.email.value_or(""), answer.identity.name.value_or("")};
        }
        {
            // Stored before the completion is queued, so the completion finds this user in
            // currentUser() unless a sign-out or another sign-in came in between. The lock covers
            // only the assignment and is released before the outbox is used.
            std::lock_guard lock(mutex_);
            currentUser_ = user;
        }
        (void)VendorOutbox::shared()->record(
            "google", "signIn",
            foundation::JSONObject{{"clientID", config->clientID}, {"userID", user.userID}});
        finish(GIDSignInResult{std::move(user)}, std::nullopt);
    });
}

// Without a configured client id no URL is claimed, whatever its scheme.
bool GIDSignIn::handle(const foundation::URL& url) const {
    auto config = configuration();
    return config && !config->clientID.empty() && url.scheme().starts_with("com.googleusercontent.apps.");
}

std::optional<GIDGoogleUser> GIDSignIn::currentUser() const {
    std::lock_guard lock(mutex_);
    return currentUser_;
}

// Forgets the user but keeps the configuration, so signIn can be called again straight away.
void GIDSignIn::signOut() {
    std::lock_guard lock(mutex_);
    currentUser_.reset();
}

}  // namespace vendors
