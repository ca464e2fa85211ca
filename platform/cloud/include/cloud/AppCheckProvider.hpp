#pragma once

#include <expected>
#include <functional>
#include <memory>

#include "cloud/AppCheckToken.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/Error.hpp"

namespace cloud {

class App;

// Obtains a new attestation token; the completion may run on any thread.
class AppCheckProvider {
public:
    using TokenCompletion =
        foundation::CompletionHandler<void(std::expected<AppCheckToken, foundation::Error>)>;
    virtual ~AppCheckProvider() = default;
    virtual void getToken(TokenCompletion completion) = 0;
};

// Makes the provider of an app; installed before the app asks for its first token.
class AppCheckProviderFactory {
public:
    virtual ~AppCheckProviderFactory() = default;
    virtual std::shared_ptr<AppCheckProvider> createProvider(const std::shared_ptr<App>& app) = 0;
};

}  // namespace cloud
