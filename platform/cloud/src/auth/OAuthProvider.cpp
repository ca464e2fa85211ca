#include "cloud/OAuthProvider.hpp"

namespace cloud {

AuthCredential OAuthProvider::credential(std::string providerID, std::string idToken,
                                         std::optional<std::string> rawNonce,
                                         std::optional<std::string> accessToken) {
    backend::CredentialData data;
    data.providerID = std::move(providerID);
    data.idToken = std::move(idToken);
    data.rawNonce = std::move(rawNonce);
    data.accessToken = std::move(accessToken);
    return AuthCredential(std::move(data));
}

}  // namespace cloud
