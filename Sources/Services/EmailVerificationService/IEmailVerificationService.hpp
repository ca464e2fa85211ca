#pragma once

#include <expected>
#include <functional>
#include <string>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/EmailVerificationService/CallableSubject.hpp"

namespace zova {

// Sends the mail that verifies the signed-in user's address; the channels tell the app that a
// code came back and that the address is verified.
class IEmailVerificationService {
public:
    virtual ~IEmailVerificationService() = default;
    virtual void sendEmailVerification(std::function<void(std::expected<void, AuthError>)> completion) = 0;
    virtual CallableSubject<std::string>& receivedVerificationCode() = 0;
    virtual CallableSubject<>& emailVerified() = 0;
};

// Sends the password-reset mail; `passwordChanged` is sent when its continue link opens the app.
class IChangePasswordService {
public:
    virtual ~IChangePasswordService() = default;
    virtual void sendPasswordReset(const std::string& email,
                                   std::function<void(std::expected<void, AuthError>)> completion) = 0;
    virtual CallableSubject<>& passwordChanged() = 0;
};

template <>
struct LocatorEntry<IEmailVerificationService> {
    static constexpr std::string_view name = "IEmailVerificationService";
};

template <>
struct LocatorEntry<IChangePasswordService> {
    static constexpr std::string_view name = "IChangePasswordService";
};

}  // namespace zova
