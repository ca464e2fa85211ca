#pragma once

#include <memory>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"

namespace cloud {
class Keychain;
}

namespace zova {

// The feature-flag service: its own keychain store for the back-end migration, and the remote
// feature flags it applies once at launch.
class IQuillonService {
public:
    static constexpr std::string_view kNewBackendKey = "useNewBackendInsteadOfLegacyV2";

    virtual ~IQuillonService() = default;
    // The migration store; its item `kNewBackendKey` says the new back end replaces the legacy one.
    virtual std::shared_ptr<cloud::Keychain> migrationFromLegacyToNewBackendKeychain() = 0;
    virtual void applyRemoteFeatureFlags() = 0;
};

template <>
struct LocatorEntry<IQuillonService> {
    static constexpr std::string_view name = "IQuillonService";
};

// The launch's feature-flag step: sandbox builds mark the new back end in the migration store
// (a failed write is ignored), then the remote flags are applied.
void startFeatureFlags(IQuillonService& service, bool sandboxBuild);

}  // namespace zova
