#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Error.hpp"

namespace cloud::backend {

// Signs and verifies the back end's tokens (ID tokens, custom sign-in tokens, development
// identity-provider tokens) with HMAC-SHA-256 under the back end's secret key:
// "<base64url header>.<base64url JSON payload>.<base64url signature>".
class TokenSigner {
public:
    using Key = std::array<std::uint8_t, 32>;

    // Reads the key file, or makes one (32 random bytes, readable only by the user) when there
    // is none; two processes starting together agree on one key.
    static std::expected<TokenSigner, foundation::Error> loadOrCreate(const std::filesystem::path& keyFile);
    explicit TokenSigner(const Key& key) : key_(key) {}

    std::string sign(std::string_view payloadJson) const;
    // The payload's JSON text when the signature is the key's; nothing for anything else.
    std::optional<std::string> verify(std::string_view token) const;

private:
    Key key_;
};

}  // namespace cloud::backend
