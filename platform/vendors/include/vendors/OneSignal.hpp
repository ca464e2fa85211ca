#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JSONValue.hpp"

namespace vendors {

class VendorOutbox;

// The push service's user as the SDK reports it.
struct OneSignalUserState {
    std::optional<std::string> onesignalId;
    std::optional<std::string> externalId;
    friend bool operator==(const OneSignalUserState&, const OneSignalUserState&) = default;
};

struct OneSignalPushSubscriptionState {
    std::optional<std::string> id;
    bool optedIn = false;
    friend bool operator==(const OneSignalPushSubscriptionState&,
                           const OneSignalPushSubscriptionState&) = default;
};

class OneSignalUserStateObserver {
public:
    virtual ~OneSignalUserStateObserver() = default;
    virtual void onUserStateDidChange(const OneSignalUserState& current) = 0;
};

class OneSignalPushSubscriptionObserver {
public:
    virtual ~OneSignalPushSubscriptionObserver() = default;
    virtual void onPushSubscriptionDidChange(const OneSignalPushSubscriptionState& previous,
                                             const OneSignalPushSubscriptionState& current) = 0;
};

// The push service's SDK. Its user is anonymous until `login`; the service keeps one push id
// per external id (made on the first login of that id here, kept in
// "<Application Support>/vendors/push-service.json"), so logging in again with the same id
// gives the same push id. Observers hear of changes on the main queue. The permission prompt
// is answered by the development setting "PushPermissionGranted" (granted when unset) or by a
// test's `setPermissionPrompter`. What the SDK would send goes to the outbox (vendor "push"):
// "initialize", "login", "logout", "tag", "outcome", "permission".
class OneSignal : public std::enable_shared_from_this<OneSignal> {
public:
    static constexpr const char* kPermissionKey = "PushPermissionGranted";

    static std::shared_ptr<OneSignal> shared();
    static std::shared_ptr<OneSignal> make(std::shared_ptr<VendorOutbox> outbox,
                                           std::filesystem::path stateFile);

    void setLogLevel(int level);
    void setAlertLevel(int level);
    void initialize(std::string_view appId, const std::map<std::string, std::string>& launchOptions = {});
    bool isInitialized() const;

    void login(std::string_view externalId);
    void logout();
    OneSignalUserState userState() const;
    std::optional<std::string> onesignalId() const { return userState().onesignalId; }
    std::optional<std::string> externalId() const { return userState().externalId; }

    void addTag(std::string_view key, std::string_view value);
    void removeTag(std::string_view key);
    std::map<std::string, std::string> tags() const;
    // Counted once per session of the app.
    void addUniqueOutcome(std::string_view name);

    bool permission() const;
    void requestPermission(std::function<void(bool accepted)> completion, bool fallbackToSettings = false);
    void setPermissionPrompter(std::function<bool()> prompter);
    OneSignalPushSubscriptionState pushSubscription() const;

    void addUserStateObserver(std::weak_ptr<OneSignalUserStateObserver> observer);
    void addPushSubscriptionObserver(std::weak_ptr<OneSignalPushSubscriptionObserver> observer);

    OneSignal(std::shared_ptr<VendorOutbox> outbox, std::filesystem::path stateFile);

private:
    void load();
    void save() const;
    void notifyUser();
    void notifySubscription(const OneSignalPushSubscriptionState& previous);

    std::shared_ptr<VendorOutbox> outbox_;
    std::filesystem::path stateFile_;
    mutable std::mutex mutex_;
    bool initialized_ = false;
    int logLevel_ = 0;
    int alertLevel_ = 0;
    std::string appId_;
    std::optional<std::string> externalId_;
    std::string anonymousId_;
    std::map<std::string, std::string> pushIds_;
    std::map<std::string, std::string> tags_;
    std::vector<std::string> outcomes_;
    std::string subscriptionId_;
    bool permission_ = false;
    std::function<bool()> prompter_;
    std::vector<std::weak_ptr<OneSignalUserStateObserver>> userObservers_;
    std::vector<std::weak_ptr<OneSignalPushSubscriptionObserver>> subscriptionObservers_;
};

}  // namespace vendors
