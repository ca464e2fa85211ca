/*
 * Fetches attestation tokens and turns every failure into an empty answer for the caller. A
 * request made off the main thread is first moved there, then follows the same path as a direct
 * check. Failures go to the debug log and, outside the sandbox, to the crash reporter, before the
 * completion is called.
 */
#include "Services/AppCheck/ZovaAppCheckProviderFactory.hpp"

#include <map>

#include "cloud/AppAttestProvider.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {

std::shared_ptr<cloud::AppCheckProvider> ZovaAppCheckProviderFactory::createProvider(
    const std::shared_ptr<cloud::App>& app) {
    return std::make_shared<cloud::AppAttestProvider>(app);
}

void ZovaAppCheckProviderFactory::checkAppToken(bool forcingRefresh, TokenCompletion completion) const {
    if (dependencies_.debugLogs) dependencies_.debugLogs->log("checkAppToken start");
    // Both the accessor and what it returns may be empty; either way the caller still gets an
    // answer, and no crash report is made.
    auto appCheck = dependencies_.appCheck ? dependencies_.appCheck() : nullptr;
    if (!appCheck) {
        if (dependencies_.debugLogs)
            dependencies_.debugLogs->log("AppCheck.appCheck().token() error: no attestation service");
        if (completion) completion(std::nullopt);
        return;
    }
    // The dependencies are copied so that the answer does not depend on this object's life.
    appCheck->token(
        forcingRefresh, [dependencies = dependencies_, forcingRefresh, completion = std::move(completion)](
                            std::expected<cloud::AppCheckToken, foundation::Error> result) mutable {
            if (result) {
                if (completion) completion(std::move(result->token));
                return;
            }
            const auto& error = result.error();
            // Only the error's description: the log goes out with support mails.
            if (dependencies.debugLogs)
                dependencies.debugLogs->log("AppCheck.appCheck().token() error: " +
                                            error.localizedDescription);
            // With no sandbox check supplied the build counts as not sandboxed, so failures are
            // reported.
            const bool sandbox = dependencies.isSandboxReceipt && dependencies.isSandboxReceipt();
            if (!sandbox && dependencies.crashlytics) {
                if (auto crashlytics = dependencies.crashlytics()) {
                    std::map<std::string, std::string> userInfo = {
                        {"fullPath", "AppCheck.appCheck().token"},
                        {"forcingRefresh", forcingRefresh ? "true" : "false"}};
                    // When no one is signed in the "user" entry is left out altogether, not sent
                    // as an empty text.
                    if (auto user = dependencies.currentUserID ? dependencies.currentUserID() : std::nullopt)
                        userInfo["user"] = *user;
                    crashlytics->record(error, userInfo);
                }
            }
            if (completion) completion(std::nullopt);
        });
}

void ZovaAppCheckProviderFactory::appCheckToken(bool forcingRefresh, TokenCompletion completion) const {
    if (foundation::RunLoop::isMainThread()) {
        checkAppToken(forcingRefresh, std::move(completion));
        return;
    }
    // The queued block owns copies of the dependencies and builds a temporary factory from them,
    // so this object may be gone by the time it runs. checkAppToken copies them again for its own
    // callback, which lets the temporary end at once.
    foundation::DispatchQueue::main()->async(
        [dependencies = dependencies_, forcingRefresh, completion = std::move(completion)]() mutable {
            ZovaAppCheckProviderFactory(std::move(dependencies))
                .checkAppToken(forcingRefresh, std::move(completion));
        });
}

}  // namespace zova
