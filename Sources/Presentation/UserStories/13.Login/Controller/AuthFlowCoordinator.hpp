#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/UserStories/13.Login/Controller/LoginAssembly.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// The sign-in gate before content that asks for an account: an anonymous user gets the login
// module (sign-up first) full screen over the given screen; a signed-in user passes at once.
// The module's closing events become the gate's own: a sign-in, a plain close, a deletion.
class AuthFlowCoordinator {
public:
    struct OutputEvent {
        enum class Kind { authSuccess, closed, deletedAccount };
        Kind kind = Kind::closed;
        bool isNewUser = false;  // with `authSuccess`
        friend bool operator==(const OutputEvent&, const OutputEvent&) = default;
    };
    using Output = std::function<void(const OutputEvent&)>;
    using LoginOutput = std::function<void(const LoginOutputEvent&)>;

    struct Dependencies {
        // Builds the login module for a flow, an origin of the analytics and its output.
        std::function<LoginAssembly::Module(LoginAssemblyState, std::string from, LoginOutput)> makeModule;
        // Whether the current user has no account of their own (none: counted as anonymous).
        std::function<bool()> isAnonymous;
    };

    // An anonymous user: the login module in its default flow over `on`, its end reported to
    // `completion` once. A signed-in user: `completion` at once with a sign-in that is not new.
    // Without a screen to present on nothing is shown and nothing is reported.
    static void start(const std::shared_ptr<ui::UIViewController>& on, std::string from, Output completion,
                      const Dependencies& dependencies);

    // The login module's output mapped to `output`: only its closing after the dismissal counts.
    static LoginOutput loginOutput(Output output);
};

}  // namespace zova
