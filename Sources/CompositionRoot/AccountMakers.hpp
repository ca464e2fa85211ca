#pragma once

#include <memory>

namespace zova {

class AuthService;
class IEmailVerificationService;
class IChangePasswordService;
class UserAccountUpdater;

// The account back end's services with the app's own collaborators (for registerAppAnswers).
// The authentication service made here is the application's: the launch sign-ins answer to it
// and the sign-in links hand it their tokens.
std::shared_ptr<AuthService> makeAppAuthService();
// A sign-in screen's own authentication service (its presenter becomes the delegate).
std::shared_ptr<AuthService> makeLoginAuthService();
std::shared_ptr<IEmailVerificationService> makeEmailVerificationService();
std::shared_ptr<IChangePasswordService> makeChangePasswordService();
std::shared_ptr<UserAccountUpdater> makeUserAccountUpdater();

}  // namespace zova
