/*
 * Hands out attestation tokens for an app and checks them on the back end's side. A token request
 * goes to a provider, chosen once per instance from the installed factory, and its answer is
 * cached and then delivered on the main queue. The verifier shares no state with that path: it
 * needs only the back-end file, whose key signed the token. A factory has to be installed before
 * an instance first needs its provider, as later ones are ignored by it.
 */
#include "cloud/AppCheck.hpp"

#include <map>

#include <nlohmann/json.hpp>

#include "AppCheckIssuer.hpp"
#include "cloud/AppAttestProvider.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/ProcessState.hpp"

namespace cloud {

namespace {

std::mutex& factoryMutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use, so a factory can be installed before this file's own statics would exist.
// Access it only with factoryMutex() held.
std::shared_ptr<AppCheckProviderFactory>& installedFactory() {
    static std::shared_ptr<AppCheckProviderFactory> factory;
    return factory;
}

// Always goes through the queue, even for a cached token, so a completion never runs inside the
// call that asked for it.
void completeOnMain(AppCheck::TokenCompletion completion,
                    std::expected<AppCheckToken, foundation::Error> result) {
    foundation::DispatchQueue::main()->async(
        [completion = std::move(completion), result = std::move(result)]() mutable {
            completion(std::move(result));
        });
}

}  // namespace

void AppCheck::setAppCheckProviderFactory(std::shared_ptr<AppCheckProviderFactory> factory) {
    std::lock_guard lock(factoryMutex());
    installedFactory() = std::move(factory);
}

std::shared_ptr<AppCheck> AppCheck::appCheck(std::shared_ptr<App> app) {
    if (!app) app = App::app();
    static std::mutex mutex;
    // Keyed by address: each instance holds its app, so an address cannot be reused by another app
    // while its entry exists.
    static std::map<const App*, std::shared_ptr<AppCheck>> instances = [] {
        foundation::ProcessState::onForget([] {
            // Declared before the lock, so it is destroyed after the unlock: the instances are
            // released without the mutex held.
            std::map<const App*, std::shared_ptr<AppCheck>> forgotten;
            std::lock_guard lock(mutex);
            forgotten.swap(instances);
        });
        return std::map<const App*, std::shared_ptr<AppCheck>>{};
    }();
    std::lock_guard lock(mutex);
    auto& instance = instances[app.get()];
    if (!instance) instance = std::make_shared<AppCheck>(app);
    return instance;
}

AppCheck::AppCheck(std::shared_ptr<App> app) : app_(std::move(app)) {}

std::shared_ptr<AppCheckProvider> AppCheck::provider() {
    std::lock_guard lock(mutex_);
    if (!provider_) {
        std::shared_ptr<AppCheckProviderFactory> factory;
        {
            // The factory is copied out under its own lock, which ends before createProvider runs.
            std::lock_guard factoryLock(factoryMutex());
            factory = installedFactory();
        }
        provider_ = factory ? factory->createProvider(app_) : nullptr;
        // Covers both no factory and a factory that returned null, so callers can use the result
        // unchecked.
        if (!provider_) provider_ = std::make_shared<AppAttestProvider>(app_);
    }
    return provider_;
}

void AppCheck::token(bool forcingRefresh, TokenCompletion completion) {
    {
        // This scope must end before provider() below, which locks the same mutex.
        std::lock_guard lock(mutex_);
        const auto now = foundation::Date::now();
        // The margin is strict: were it 60 s, a token with 61 s left would be reused and one with
        // exactly 60 s left replaced.
        if (!forcingRefresh && cached_ && cached_->expirationDate.timeIntervalSince(now) > kRefreshMargin) {
            completeOnMain(std::move(completion), *cached_);
            return;
        }
    }
    std::weak_ptr<AppCheck> weak = weak_from_this();
    // Holding the instance weakly lets it go away during a request; the caller is still answered,
    // only the caching is skipped. A failure leaves the earlier cached token in place.
    provider()->getToken([weak, completion = std::move(completion)](
                             std::expected<AppCheckToken, foundation::Error> result) mutable {
        if (auto self = weak.lock(); self && result) {
            std::lock_guard lock(self->mutex_);
            self->cached_ = *result;
        }
        completeOnMain(std::move(completion), std::move(result));
    });
}

// Neither reads nor fills the cache, so every call asks the provider and token() never hands out
// the result.
void AppCheck::limitedUseToken(TokenCompletion completion) {
    provider()->getToken(
        [completion = std::move(completion)](std::expected<AppCheckToken, foundation::Error> result) mutable {
            completeOnMain(std::move(completion), std::move(result));
        });
}

std::expected<std::string, foundation::Error> AppCheckTokenVerifier::verify(
    const std::filesystem::path& backendDatabase, std::string_view token) {
    auto denied = [](std::string why) {
        return std::unexpected(
            appcheck::error(static_cast<long>(AppCheck::ErrorCode::permissionDenied), std::move(why)));
    };
    // Failing to open the file is reported as serverUnreachable, which tells callers that the
    // token itself was not judged.
    auto database = backend::BackendDatabase::open(backendDatabase);
    if (!database) {
        return std::unexpected(appcheck::error(static_cast<long>(AppCheck::ErrorCode::serverUnreachable),
                                               database.error().localizedDescription));
    }
    auto payload = (*database)->signer().verify(token);
    if (!payload) return denied("The attestation token is not valid.");
    auto claims = nlohmann::json::parse(*payload, nullptr, false);
    // The same key signs the back end's other tokens, so a good signature is not enough: "typ"
    // must say what this one is. Text that does not parse is not an object, and missing claims
    // read as null, so both are denied here.
    if (!claims.is_object() || claims.value("typ", "") != "appcheck" ||
        !claims.value("app", nlohmann::json()).is_string() ||
        !claims.value("exp", nlohmann::json()).is_number()) {
        return denied("The attestation token is not valid.");
    }
    // A token is already expired at the very second named by "exp".
    if (claims["exp"].get<double>() <= foundation::Date::now().timeIntervalSince1970)
        return denied("The attestation token has expired.");
    return claims["app"].get<std::string>();
}

}  // namespace cloud
