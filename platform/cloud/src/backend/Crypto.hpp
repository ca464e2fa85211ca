#pragma once

// Small helpers over libsodium, internal to the back end.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Data.hpp"

namespace cloud::backend::crypto {

bool initialise();
std::string base64url(std::string_view bytes);
std::optional<std::string> fromBase64url(std::string_view text);
// `byteCount` random bytes as base64url text.
std::string randomToken(std::size_t byteCount);
// A random decimal code of `digits` digits, uniformly drawn.
std::string randomDigits(int digits);
std::string sha256Hex(std::string_view text);
bool constantTimeEquals(std::string_view lhs, std::string_view rhs);

// Argon2id password hashes in libsodium's self-describing text form.
std::optional<std::string> hashPassword(std::string_view password);
bool verifyPassword(const std::string& hash, std::string_view password);

}  // namespace cloud::backend::crypto
