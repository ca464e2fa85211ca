#pragma once

#include <memory>
#include <vector>

#include "foundation/Error.hpp"
#include "vendors/ASAuthorization.hpp"

namespace vendors {

class ASAuthorizationController;

class ASAuthorizationControllerDelegate {
public:
    virtual ~ASAuthorizationControllerDelegate() = default;
    virtual void didCompleteWithAuthorization(ASAuthorizationController& controller,
                                              const ASAuthorization& authorization) = 0;
    virtual void didCompleteWithError(ASAuthorizationController& controller,
                                      const foundation::Error& error) = 0;
};

// Runs Sign in with Apple requests, answered by the development provider (`DevelopmentSignIn`,
// "apple.com"): on the main queue the delegate receives the credential, or an error of
// `kErrorDomain` with `canceled` (1001) or `failed` (1004).
class ASAuthorizationController : public std::enable_shared_from_this<ASAuthorizationController> {
public:
    static constexpr const char* kErrorDomain = "com.apple.AuthenticationServices.AuthorizationError";
    enum class ErrorCode { unknown = 1000, canceled = 1001, failed = 1004 };

    explicit ASAuthorizationController(std::vector<ASAuthorizationAppleIDRequest> requests)
        : requests_(std::move(requests)) {}

    std::weak_ptr<ASAuthorizationControllerDelegate> delegate;
    void performRequests();

private:
    std::vector<ASAuthorizationAppleIDRequest> requests_;
};

}  // namespace vendors
