#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "cloud/AppCheckToken.hpp"
#include "foundation/Error.hpp"

namespace cloud::appcheck {

// The back end's issuing of attestation tokens: a signed payload
// {"typ":"appcheck","app":…,"kind":"attest"|"debug","iat":…,"exp":…,"jti":…}.
std::expected<AppCheckToken, foundation::Error> issue(const std::filesystem::path& backendDatabase,
                                                      std::string_view appID, std::string_view kind);
foundation::Error error(long code, std::string description);
std::string bundleIdentifier();

}  // namespace cloud::appcheck
