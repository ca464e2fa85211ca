/*
 * Logs each redirect, lets the base delegate decide whether to follow it, and then strips the
 * attestation header if the target may not receive it. The own hosts are read from the settings at
 * each check.
 */
#include "Services/ContentAPI/Client/RedirectLogger.hpp"

#include <algorithm>
#include <string>

#include "Services/ContentAPI/Client/ContentAPISettings.hpp"
#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"
#include "foundation/HTTPURLResponse.hpp"

namespace zova {

bool RedirectLogger::mayCarryAppCheck(const foundation::URLRequest& request) {
    if (request.url.scheme() != "https") return false;
    const auto host = request.url.host();
    if (!host) return false;
    const auto own = ContentAPISettings::ownHosts();
    // The whole name must match: a subdomain of an own host does not count as own.
    return std::find(own.begin(), own.end(), *host) != own.end();
}

void RedirectLogger::willPerformHTTPRedirection(
    foundation::URLSession& session, foundation::URLSessionTask& task,
    const foundation::HTTPURLResponse& response, foundation::URLRequest newRequest,
    foundation::CompletionHandler<void(std::optional<foundation::URLRequest>)> completion) {
    ContentDiagnostics::write("➡️ Redirect from " + response.url().absoluteString() + " ➡️ To " +
                              newRequest.url.absoluteString() + " \n");
    URLSessionDelegate::willPerformHTTPRedirection(
        session, task, response, std::move(newRequest),
        [completion = std::move(completion)](std::optional<foundation::URLRequest> followed) mutable {
            // Checked on the request the base delegate hands back, since that is the one to be
            // sent. An empty value means the redirect is not followed and is passed on unchanged;
            // otherwise only this header is removed.
            if (followed && !mayCarryAppCheck(*followed)) followed->setValue(std::nullopt, kAppCheckHeader);
            completion(std::move(followed));
        });
}

}  // namespace zova
