#include "Services/AuthService/AuthService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/SharedWebCredentials.hpp"

namespace zova {

namespace {

// Names the domain and the store's reason only: the log is attached to support messages, so
// neither the address nor the password goes into it.
cloud::ISharedWebCredentials::Completion logFailure(std::shared_ptr<IDebugLogsService> logs, std::string what,
                                                    std::string domain) {
    return [logs = std::move(logs), what = std::move(what),
            domain = std::move(domain)](std::optional<foundation::Error> error) {
        if (!error || !logs) return;
        logs->log("Shared web credential for " + domain + " not " + what + ": " +
                  error->localizedDescription);
    };
}

}  // namespace

void AuthService::saveWebCredential(const std::string& account, const std::string& password) {
    const auto& store = dependencies_.webCredentials;
    const auto& domain = dependencies_.webCredentialsDomain;
    if (!store || domain.empty() || account.empty()) return;
    store->save(domain, account, password, logFailure(dependencies_.debugLogs, "saved", domain));
}

void AuthService::removeWebCredential(const std::string& account) {
    const auto& store = dependencies_.webCredentials;
    const auto& domain = dependencies_.webCredentialsDomain;
    if (!store || domain.empty() || account.empty()) return;
    store->remove(domain, account, logFailure(dependencies_.debugLogs, "removed", domain));
}

}  // namespace zova
