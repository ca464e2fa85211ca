#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/TrackingDependenciesConfigurator/IOneSignalService.hpp"
#include "vendors/OneSignal.hpp"

namespace zova {

// Starts the push service and ties its user to the account, so pushes can be addressed to it:
// the push service's own user id is written into the account of the signed-in user. Only a
// real signed-in user (not an anonymous one, not the "nil" placeholder) gets a push identity;
// anyone else logs the push service out. The push service holds it weakly as an observer, so a
// released service is told nothing more.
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

    // The two push-service applications, one per build of the app (settings of the build).
    struct PushAppIDs {
        std::string primary;    // "app.zovahome.zova" and every other build
        std::string secondary;  // "app.zovahome"
    };
    static constexpr std::string_view kSecondaryBundleIdentifier = "app.zovahome";

    // The push application of the running build: the secondary one for exactly the bundle
    // identifier "app.zovahome", the primary one for any other identifier or none.
    static std::string pushAppId(const std::optional<std::string>& bundleIdentifier, const PushAppIDs& ids);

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

template <>
struct LocatorEntry<OneSignalService> {
    static constexpr std::string_view name = "OneSignalService";
};

}  // namespace zova
