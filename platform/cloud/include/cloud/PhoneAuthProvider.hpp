#pragma once

#include <memory>
#include <string>

#include "cloud/AuthCallbacks.hpp"
#include "cloud/AuthCredential.hpp"

namespace cloud {

class Auth;

// Phone-number sign-in: texts a code to the number (here: to the back end's outbox) and makes
// a credential of the verification id and the typed code.
class PhoneAuthProvider {
public:
    static constexpr const char* id = "phone";

    static std::shared_ptr<PhoneAuthProvider> provider();
    static std::shared_ptr<PhoneAuthProvider> provider(std::shared_ptr<Auth> auth);

    // `uiDelegate` is the platform's presenter for a verification page; none is needed here.
    void verifyPhoneNumber(const std::string& phoneNumber, std::nullptr_t uiDelegate,
                           AuthStringCallback completion);
    static AuthCredential credential(std::string verificationID, std::string verificationCode);

    explicit PhoneAuthProvider(std::shared_ptr<Auth> auth) : auth_(std::move(auth)) {}

private:
    std::shared_ptr<Auth> auth_;
};

}  // namespace cloud
