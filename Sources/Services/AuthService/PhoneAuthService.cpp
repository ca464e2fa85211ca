/*
 * Requests a texted code, then gives the router a waiting value whose two callbacks carry the flow
 * on. Typing a code builds the credential from the verification id and completes; resending calls
 * `start` again, which leads to a new id and a new waiting value. The completion is copied into
 * both callbacks, so it can run more than once.
 */
#include "Services/AuthService/PhoneAuthService.hpp"

#include "Services/AuthServiceContract/AuthError.hpp"
#include "cloud/PhoneAuthProvider.hpp"

namespace zova {

namespace {

constexpr double kCodeLifetime = 60;

}  // namespace

void PhoneAuthService::start(const PhoneAuthModel& model, Completion completion) {
    auto provider = cloud::PhoneAuthProvider::provider(auth_);
    // The strong capture keeps the service alive until the back end answers.
    provider->verifyPhoneNumber(model.phone.e164(), nullptr,
                                [self = shared_from_this(), model, completion = std::move(completion)](
                                    std::expected<std::string, foundation::Error> verificationID) mutable {
                                    self->verified(std::move(verificationID), model, std::move(completion));
                                });
}

void PhoneAuthService::verified(std::expected<std::string, foundation::Error> verificationID,
                                const PhoneAuthModel& model, Completion completion) {
    if (!verificationID) return completion(std::unexpected(verificationID.error()));
    if (verificationID->empty())
        return completion(std::unexpected(makeAuthError(AuthError::Kind::somethingWentWrong)));
    PhoneCodeWaiting waiting;
    waiting.authModel = model;
    // Counted from the back end's answer, not from the request, so a slow reply does not shorten
    // the wait.
    waiting.expiration = foundation::Date::now() + kCodeLifetime;
    waiting.onInputCode = [id = *verificationID, completion](const std::string& code) {
        completion(cloud::PhoneAuthProvider::credential(id, code));
    };
    // Holds the service strongly, so a resend works for as long as the waiting value is kept.
    waiting.onResendCode = [self = shared_from_this(), model, completion] { self->start(model, completion); };
    // Without the router nothing is shown (and the screens keep their loader).
    if (auto router = router_.lock()) router->showPhoneCodeWaiting(waiting);
}

}  // namespace zova
