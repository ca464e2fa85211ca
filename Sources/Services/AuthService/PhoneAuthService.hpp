#pragma once

#include <expected>
#include <functional>
#include <memory>

#include "Services/AuthServiceContract/PhoneCodeWaiting.hpp"
#include "cloud/AuthCredential.hpp"
#include "foundation/Error.hpp"

namespace cloud {
class Auth;
}

namespace zova {

// Where a texted code's waiting value is shown (the authentication service, which hands it to
// its delegate's code screen).
class IPhoneAuthRouter {
public:
    virtual ~IPhoneAuthRouter() = default;
    virtual void showPhoneCodeWaiting(const PhoneCodeWaiting& waiting) = 0;
};

// Phone sign-in: the back end texts a code to the number (here: into its outbox); the typed
// code and the verification id become a phone credential for the completion. A wrong or expired
// code is found by the sign-in that uses the credential.
class PhoneAuthService final : public std::enable_shared_from_this<PhoneAuthService> {
public:
    using Completion = std::function<void(std::expected<cloud::AuthCredential, foundation::Error>)>;

    PhoneAuthService(std::weak_ptr<IPhoneAuthRouter> router, std::shared_ptr<cloud::Auth> auth)
        : router_(std::move(router)), auth_(std::move(auth)) {}

    // Also what a resend runs, for the same model and completion.
    void start(const PhoneAuthModel& model, Completion completion);

private:
    void verified(std::expected<std::string, foundation::Error> verificationID, const PhoneAuthModel& model,
                  Completion completion);

    std::weak_ptr<IPhoneAuthRouter> router_;
    std::shared_ptr<cloud::Auth> auth_;
};

}  // namespace zova
