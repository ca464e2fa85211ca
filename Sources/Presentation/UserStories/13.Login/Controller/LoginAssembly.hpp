#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/13.Login/Controller/LoginViewController.hpp"

namespace zova {

class MetricsManager;
class UserSettings;

// The one way into the sign-in module: a flow, the origin for analytics and the caller's
// output give a navigation controller (pass-through bar) whose root is the new login screen.
// The module is built anew for every presentation.
class LoginAssembly {
public:
    struct Dependencies {
        std::shared_ptr<ILoginAuth> auth;
        std::shared_ptr<MetricsManager> metrics;
        std::shared_ptr<UserSettings> userSettings;
        std::function<void()> showWindowLoader;
        std::function<void()> hideWindowLoader;
        std::function<void(const std::string&)> showError;
        std::function<void()> signInAnonymously;
        std::function<void(const std::string&)> debugLine;
        // The signed-in account's name and e-mail (the forms' initial texts).
        std::optional<std::string> accountName;
        std::optional<std::string> accountEmail;
        std::optional<std::string> accountPhone;
        std::string language = "en";  // the app's language
        std::string termsOfUseURL;
        std::string privacyPolicyURL;
        std::function<void(const std::string&)> openLink;
        PasswordResetDependencies passwordReset;
    };
    struct Module {
        std::shared_ptr<NavigationController> navigationController;
        std::shared_ptr<LoginViewController> controller;
        std::shared_ptr<LoginPresenter> presenter;
    };

    // `current`: the value a change flow edits (none when the account's field is empty).
    static Module build(LoginAssemblyState flow, std::string from,
                        std::function<void(const LoginOutputEvent&)> output, Dependencies dependencies,
                        std::optional<std::string> current = std::nullopt);
};

}  // namespace zova
