#include "cloud/PhoneAuthProvider.hpp"

#include "cloud/Auth.hpp"
#include "cloud/backend/AuthServer.hpp"

namespace cloud {

std::shared_ptr<PhoneAuthProvider> PhoneAuthProvider::provider() { return provider(Auth::auth()); }

std::shared_ptr<PhoneAuthProvider> PhoneAuthProvider::provider(std::shared_ptr<Auth> auth) {
    return std::make_shared<PhoneAuthProvider>(std::move(auth));
}

void PhoneAuthProvider::verifyPhoneNumber(const std::string& phoneNumber, std::nullptr_t,
                                          AuthStringCallback completion) {
    auth_->performRequest<std::string>(
        [phoneNumber](backend::AuthServer& server) { return server.sendVerificationCode(phoneNumber); },
        std::move(completion));
}

AuthCredential PhoneAuthProvider::credential(std::string verificationID, std::string verificationCode) {
    backend::CredentialData data;
    data.providerID = id;
    data.verificationID = std::move(verificationID);
    data.verificationCode = std::move(verificationCode);
    return AuthCredential(std::move(data));
}

}  // namespace cloud
