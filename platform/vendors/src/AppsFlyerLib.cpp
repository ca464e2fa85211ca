/*
 * Plays the attribution SDK locally: it records the launch, opened links, and push and uninstall
 * calls in the outbox, and tells the delegates about conversion data and deep links on the main
 * queue. `start` either sends at once or, after `waitForATTUserAuthorization`, holds back until
 * the tracking answer or the timeout, whichever comes first. Both routes end in `send`, which lets
 * only the first caller through. `mutex_` guards the start and wait state and the delegates, and
 * is released before `send`, outbox writes and delegate calls.
 */
#include "vendors/AppsFlyerLib.hpp"

#include "foundation/DispatchQueue.hpp"
#include "foundation/ProcessState.hpp"
#include "foundation/URLComponents.hpp"
#include "foundation/UserDefaults.hpp"
#include "vendors/VendorOutbox.hpp"
#include "vendors/VendorSettings.hpp"

namespace vendors {

namespace {

constexpr const char* kVendor = "attribution";

}  // namespace

std::shared_ptr<AppsFlyerLib> AppsFlyerLib::shared() {
    static foundation::ForgettableInstance<AppsFlyerLib> instance(
        [] { return make(VendorOutbox::shared()); });
    return instance.get();
}

std::shared_ptr<AppsFlyerLib> AppsFlyerLib::make(std::shared_ptr<VendorOutbox> outbox) {
    return std::make_shared<AppsFlyerLib>(std::move(outbox));
}

void AppsFlyerLib::setDelegate(std::weak_ptr<AppsFlyerLibDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

void AppsFlyerLib::setDeepLinkDelegate(std::weak_ptr<DeepLinkDelegate> delegate) {
    std::lock_guard lock(mutex_);
    deepLinkDelegate_ = std::move(delegate);
}

// Has to come before `start`, which reads the timeout once and sets up the timer. A negative
// timeout counts as 0, which still defers the send through the main queue instead of sending
// inside `start`.
void AppsFlyerLib::waitForATTUserAuthorization(double timeout) {
    std::lock_guard lock(mutex_);
    attTimeout_ = timeout > 0 ? timeout : 0;
    waitingForAnswer_ = true;
}

void AppsFlyerLib::trackingAuthorizationDidChange() {
    bool sendNow = false;
    {
        std::lock_guard lock(mutex_);
        if (!waitingForAnswer_) return;
        waitingForAnswer_ = false;
        // Makes a timer set by `start` out of date. With generation 0 captured there and 1 here,
        // the timer's check fails even if it fires before `send` has set `started_`.
        ++waitGeneration_;
        // If the answer comes before `start`, nothing is sent here; `start` then finds no wait
        // pending and sends at once.
        sendNow = startRequested_ && !started_;
    }
    if (sendNow) send();
}

bool AppsFlyerLib::isStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

bool AppsFlyerLib::isWaitingForTrackingAnswer() const {
    std::lock_guard lock(mutex_);
    return waitingForAnswer_ && startRequested_ && !started_;
}

void AppsFlyerLib::start() {
    std::optional<double> wait;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (startRequested_) return;  // once per launch; the app calls it on every activation
        startRequested_ = true;
        if (waitingForAnswer_) {
            wait = attTimeout_;
            generation = waitGeneration_;
        }
    }
    if (!wait) {
        send();
        return;
    }
    // A weak reference, so a pending timeout does not keep the instance alive.
    std::weak_ptr<AppsFlyerLib> weak = weak_from_this();
    foundation::DispatchQueue::main()->asyncAfter(foundation::seconds(*wait), [weak, generation] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->mutex_);
            // The timer acts only if nothing was sent and no answer arrived since it was set.
            if (self->started_ || self->waitGeneration_ != generation) return;
            self->waitingForAnswer_ = false;
        }
        self->send();
    });
}

