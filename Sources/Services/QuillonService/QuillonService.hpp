#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Services/QuillonService/IQuillonService.hpp"

namespace zova {

// The feature-flag service over a keychain store of its own. The flags' remote source is the
// flag vendor's, which this desktop has no client for: applying them hands over to
// `Dependencies::applyRemoteFlags` when the app gives one, else only says so in the debug log.
class QuillonService final : public IQuillonService {
public:
    struct Dependencies {
        std::shared_ptr<cloud::Keychain> keychain;
        std::function<void()> applyRemoteFlags;
        std::function<void(const std::string&)> log;
    };

    static std::shared_ptr<QuillonService> make(Dependencies dependencies);
    explicit QuillonService(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::shared_ptr<cloud::Keychain> migrationFromLegacyToNewBackendKeychain() override {
        return dependencies_.keychain;
    }
    void applyRemoteFeatureFlags() override;

private:
    Dependencies dependencies_;
};

}  // namespace zova
