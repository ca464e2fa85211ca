#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Error.hpp"

namespace cloud {

// The account passwords saved for a web domain, so that the web site's password autofill can
// offer the one the user set in the app. Answers come on the main queue, once per call. The
// password is only handed to the store; no implementation logs, prints or keeps it.
class ISharedWebCredentials {
public:
    using Completion = std::function<void(std::optional<foundation::Error>)>;
    virtual ~ISharedWebCredentials() = default;

    // Saves `password` as the credential of `account` on `domain`, replacing an earlier one.
    virtual void save(const std::string& domain, const std::string& account, const std::string& password,
                      Completion completion) = 0;
    // Removes the credential of `account` on `domain`; removing a missing one is no error.
    virtual void remove(const std::string& domain, const std::string& account, Completion completion) = 0;
};

// Shared web credentials kept by the desktop's Secret Service (org.freedesktop.secrets on the
// session bus: the desktop keyring), as network passwords with the attributes "server" (the
// domain), "user" (the account) and "protocol" ("https"), the schema keyring managers and other
// programs read. The service stores them encrypted, and locked with the user's login.
//
// Calls run in order on a worker queue (a call may wait for the keyring to unlock); without a
// reachable Secret Service (no session bus, or no keyring on it) they fail with `unavailable`.
// Destroying the store cancels the call that is running; queued ones answer `cancelled`.
class SecretServiceWebCredentials final : public ISharedWebCredentials {
public:
    static constexpr const char* kErrorDomain = "cloud.sharedWebCredentials";
    enum class ErrorCode { unavailable = 1, failed = 2, invalidArgument = 3, cancelled = 4 };

    static std::shared_ptr<SecretServiceWebCredentials> make();
    ~SecretServiceWebCredentials() override;

    void save(const std::string& domain, const std::string& account, const std::string& password,
              Completion completion) override;
    void remove(const std::string& domain, const std::string& account, Completion completion) override;

    struct State;

private:
    SecretServiceWebCredentials();
    std::shared_ptr<State> state_;
};

}  // namespace cloud