void AppsFlyerLib::send() {
    bool waited = false;
    {
        std::lock_guard lock(mutex_);
        // Checked and set under one lock, so an answer and a timeout that arrive together still
        // give a single "start" row.
        if (started_) return;
        started_ = true;
        // True once a wait was asked for, even when the answer came before `start`.
        waited = attTimeout_.has_value();
    }
    (void)outbox_->record(kVendor, "start",
                          foundation::JSONObject{{"appleAppID", appleAppID},
                                                 {"debug", isDebug},
                                                 {"uninstallSandbox", useUninstallSandbox},
                                                 {"waitedForTrackingAnswer", waited},
                                                 {"hasDevKey", !appsFlyerDevKey.empty()}});
    auto defaults = foundation::UserDefaults::standard();
    // The flag is kept in the user defaults, so conversion data and the deferred link are reported
    // on the first start only; later launches stop here after recording their row.
    if (defaults->boolean(kFirstStartDoneKey)) return;
    defaults->set(kFirstStartDoneKey, true);
    DeepLinkResult result;
    // With no setting, an unusable URL or a link without "deep_link_value", `result` keeps its
    // default status and is still passed to `resolve`, so the deep link delegate gets an answer
    // either way.
    if (auto link = setting(kDeferredDeepLinkKey, ""); !link.empty()) {
        if (auto url = foundation::URL::make(link)) {
            if (auto deepLink = linkOf(*url, true)) {
                result.status = DeepLinkResult::Status::found;
                result.deepLink = std::move(deepLink);
            }
        }
    }
    // Depends on the link found above: a deferred deep link makes the install "Non-organic",
    // otherwise it is "Organic".
    std::map<std::string, std::string> conversion{{"af_status", result.deepLink ? "Non-organic" : "Organic"},
                                                  {"is_first_launch", "true"}};
    std::weak_ptr<AppsFlyerLibDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        delegate = delegate_;
    }
    // Posted before `resolve` posts its own block, so on the serial main queue the conversion data
    // arrives ahead of the deep link.
    foundation::DispatchQueue::main()->async([delegate, conversion] {
        if (auto target = delegate.lock()) target->onConversionDataSuccess(conversion);
    });
    resolve(std::move(result));
}

// Turns a URL's query into a deep link, or gives nothing when it has no query items or no
// "deep_link_value". For "?deep_link_value=home&x" the click event holds "home" and an empty text
// for "x". A repeated name keeps its last value.
std::optional<DeepLink> AppsFlyerLib::linkOf(const foundation::URL& url, bool deferred) const {
    foundation::URLComponents components(url);
    auto items = components.queryItems();
    if (!items) return std::nullopt;
    DeepLink link;
    link.isDeferred = deferred;
    for (const auto& item : *items) link.clickEvent[item.name] = item.value.value_or("");
    if (!link.clickEvent.contains("deep_link_value")) return std::nullopt;
    // Added after the copy, so the full URL replaces any query item that is itself named "link".
    link.clickEvent["link"] = url.absoluteString();
    return link;
}

// Copies the weak delegate under the lock and calls it later without the lock, so the delegate may
// call back into this object without a deadlock.
void AppsFlyerLib::resolve(DeepLinkResult result) {
    std::weak_ptr<DeepLinkDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        delegate = deepLinkDelegate_;
    }
    foundation::DispatchQueue::main()->async([delegate, result = std::move(result)] {
        if (auto target = delegate.lock()) target->didResolveDeepLink(result);
    });
}

// Keeps the names of the query items but not their values, which may carry personal data or
// tokens. The path is recorded whole.
void AppsFlyerLib::recordURL(std::string_view kind, const foundation::URL& url) {
    foundation::JSONValue::Array names;
    if (auto items = foundation::URLComponents(url).queryItems()) {
        for (const auto& item : *items) names.push_back(item.name);
    }
    (void)outbox_->record(kVendor, kind,
                          foundation::JSONObject{{"scheme", url.scheme()},
                                                 {"host", url.host().value_or("")},
                                                 {"path", url.path()},
                                                 {"queryItemNames", std::move(names)}});
}

// The row is written whether or not the URL is a deep link. True means only that a link was
// recognised; the delegate hears of it afterwards, on the main queue.
bool AppsFlyerLib::handleOpen(const foundation::URL& url, const std::map<std::string, std::string>&) {
    recordURL("openURL", url);
    if (auto link = linkOf(url, false)) {
        resolve(DeepLinkResult{DeepLinkResult::Status::found, std::move(link), std::nullopt});
        return true;
    }
    return false;
}

bool AppsFlyerLib::continueUserActivity(const foundation::URL& webpageURL) {
    recordURL("userActivity", webpageURL);
    if (auto link = linkOf(webpageURL, false)) {
        resolve(DeepLinkResult{DeepLinkResult::Status::found, std::move(link), std::nullopt});
        return true;
    }
    return false;
}

// The row gets the token's digest, keeping the outbox's rule that push tokens are not written
// there.
void AppsFlyerLib::registerUninstall(const foundation::Data& deviceToken) {
    (void)outbox_->record(
        kVendor, "registerUninstall",
        foundation::JSONObject{{"deviceTokenSHA256", digest(foundation::stringFromData(deviceToken))},
                               {"sandbox", useUninstallSandbox}});
}

// Records only the payload's top-level keys, so the notification's contents stay out of the
// outbox.
void AppsFlyerLib::handlePushNotification(const foundation::JSONObject& payload) {
    foundation::JSONValue::Array keys;
    for (const auto& key : payload.keys()) keys.push_back(key);
    (void)outbox_->record(kVendor, "push", foundation::JSONObject{{"keys", std::move(keys)}});
}

}  // namespace vendors
