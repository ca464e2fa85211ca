#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Services/EmailVerificationService/IEmailVerificationService.hpp"

namespace cloud {
class Auth;
}

namespace zova {

struct EmailLinkDependencies {
    std::shared_ptr<cloud::Auth> auth;
    std::optional<std::string> bundleIdentifier;  // of the running app
    std::string webSiteRoot;                      // where the mails' links come back to
};

class EmailVerificationService final : public IEmailVerificationService {
public:
    explicit EmailVerificationService(EmailLinkDependencies dependencies)
        : dependencies_(std::move(dependencies)) {}

    // Without a signed-in user or without an address nothing is sent and the completion gets
    // `userInfoNotFound` at once. The address is never logged.
    void sendEmailVerification(std::function<void(std::expected<void, AuthError>)> completion) override;
    CallableSubject<std::string>& receivedVerificationCode() override { return receivedVerificationCode_; }
    CallableSubject<>& emailVerified() override { return emailVerified_; }

private:
    EmailLinkDependencies dependencies_;
    CallableSubject<std::string> receivedVerificationCode_;
    CallableSubject<> emailVerified_;
};

class ChangePasswordService final : public IChangePasswordService {
public:
    explicit ChangePasswordService(EmailLinkDependencies dependencies)
        : dependencies_(std::move(dependencies)) {}

    void sendPasswordReset(const std::string& email,
                           std::function<void(std::expected<void, AuthError>)> completion) override;
    CallableSubject<>& passwordChanged() override { return passwordChanged_; }

private:
    EmailLinkDependencies dependencies_;
    CallableSubject<> passwordChanged_;
};

}  // namespace zova
