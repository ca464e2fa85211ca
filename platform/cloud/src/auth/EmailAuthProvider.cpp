#include "cloud/EmailAuthProvider.hpp"

namespace cloud {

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

}  // namespace cloud
