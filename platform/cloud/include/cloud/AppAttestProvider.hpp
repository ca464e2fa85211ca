#pragma once

#include <memory>

#include "cloud/AppCheckProvider.hpp"

namespace cloud {

class App;

// The attestation of a genuine build: the back end signs a token for the app's bundle
// identifier, valid for an hour. Fails (unavailable) while the back end is offline.
class AppAttestProvider final : public AppCheckProvider {
public:
    explicit AppAttestProvider(std::shared_ptr<App> app) : app_(std::move(app)) {}
    void getToken(TokenCompletion completion) override;

private:
    std::shared_ptr<App> app_;
};

}  // namespace cloud
