#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "foundation/CompletionHandler.hpp"
#include "foundation/Error.hpp"
#include "foundation/URL.hpp"
#include "vendors/GIDGoogleUser.hpp"

namespace ui {
class UIViewController;
}

namespace vendors {

// Google Sign-In, answered by the development provider (`DevelopmentSignIn`, "google.com").
// The completion runs on the main queue with a user or an error of `kErrorDomain`: `canceled`
// (-5) when the user cancelled, `noConfiguration` (-8, "no client id") when no configuration
// with a client id was set, `unknown` (-1) for a failure.
class GIDSignIn {
public:
    static constexpr const char* kErrorDomain = "com.google.GIDSignIn";
    enum class ErrorCode { unknown = -1, canceled = -5, noConfiguration = -8 };

    using Completion =
        foundation::CompletionHandler<void(std::optional<GIDSignInResult>, std::optional<foundation::Error>)>;

    static std::shared_ptr<GIDSignIn> sharedInstance();

    void setConfiguration(std::optional<GIDConfiguration> configuration);
    std::optional<GIDConfiguration> configuration() const;

    // The presenting screen is only held for the call; the development provider shows nothing.
    void signIn(std::shared_ptr<ui::UIViewController> presenting, Completion completion);
    // True for the redirect URLs of the configured client ("com.googleusercontent.apps.…").
    bool handle(const foundation::URL& url) const;
    std::optional<GIDGoogleUser> currentUser() const;
    void signOut();

private:
    mutable std::mutex mutex_;
    std::optional<GIDConfiguration> configuration_;
    std::optional<GIDGoogleUser> currentUser_;
};

}  // namespace vendors
