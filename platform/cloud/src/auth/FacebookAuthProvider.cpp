#include "cloud/FacebookAuthProvider.hpp"

namespace cloud {

AuthCredential FacebookAuthProvider::credential(std::string accessToken) {
    backend::CredentialData data;
    data.providerID = id;
    data.accessToken = std::move(accessToken);
    return AuthCredential(std::move(data));
}

}  // namespace cloud
