/*
 * Stands in for the authentication service without signing anyone in: each call is stored in order
 * and nothing is reported back, so a test reads the lists afterwards.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Services/AuthServiceContract/AuthCustomToken.hpp"
#include "Services/AuthServiceContract/IAuthService.hpp"

namespace zova::authtest {

// Records what the services beside the account back end ask of the authentication service.
struct FakeAuthService : IAuthService {
    // Weak, so the fake does not keep its delegate alive.
    std::weak_ptr<IAuthServiceDelegate> delegate;
    std::vector<AuthCustomToken> customTokens;
    std::vector<std::expected<cloud::AuthDataResult, foundation::Error>> finished;

    void setDelegate(std::weak_ptr<IAuthServiceDelegate> value) override { delegate = std::move(value); }
    void signIn(const std::string& token, MetricsDeeplinkHost tracker) override {
        // Token and source are kept together, so one comparison checks both.
        customTokens.push_back({token, tracker});
    }
    void finishSignIn(std::expected<cloud::AuthDataResult, foundation::Error> result) override {
        finished.push_back(std::move(result));
    }
};

}  // namespace zova::authtest
