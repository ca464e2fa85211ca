/*
 * Marks the new back end in the keychain, in sandbox builds only, before the remote flags are
 * applied through a callback that may be absent.
 */
#include "Services/QuillonService/QuillonService.hpp"

#include "cloud/Keychain.hpp"

namespace zova {

void startFeatureFlags(IQuillonService& service, bool sandboxBuild) {
    if (sandboxBuild) {
        // A service made without a keychain returns null here; the mark is skipped and the remote
        // flags are still applied.
        if (auto keychain = service.migrationFromLegacyToNewBackendKeychain())
            (void)keychain->set("true", IQuillonService::kNewBackendKey);
    }
    service.applyRemoteFeatureFlags();
}

std::shared_ptr<QuillonService> QuillonService::make(Dependencies dependencies) {
    return std::make_shared<QuillonService>(std::move(dependencies));
}

void QuillonService::applyRemoteFeatureFlags() {
    if (dependencies_.applyRemoteFlags) return dependencies_.applyRemoteFlags();
    if (dependencies_.log) dependencies_.log("Quillon: no remote feature flags on this desktop");
}

}  // namespace zova
