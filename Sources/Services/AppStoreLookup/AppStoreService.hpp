#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Services/AppStoreLookup/AppStoreAPIModel.hpp"
#include "Services/AppStoreLookup/AppStoreKnownError.hpp"
#include "foundation/URL.hpp"
#include "foundation/URLSession.hpp"

namespace zova {

// The App Store check's lookup: the store's record of this app by bundle identifier (and a
// storefront country when given), decoded, never cached. Every completion arrives on the main
// queue, whatever the outcome.
class AppStoreService {
public:
    // The lookup service's host: the main bundle's "AppStoreLookupHost", else this.
    static constexpr const char* defaultLookupHost = "itunes.apple.com";
    static constexpr double requestTimeout = 30;

    struct Dependencies {
        // Default: the shared session.
        std::shared_ptr<foundation::URLSession> session;
        // Default: the main bundle's identifier.
        std::function<std::optional<std::string>()> bundleIdentifier;
        // Default: the bundle setting, else `defaultLookupHost`.
        std::function<std::string()> lookupHost;
    };
    using Result = std::expected<AppStoreAPIModel, AppStoreKnownError>;

    explicit AppStoreService(Dependencies dependencies = {});

    // The lookup address, or none when it cannot be formed.
    std::optional<foundation::URL> lookupURL(const std::string& bundleIdentifier,
                                             const std::optional<std::string>& countryCode) const;
    void performVersionCheckRequest(const std::optional<std::string>& countryCode,
                                    std::function<void(Result)> completion);

private:
    Dependencies dependencies_;
};

}  // namespace zova
