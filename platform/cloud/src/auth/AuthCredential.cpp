#include "cloud/AuthCredential.hpp"

#include <deque>
#include <mutex>

#include "cloud/AuthErrorCode.hpp"
#include "foundation/UUID.hpp"

namespace cloud {

namespace {

// Credentials offered by failed links, by handle. Errors travel through logs and reports, so
// they carry only the handle, never the credential's tokens.
struct UpdatedCredentials {
    std::mutex mutex;
    std::deque<std::pair<std::string, AuthCredential>> entries;
    static constexpr std::size_t kKept = 16;
};

UpdatedCredentials& updatedCredentials() {
    static UpdatedCredentials registry;
    return registry;
}

}  // namespace

std::optional<AuthCredential> AuthCredential::updatedCredential(const foundation::Error& error) {
    auto it = error.userInfo.find(kAuthErrorUserInfoUpdatedCredentialKey);
    if (it == error.userInfo.end()) return std::nullopt;
    auto& registry = updatedCredentials();
    std::lock_guard lock(registry.mutex);
    for (const auto& [handle, credential] : registry.entries) {
        if (handle == it->second) return credential;
    }
    return std::nullopt;
}

void AuthCredential::attachUpdatedCredential(foundation::Error& error, const AuthCredential& credential) {
    const std::string handle = foundation::UUID().uuidString();
    auto& registry = updatedCredentials();
    {
        std::lock_guard lock(registry.mutex);
        registry.entries.emplace_back(handle, credential);
        if (registry.entries.size() > UpdatedCredentials::kKept) registry.entries.pop_front();
    }
    error.userInfo[kAuthErrorUserInfoUpdatedCredentialKey] = handle;
}

}  // namespace cloud
