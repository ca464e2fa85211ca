#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/13.Login/Controller/LoginAssembly.hpp"

namespace ui {
class UINavigationController;
class UIViewController;
}  // namespace ui

namespace zova {

// The sign-in module over the app's services: its own authentication service (the presenter
// is its delegate), the window loader, the error overlay and the account's name and e-mail.
// `current`: the account's value a change flow edits (the phone number of `changePhone`).
LoginAssembly::Module makeLoginModule(LoginAssemblyState flow, std::string from,
                                      std::function<void(const LoginOutputEvent&)> output,
                                      std::optional<std::string> current = std::nullopt);

// The onboarding's three sign-in hooks: the sign-in screen presented over the welcome page
// (`signedIn` after it closed with a sign-in), the account page inside the flow, and the e-mail
// verification page.
void presentOnboardingSignIn(const std::shared_ptr<ui::UIViewController>& from,
                             std::function<void()> signedIn);
std::shared_ptr<ui::UIViewController> makeOnboardingAccountPage(std::function<void()> done);
std::shared_ptr<ui::UIViewController> makeOnboardingEmailVerification(std::function<void()> done);

// The sign-in screen (sign-up first) presented full screen over `from` for an origin of the
// analytics ("mainHeader" …); `signedIn` runs once it has closed after a sign-in.
void presentSignIn(const std::shared_ptr<ui::UIViewController>& from, std::string origin,
                   std::function<void()> signedIn = {});

// The sign-in gate before content that asks for an account: an anonymous user gets the sign-in
// screen full screen over `from` for the origin `origin`, and `signedIn` runs once it closed
// after a sign-in; a signed-in user passes at once (`signedIn` with false).
void presentSignInGate(const std::shared_ptr<ui::UIViewController>& from, std::string origin,
                       std::function<void(bool isNewUser)> signedIn);

// The player's sign-in: the sign-in screen presented full screen over the player; `signedIn`
// runs once it has closed after a sign-in (closed without one, nothing waits on it).
void presentPlayerSignIn(const std::shared_ptr<ui::UINavigationController>& player,
                         std::function<void()> signedIn);

}  // namespace zova
