#include "cloud/AuthCredential.hpp"

#include <deque>
#include <mutex>

#include "cloud/AuthErrorCode.hpp"
#include "cloud/EmailAuthProvider.hpp"
#include "cloud/FacebookAuthProvider.hpp"
#include "cloud/GoogleAuthProvider.hpp"
#include "cloud/OAuthProvider.hpp"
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

AuthCredential EmailAuthProvider::credential(std::string email, std::string password) {
    backend::CredentialData data;
    data.providerID = "password";
    data.email = std::move(email);
    data.password = std::move(password);
    return AuthCredential(std::move(data));
}

AuthCredential EmailAuthProvider::credentialWithLink(std::string email, std::string link) {
    backend::CredentialData data;
    data.providerID = "emailLink";
    data.email = std::move(email);
    data.link = std::move(link);
    return AuthCredential(std::move(data));
}

AuthCredential GoogleAuthProvider::credential(std::string idToken, std::string accessToken) {
    backend::CredentialData data;
    data.providerID = id;
    data.idToken = std::move(idToken);
    data.accessToken = std::move(accessToken);
    return AuthCredential(std::move(data));
}

AuthCredential FacebookAuthProvider::credential(std::string accessToken) {
    backend::CredentialData data;
    data.providerID = id;
    data.accessToken = std::move(accessToken);
    return AuthCredential(std::move(data));
}

AuthCredential OAuthProvider::credential(std::string providerID, std::string idToken, std::optional<std::string> rawNonce,
                                         std::optional<std::string> accessToken) {
    backend::CredentialData data;
    data.providerID = std::move(providerID);
    data.idToken = std::move(idToken);
    data.rawNonce = std::move(rawNonce);
    data.accessToken = std::move(accessToken);
    return AuthCredential(std::move(data));
}

}  // namespace cloud
