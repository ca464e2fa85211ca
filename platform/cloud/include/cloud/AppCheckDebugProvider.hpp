#pragma once

#include <memory>
#include <string>

#include "cloud/AppCheckProvider.hpp"

namespace cloud {

class App;

// The development form of attestation: a debug secret that the back end knows stands in for
// the attestation. The secret is the setting $ZOVA_APP_CHECK_DEBUG_TOKEN, else the user-
// defaults key "AppCheckDebugToken", else one made on first use and kept in the keychain under
// "AppCheckDebugToken". The back end accepts the secrets listed, one a line, in
// "appcheck-debug-tokens.txt" beside its database; an unknown secret is refused
// (permission denied). The secret is never printed.
class AppCheckDebugProvider final : public AppCheckProvider {
public:
    static constexpr const char* kDebugTokenKey = "AppCheckDebugToken";

    explicit AppCheckDebugProvider(std::shared_ptr<App> app) : app_(std::move(app)) {}
    void getToken(TokenCompletion completion) override;
    // The secret this provider presents.
    static std::string debugToken();

private:
    std::shared_ptr<App> app_;
};

class AppCheckDebugProviderFactory final : public AppCheckProviderFactory {
public:
    std::shared_ptr<AppCheckProvider> createProvider(const std::shared_ptr<App>& app) override {
        return std::make_shared<AppCheckDebugProvider>(app);
    }
};

}  // namespace cloud
