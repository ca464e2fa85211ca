/*
 * Stores and removes web passwords through libsecret without blocking the caller. Arguments are
 * checked on the calling thread, then the job goes to a worker queue, which makes the blocking
 * Secret Service call, and the outcome is posted to the main queue, where an empty result means
 * success. Jobs hold the shared State and not the store itself, so the store may be destroyed
 * while work is pending. Its destructor then marks the State closed and cancels the call in
 * progress, and the jobs still waiting answer with a cancelled error.
 */
#include "cloud/SharedWebCredentials.hpp"

#include <libsecret/secret.h>
#include <string.h>

#include <atomic>

#include "foundation/DispatchQueue.hpp"

namespace cloud {

// Shared by the store and every queued job, so the cancellable stays valid until the last of them
// lets go, even after the store is gone.
struct SecretServiceWebCredentials::State {
    std::shared_ptr<foundation::DispatchQueue> worker =
        foundation::DispatchQueue::make("app.zovahome.sharedWebCredentials");
    GCancellable* cancellable = g_cancellable_new();
    // Atomic because the thread that destroys the store writes it while the worker may be reading
    // it.
    std::atomic<bool> closed{false};

    State() = default;
    // A copy would hold the same cancellable without a reference of its own, and the two
    // destructors would release it twice.
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { g_object_unref(cancellable); }
};

namespace {

using ErrorCode = SecretServiceWebCredentials::ErrorCode;
using Result = std::optional<foundation::Error>;

foundation::Error credentialError(ErrorCode code, std::string description) {
    return foundation::Error{
        SecretServiceWebCredentials::kErrorDomain, static_cast<long>(code), std::move(description), {}};
}

// A copy of the password that is wiped when the last holder lets it go, so no stale copy of it
// stays in freed memory.
struct Secret {
    std::string text;
    explicit Secret(std::string value) : text(std::move(value)) {}
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    // A plain memset just before the memory is freed could be optimised away; explicit_bzero is
    // not.
    ~Secret() { explicit_bzero(text.data(), text.size()); }
};

// GLib's messages name the bus or the service, never an item's secret.
foundation::Error fromGError(GError* error) {
    const std::string message = error->message ? error->message : "";
    // Must come before the next test: a cancellation is also in the G_IO_ERROR domain and would be
    // reported as an unreachable service.
    if (error->domain == G_IO_ERROR && error->code == G_IO_ERROR_CANCELLED)
        return credentialError(ErrorCode::cancelled, "The shared web credential call was cancelled.");
    if (error->domain == G_IO_ERROR || error->domain == G_DBUS_ERROR)
        return credentialError(ErrorCode::unavailable, "No Secret Service is reachable: " + message);
    return credentialError(ErrorCode::failed, "The Secret Service refused the call: " + message);
}

// Attribute values travel as C strings: an empty or non-UTF-8 value, or one with a NUL inside,
// could not name the credential it was given for.
bool usable(const std::string& text) {
    return !text.empty() && text.find('\0') == std::string::npos &&
           g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

Result store(GCancellable* cancellable, const std::string& domain, const std::string& account,
             const Secret& password) {
    GError* error = nullptr;
    const std::string label = account + " on " + domain;
    // The server, user and protocol attributes identify the item, so saving the same domain and
    // account again replaces the password. The label is only for display. The attribute list has
    // to end with nullptr.
    const gboolean stored = secret_password_store_sync(
        SECRET_SCHEMA_COMPAT_NETWORK, SECRET_COLLECTION_DEFAULT, label.c_str(), password.text.c_str(),
        cancellable, &error, "server", domain.c_str(), "user", account.c_str(), "protocol", "https", nullptr);
    if (stored) return std::nullopt;
    if (!error) return credentialError(ErrorCode::failed, "The Secret Service did not store the credential.");
    // The message is copied into the result here, so the GError can be freed right after.
    auto mapped = fromGError(error);
    g_error_free(error);
    return mapped;
}

// Looks the item up by the same three attributes that store writes; a change to one must be made
// in both, or saved credentials would no longer be found.
Result clear(GCancellable* cancellable, const std::string& domain, const std::string& account) {
    GError* error = nullptr;
    // False without an error means nothing matched: the credential is gone either way.
    secret_password_clear_sync(SECRET_SCHEMA_COMPAT_NETWORK, cancellable, &error, "server", domain.c_str(),
                               "user", account.c_str(), "protocol", "https", nullptr);
    if (!error) return std::nullopt;
    auto mapped = fromGError(error);
    g_error_free(error);
    return mapped;
}

// Hands the result to the completion on the main queue. Rejected arguments take this path too, so
// callers get every answer in the same way. An empty completion is dropped without posting
// anything.
void answer(ISharedWebCredentials::Completion completion, Result result) {
    if (!completion) return;
    foundation::DispatchQueue::main()->async(
        [completion = std::move(completion), result = std::move(result)] { completion(result); });
}

// Runs `call` on the worker unless the store has been destroyed meanwhile.
void run(const std::shared_ptr<SecretServiceWebCredentials::State>& state,
         ISharedWebCredentials::Completion completion, std::function<Result(GCancellable*)> call) {
    // The lambda is mutable so that the completion can be moved out of it; in a const lambda
    // std::move would only copy.
    state->worker->async([state, completion = std::move(completion), call = std::move(call)]() mutable {
        if (state->closed.load())
            return answer(
                std::move(completion),
                credentialError(ErrorCode::cancelled, "The shared web credential store was closed."));
        answer(std::move(completion), call(state->cancellable));
    });
}

}  // namespace

std::shared_ptr<SecretServiceWebCredentials> SecretServiceWebCredentials::make() {
    return std::shared_ptr<SecretServiceWebCredentials>(new SecretServiceWebCredentials());
}

SecretServiceWebCredentials::SecretServiceWebCredentials() : state_(std::make_shared<State>()) {}

SecretServiceWebCredentials::~SecretServiceWebCredentials() {
    // The flag stops jobs that have not started, and the cancel below interrupts one already past
    // the check. A cancellable stays cancelled, so a job that read false just before this still
    // fails when it reaches libsecret.
    state_->closed.store(true);
    g_cancellable_cancel(state_->cancellable);
}

void SecretServiceWebCredentials::save(const std::string& domain, const std::string& account,
                                       const std::string& password, Completion completion) {
    // The password is passed on as a C string, so one with a NUL inside would be cut short there:
    // "ab", NUL, "cd" would be saved as "ab".
    if (!usable(domain) || !usable(account) || password.empty() || password.find('\0') != std::string::npos)
        return answer(std::move(completion),
                      credentialError(ErrorCode::invalidArgument,
                                      "A shared web credential needs a domain, an account and a password."));
    // std::function needs a copyable callable and Secret cannot be copied, so the lambda holds it
    // by shared pointer and its copies share one buffer.
    auto secret = std::make_shared<const Secret>(password);
    run(state_, std::move(completion), [domain, account, secret](GCancellable* cancellable) {
        return store(cancellable, domain, account, *secret);
    });
}

void SecretServiceWebCredentials::remove(const std::string& domain, const std::string& account,
                                         Completion completion) {
    if (!usable(domain) || !usable(account))
        return answer(std::move(completion),
                      credentialError(ErrorCode::invalidArgument,
                                      "A shared web credential needs a domain and an account."));
    // Domain and account are captured by value because the job runs later, when the caller's
    // strings may be gone.
    run(state_, std::move(completion),
        [domain, account](GCancellable* cancellable) { return clear(cancellable, domain, account); });
}

}  // namespace cloud
