#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "cloud/App.hpp"
#include "cloud/AppCheckProvider.hpp"
#include "cloud/AppCheckToken.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/Error.hpp"

namespace cloud {

// The app-attestation service of an app: hands out the provider's token, keeping it until five
// minutes before it expires (or until a refresh is forced). Completions run on the main queue.
class AppCheck : public std::enable_shared_from_this<AppCheck> {
public:
    static constexpr const char* kErrorDomain = "cloud.appcheck";
    enum class ErrorCode {
        unknown = 0,
        serverUnreachable = 1,
        invalidConfiguration = 2,
        permissionDenied = 7
    };
    static constexpr double kTokenLifetime = 3600;
    static constexpr double kRefreshMargin = 300;

    using TokenCompletion =
        foundation::CompletionHandler<void(std::expected<AppCheckToken, foundation::Error>)>;

    // The factory for providers made from now on; without one the attestation provider serves.
    static void setAppCheckProviderFactory(std::shared_ptr<AppCheckProviderFactory> factory);
    static std::shared_ptr<AppCheck> appCheck(std::shared_ptr<App> app = nullptr);

    void token(bool forcingRefresh, TokenCompletion completion);
    // A token for a single request, never cached.
    void limitedUseToken(TokenCompletion completion);

    explicit AppCheck(std::shared_ptr<App> app);

private:
    std::shared_ptr<AppCheckProvider> provider();

    std::shared_ptr<App> app_;
    std::mutex mutex_;
    std::shared_ptr<AppCheckProvider> provider_;
    std::optional<AppCheckToken> cached_;
};

// The back end's check of a token: the app it was issued to, when its signature and lifetime
// hold. Errors: permission denied for a forged or expired token.
struct AppCheckTokenVerifier {
    static std::expected<std::string, foundation::Error> verify(const std::filesystem::path& backendDatabase,
                                                                std::string_view token);
};

}  // namespace cloud
