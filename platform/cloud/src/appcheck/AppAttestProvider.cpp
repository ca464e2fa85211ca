/*
 * Issues an "attest" token on a global queue and completes there; the captured app stays alive
 * even if the provider is released.
 */
#include "cloud/AppAttestProvider.hpp"

#include "AppCheckIssuer.hpp"
#include "cloud/App.hpp"
#include "foundation/DispatchQueue.hpp"

namespace cloud {

void AppAttestProvider::getToken(TokenCompletion completion) {
    foundation::DispatchQueue::global()->async([app = app_, completion = std::move(completion)]() mutable {
        completion(appcheck::issue(app->backendPath(), appcheck::bundleIdentifier(), "attest"));
    });
}

}  // namespace cloud
