#include "cloud/GoogleAuthProvider.hpp"

namespace cloud {

AuthCredential GoogleAuthProvider::credential(std::string idToken, std::string accessToken) {
    backend::CredentialData data;
    data.providerID = id;
    data.idToken = std::move(idToken);
    data.accessToken = std::move(accessToken);
    return AuthCredential(std::move(data));
}

}  // namespace cloud
