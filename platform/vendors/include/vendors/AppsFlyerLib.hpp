#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Data.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/URL.hpp"
#include "vendors/DeepLinkResult.hpp"

namespace vendors {

class VendorOutbox;

// Receives the result of each deep-link resolution, on the main queue.
class DeepLinkDelegate {
public:
    virtual ~DeepLinkDelegate() = default;
    virtual void didResolveDeepLink(const DeepLinkResult& result) = 0;
};

// Receives the install's conversion data, on the main queue.
class AppsFlyerLibDelegate {
public:
    virtual ~AppsFlyerLibDelegate() = default;
    virtual void onConversionDataSuccess(const std::map<std::string, std::string>& data) = 0;
    virtual void onConversionDataFail(const foundation::Error& error) = 0;
};

// The attribution SDK. What it would send goes to the outbox (vendor "attribution"): "start"
// (once per launch, after the wait for the tracking answer when one was asked for), "openURL"
// and "userActivity" (scheme, host, path and the names of the query items, never their
// values, which may carry a sign-in token), "registerUninstall" (the SHA-256 of the device
// token) and "push" (the payload's top-level keys).
//
// Deep links: an opened URL or universal link whose query has "deep_link_value" resolves as
// found with its query items as the click event. On the first start of an installation the
// deferred link of the development setting "AttributionDeferredDeepLink" (a URL), when set,
// resolves as found and deferred; otherwise the first start resolves as not found. The
// developer key is never written anywhere.
class AppsFlyerLib : public std::enable_shared_from_this<AppsFlyerLib> {
public:
    static constexpr const char* kDeferredDeepLinkKey = "AttributionDeferredDeepLink";
    static constexpr const char* kFirstStartDoneKey = "AttributionFirstStartDone";

    static std::shared_ptr<AppsFlyerLib> shared();
    // A fresh SDK object over `outbox` (tests: a new launch).
    static std::shared_ptr<AppsFlyerLib> make(std::shared_ptr<VendorOutbox> outbox);

    bool isDebug = false;
    std::string appsFlyerDevKey;
    std::string appleAppID;
    bool useUninstallSandbox = false;

    void setDelegate(std::weak_ptr<AppsFlyerLibDelegate> delegate);
    void setDeepLinkDelegate(std::weak_ptr<DeepLinkDelegate> delegate);
    // Holds the start back until `trackingAuthorizationDidChange` or `timeout` seconds.
    void waitForATTUserAuthorization(double timeout);
    void trackingAuthorizationDidChange();

    void start();
    bool handleOpen(const foundation::URL& url, const std::map<std::string, std::string>& options = {});
    bool continueUserActivity(const foundation::URL& webpageURL);
    void registerUninstall(const foundation::Data& deviceToken);
    void handlePushNotification(const foundation::JSONObject& payload);

    bool isStarted() const;
    bool isWaitingForTrackingAnswer() const;

    explicit AppsFlyerLib(std::shared_ptr<VendorOutbox> outbox) : outbox_(std::move(outbox)) {}

private:
    void send();
    void resolve(DeepLinkResult result);
    std::optional<DeepLink> linkOf(const foundation::URL& url, bool deferred) const;
    void recordURL(std::string_view kind, const foundation::URL& url);

    std::shared_ptr<VendorOutbox> outbox_;
    mutable std::mutex mutex_;
    std::weak_ptr<AppsFlyerLibDelegate> delegate_;
    std::weak_ptr<DeepLinkDelegate> deepLinkDelegate_;
    std::optional<double> attTimeout_;
    bool waitingForAnswer_ = false;
    bool startRequested_ = false;
    bool started_ = false;
    std::uint64_t waitGeneration_ = 0;
};

}  // namespace vendors
