#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Services/AuthService/IProviderAuthOutput.hpp"

namespace ui {
class UIViewController;
}

namespace vendors {
struct GIDSignInResult;
}

namespace zova {

class IDebugLogsService;

// Google Sign-In presented from the top-most screen; its ID and access tokens become the
// Google credential. A late answer (the service replaced or gone) does nothing.
class GoogleAuthService final : public std::enable_shared_from_this<GoogleAuthService> {
public:
    using Presenter = std::function<std::shared_ptr<ui::UIViewController>()>;

    // `debugLogs`: where an ignored callback is noted; absent: nowhere.
    GoogleAuthService(std::weak_ptr<IProviderAuthOutput> output, Presenter presenter,
                      std::shared_ptr<IDebugLogsService> debugLogs)
        : output_(std::move(output)), presenter_(std::move(presenter)), debugLogs_(std::move(debugLogs)) {}

    void signIn(const std::string& clientID);
    void reauthenticate(const std::string& clientID, const AccountChange& change);

private:
    void start(const std::string& clientID, std::optional<AccountChange> change);
    void answered(const std::optional<vendors::GIDSignInResult>& result,
                  const std::optional<foundation::Error>& error, const std::optional<AccountChange>& change);
    void fail(const std::string& message, const std::optional<AccountChange>& change);

    std::weak_ptr<IProviderAuthOutput> output_;
    Presenter presenter_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
    bool pending_ = false;
};

}  // namespace zova
