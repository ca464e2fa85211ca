#pragma once

#include <string>
#include <string_view>

namespace vendors {

// Keys, tokens and ids of the outside services are settings: the standard user defaults' value
// under `key` when it is a non-empty text, else `fallback` (the built-in default). Callers never
// log what this returns.
std::string setting(std::string_view key, std::string_view fallback);

// SHA-256 of a secret, in lower-case hex: what an outbox row may hold in its place.
std::string digest(std::string_view secret);

}  // namespace vendors
