/*
 * Makes the signed attestation tokens that the providers hand out, along with the error and app
 * identifier they share. Issuing opens the back-end file and signs with its key, so
 * AppCheckTokenVerifier can check the result against the same file.
 */
#include "AppCheckIssuer.hpp"

#include <nlohmann/json.hpp>

#include "cloud/AppCheck.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/SecureFile.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "foundation/Bundle.hpp"

namespace cloud::appcheck {

foundation::Error error(long code, std::string description) {
    return foundation::Error{AppCheck::kErrorDomain, code, std::move(description), {}};
}

std::string bundleIdentifier() {
    return foundation::Bundle::main()->bundleIdentifier().value_or("app.zovahome.zova");
}

std::expected<AppCheckToken, foundation::Error> issue(const std::filesystem::path& backendDatabase,
                                                      std::string_view appID, std::string_view kind) {
    // Asked first, because the file could still be opened while the server is meant to count as
    // offline.
    if (BackendConfiguration::isServerOffline()) {
        return std::unexpected(error(static_cast<long>(AppCheck::ErrorCode::serverUnreachable),
                                     "The back end is not reachable."));
    }
    auto database = backend::BackendDatabase::open(backendDatabase);
    if (!database) {
        return std::unexpected(error(static_cast<long>(AppCheck::ErrorCode::serverUnreachable),
                                     database.error().localizedDescription));
    }
    // Seconds since 1970, the unit the verifier compares "exp" in. The same value goes into the
    // payload and the returned token, so client and verifier agree on the expiry.
    const double now = foundation::Date::now().timeIntervalSince1970;
    const double expires = now + AppCheck::kTokenLifetime;
    // The random "jti" makes tokens differ even when issued for the same app at the same moment.
    nlohmann::json payload = {{"typ", "appcheck"}, {"app", appID},   {"kind", kind},
                              {"iat", now},        {"exp", expires}, {"jti", SecureFile::randomToken(12)}};
    return AppCheckToken{(*database)->signer().sign(payload.dump()), foundation::Date{expires}};
}

}  // namespace cloud::appcheck
