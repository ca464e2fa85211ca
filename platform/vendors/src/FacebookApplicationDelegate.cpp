/*
 * Handles the Facebook side of app launch, incoming URLs and the deferred app link. The launch is
 * recorded once per delegate, guarded by a flag in memory, while the deferred link is looked up
 * once, guarded by a key in the user defaults.
 */
#include "vendors/FacebookApplicationDelegate.hpp"

#include "foundation/DispatchQueue.hpp"
#include "foundation/ProcessState.hpp"
#include "foundation/UserDefaults.hpp"
#include "vendors/FacebookSettings.hpp"
#include "vendors/VendorOutbox.hpp"
#include "vendors/VendorSettings.hpp"

namespace vendors {

std::shared_ptr<FacebookApplicationDelegate> FacebookApplicationDelegate::shared() {
    static foundation::ForgettableInstance<FacebookApplicationDelegate> instance(
        [] { return std::make_shared<FacebookApplicationDelegate>(); });
    return instance.get();
}

bool FacebookApplicationDelegate::didFinishLaunching(const std::map<std::string, std::string>&) {
    if (!launched_) {
        launched_ = true;
        (void)VendorOutbox::shared()->record(
            "facebook", "launch", foundation::JSONObject{{"appID", FacebookSettings::shared()->appID()}});
    }
    return true;
}

bool FacebookApplicationDelegate::open(const foundation::URL& url, std::optional<std::string>,
                                       std::optional<std::string>) {
    const auto appID = FacebookSettings::shared()->appID();
    // With app id 123 only the scheme fb123 is accepted. Without the empty check, a missing id
    // would make the bare scheme fb match.
    return !appID.empty() && url.scheme() == "fb" + appID;
}

void AppLinkUtility::fetchDeferredAppLink(
    foundation::CompletionHandler<void(std::optional<foundation::URL>, std::optional<foundation::Error>)>
        completion) {
    auto defaults = foundation::UserDefaults::standard();
    std::optional<foundation::URL> link;
    if (!defaults->boolean(kFetchedKey)) {
        // Set before the setting is read, so a first call that finds no link uses up the single
        // lookup too.
        defaults->set(kFetchedKey, true);
        if (auto text = setting(kDeferredAppLinkKey, ""); !text.empty()) link = foundation::URL::make(text);
    }
    foundation::DispatchQueue::main()->async(
        [completion = std::move(completion), link = std::move(link)]() mutable {
            completion(std::move(link), std::nullopt);
        });
}

}  // namespace vendors
