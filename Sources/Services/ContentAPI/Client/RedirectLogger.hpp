#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "foundation/CompletionHandler.hpp"
#include "foundation/URLRequest.hpp"
#include "foundation/URLSessionDelegate.hpp"

namespace zova {

// The session delegate of image and media downloads: logs each redirect ("➡️ Redirect from …
// ➡️ To …", development output) and follows it as the base delegate decides. The
// app-attestation header never follows a redirect away from the app's own hosts over HTTPS.
class RedirectLogger : public foundation::URLSessionDelegate {
public:
    static constexpr std::string_view kAppCheckHeader = "X-Firebase-AppCheck";

    void willPerformHTTPRedirection(
        foundation::URLSession& session, foundation::URLSessionTask& task,
        const foundation::HTTPURLResponse& response, foundation::URLRequest newRequest,
        foundation::CompletionHandler<void(std::optional<foundation::URLRequest>)> completion) override;

    // Whether `request` may carry the attestation header: HTTPS to one of the app's own hosts.
    static bool mayCarryAppCheck(const foundation::URLRequest& request);
};

}  // namespace zova
