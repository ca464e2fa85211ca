#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/CompletionHandler.hpp"
#include "foundation/Error.hpp"
#include "foundation/URL.hpp"

namespace vendors {

// The Facebook SDK's hooks into the application: launch, and the URLs it owns (the scheme
// "fb<app id>").
class FacebookApplicationDelegate {
public:
    static std::shared_ptr<FacebookApplicationDelegate> shared();

    bool didFinishLaunching(const std::map<std::string, std::string>& launchOptions = {});
    bool open(const foundation::URL& url, std::optional<std::string> sourceApplication,
              std::optional<std::string> annotation);
    bool isLaunched() const { return launched_; }

private:
    bool launched_ = false;
};

// The deferred app link of the install: the development setting "FacebookDeferredAppLink" (a
// URL), handed out once per installation; nothing when unset or already handed out.
struct AppLinkUtility {
    static constexpr const char* kDeferredAppLinkKey = "FacebookDeferredAppLink";
    static constexpr const char* kFetchedKey = "FacebookDeferredAppLinkFetched";
    static void fetchDeferredAppLink(
        foundation::CompletionHandler<void(std::optional<foundation::URL>, std::optional<foundation::Error>)>
            completion);
};

}  // namespace vendors
