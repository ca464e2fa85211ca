#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Services/QuillonService/QuillonService.hpp"
#include "cloud/Keychain.hpp"
#include "foundation/FileManager.hpp"

namespace zova {
namespace {

// Sandbox builds mark the new back end before the flags are applied; store builds leave the
// migration store as it is; a store that cannot be written does not stop the flags.
TEST(QuillonService, TheLaunchStepMarksTheNewBackendOnlyInSandboxBuildsThenAppliesTheFlags) {
    const auto folder = foundation::FileManager::dataRoot() / "quillon-tests";
    struct Case {
        const char* name;
        bool sandbox;
        std::filesystem::path file;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"sandbox", true, folder / "sandbox.keychain", "true"},
        {"store", false, folder / "store.keychain", std::nullopt},
        {"unwritable", true, "/proc/no-such-folder/quillon.keychain", std::nullopt},
    };
    for (const auto& c : cases) {
        auto keychain = cloud::Keychain::make(c.file);
        int applied = 0;
        auto service = QuillonService::make({keychain, [&] { ++applied; }, {}});
        startFeatureFlags(*service, c.sandbox);
        EXPECT_EQ(applied, 1) << c.name;
        const auto stored = keychain->string(IQuillonService::kNewBackendKey);
        EXPECT_EQ(stored ? *stored : std::nullopt, c.stored) << c.name;
    }
}

}  // namespace
}  // namespace zova
