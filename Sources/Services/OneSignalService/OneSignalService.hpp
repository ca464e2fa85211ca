#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Services/TrackingDependenciesConfigurator/IOneSignalService.hpp"
#include "vendors/OneSignal.hpp"

namespace zova {

// Starts the push service and ties its user to the account, so pushes can be addressed to it:
// the push service's own user id is written into the account of the signed-in user. Only a
// real signed-in user (not an anonymous one, not the "nil" placeholder) gets a push identity;
// anyone else logs the push service out.
class OneSignalService final : public IOneSignalService,
                               public vendors::OneSignalUserStateObserver,
                               public vendors::OneSignalPushSubscriptionObserver,
                               public std::enable_shared_from_this<OneSignalService> {
public:
    struct Dependencies {
        std::shared_ptr<vendors::OneSignal> sdk;
        // The id of the signed-in user who is not anonymous, or none.
        std::function<std::optional<std::string>()> signedInUserID;
        // Writes the push service's user id into the signed-in user's account.
        std::function<void(const std::string& pushID)> storePushID;
        std::string appID;
        std::function<void(const std::string&)> log;
    };

    static std::shared_ptr<OneSignalService> make(Dependencies dependencies);
    explicit OneSignalService(Dependencies dependencies);

    void start(const std::map<std::string, std::string>& launchOptions) override;
    void identify(std::string_view uid);

    void onUserStateDidChange(const vendors::OneSignalUserState& current) override;
    void onPushSubscriptionDidChange(const vendors::OneSignalPushSubscriptionState& previous,
                                     const vendors::OneSignalPushSubscriptionState& current) override;

private:
    bool isSignedIn(std::string_view uid) const;
    void log(const std::string& line) const;

    Dependencies dependencies_;
};

}  // namespace zova
