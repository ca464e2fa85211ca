/*
 * Keeps the push service's user in step with the signed-in account. start registers this object as
 * observer, identify logs the push user in or out, and onUserStateDidChange stores the push id
 * once the push service reports it. Both places that store an id first check the account through
 * isSignedIn.
 */
#include "Services/OneSignalService/OneSignalService.hpp"

namespace zova {

std::string OneSignalService::pushAppId(const std::optional<std::string>& bundleIdentifier,
                                        const PushAppIDs& ids) {
    return bundleIdentifier == kSecondaryBundleIdentifier ? ids.secondary : ids.primary;
}

std::shared_ptr<OneSignalService> OneSignalService::make(Dependencies dependencies) {
    return std::make_shared<OneSignalService>(std::move(dependencies));
}

OneSignalService::OneSignalService(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

void OneSignalService::log(const std::string& line) const {
    if (dependencies_.log) dependencies_.log(line);
}

// The signed-in user is asked for anew on every call and not cached, so an account switch counts
// at once. Without a `signedInUserID` callback nobody counts as signed in.
bool OneSignalService::isSignedIn(std::string_view uid) const {
    if (uid.empty() || uid == "nil" || !dependencies_.signedInUserID) return false;
    const auto signedIn = dependencies_.signedInUserID();
    return signedIn && *signedIn == uid;
}

void OneSignalService::start(const std::map<std::string, std::string>& launchOptions) {
    if (dependencies_.appID.empty()) log("OneSignal - no push application is configured for this build");
    dependencies_.sdk->initialize(dependencies_.appID, launchOptions);
    // weak_from_this is empty unless a shared_ptr already owns the object, so create the service
    // through make and do not move this registration into the constructor.
    dependencies_.sdk->addUserStateObserver(weak_from_this());
    dependencies_.sdk->addPushSubscriptionObserver(weak_from_this());
}

void OneSignalService::identify(std::string_view uid) {
    log("OneSignal - identify with uid: " + std::string(uid));
    if (!isSignedIn(uid)) {
        // Signed out or anonymous: pushes must not keep reaching the last account.
        dependencies_.sdk->logout();
        return;
    }
    const auto state = dependencies_.sdk->userState();
    // When the push user already belongs to `uid`, its id is stored without waiting for an
    // observer call. A state that still names another account is skipped, so that account's push
    // id is not written here.
    if (state.externalId == uid && state.onesignalId && dependencies_.storePushID)
        dependencies_.storePushID(*state.onesignalId);
    dependencies_.sdk->login(uid);
}

void OneSignalService::onUserStateDidChange(const vendors::OneSignalUserState& current) {
    log("OneSignal - onUserStateDidChange");
    if (!current.externalId || !current.onesignalId) return;
    log("OneSignal user is logged in, oneSignalId: " + *current.onesignalId);
    // The account can change between the login and this report, so the reported external id is
    // compared with the current user. A late report for a previous account stores nothing.
    if (isSignedIn(*current.externalId) && dependencies_.storePushID)
        dependencies_.storePushID(*current.onesignalId);
}

void OneSignalService::onPushSubscriptionDidChange(const vendors::OneSignalPushSubscriptionState&,
                                                   const vendors::OneSignalPushSubscriptionState&) {
    log("OneSignal - onPushSubscriptionDidChange");
}

}  // namespace zova
