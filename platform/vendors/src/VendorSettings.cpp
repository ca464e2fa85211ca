/*
 * Looks up a text setting in user defaults, treating an empty stored value as unset, and hashes
 * secrets to SHA-256 hex.
 */
#include "vendors/VendorSettings.hpp"

#include "cloud/SecureFile.hpp"
#include "foundation/UserDefaults.hpp"

namespace vendors {

std::string setting(std::string_view key, std::string_view fallback) {
    if (auto value = foundation::UserDefaults::standard()->string(key); value && !value->empty())
        return *value;
    return std::string(fallback);
}

std::string digest(std::string_view secret) { return cloud::SecureFile::sha256Hex(secret); }

}  // namespace vendors
