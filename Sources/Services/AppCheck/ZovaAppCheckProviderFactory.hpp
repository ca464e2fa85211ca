#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/AppCheck.hpp"
#include "cloud/AppCheckProvider.hpp"
#include "cloud/Crashlytics.hpp"
#include "foundation/CompletionHandler.hpp"

namespace zova {

// Installed as the attestation provider factory before the cloud back end is configured: every
// app gets a new attestation provider. It is also the single way the app obtains an attestation
// token (for the "X-Firebase-AppCheck" header of requests to the app's own hosts).
//
// The token is a secret: it is handed to the completion only, never logged, printed or put in
// a crash report.
class ZovaAppCheckProviderFactory final : public cloud::AppCheckProviderFactory {
public:
    using TokenCompletion = foundation::CompletionHandler<void(std::optional<std::string> token)>;

    // What the token check talks to; each is asked when a check runs.
    struct Dependencies {
        std::function<std::shared_ptr<cloud::AppCheck>()> appCheck;
        std::function<std::shared_ptr<cloud::Crashlytics>()> crashlytics;
        std::shared_ptr<IDebugLogsService> debugLogs;
        // The signed-in user's id, for the crash report; nothing when nobody is signed in.
        std::function<std::optional<std::string>()> currentUserID;
        // Test-environment builds send no crash reports for failed checks.
        std::function<bool()> isSandboxReceipt;
    };

    static std::shared_ptr<ZovaAppCheckProviderFactory> make(Dependencies dependencies) {
        return std::make_shared<ZovaAppCheckProviderFactory>(std::move(dependencies));
    }
    explicit ZovaAppCheckProviderFactory(Dependencies dependencies)
        : dependencies_(std::move(dependencies)) {}

    std::shared_ptr<cloud::AppCheckProvider> createProvider(const std::shared_ptr<cloud::App>& app) override;

    // Asks for a token (a fresh one when `forcingRefresh`); the completion gets its text, or
    // nothing after a failure, which is logged and, outside test-environment builds, recorded
    // as a crash report. Call on the main thread; the completion runs there.
    void checkAppToken(bool forcingRefresh, TokenCompletion completion) const;

    // `checkAppToken` from any thread: the request starts on the main thread (at once when
    // already there) and the completion runs there, at most once.
    void appCheckToken(bool forcingRefresh, TokenCompletion completion) const;

private:
    Dependencies dependencies_;
};

template <>
struct LocatorEntry<ZovaAppCheckProviderFactory> {
    static constexpr std::string_view name = "ZovaAppCheckProviderFactory";
};

}  // namespace zova
