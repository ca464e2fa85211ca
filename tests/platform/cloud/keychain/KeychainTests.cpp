/*
 * Checks what the keychain and the installation identity leave on disk and what they hand out. A
 * second Keychain over the same path stands for another process, and one test really forks to show
 * that simultaneous writers do not lose each other's items. The Installations tests make new
 * objects for one app to play a relaunch, then move a manual clock and switch the back end off to
 * see which auth tokens are still given. Both parts check file permissions through `modeOf`.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../CloudTestSupport.hpp"
#include "cloud/Installations.hpp"
#include "cloud/Keychain.hpp"
#include "foundation/FileManager.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

// Returns the permission bits only. If stat fails, the zeroed struct gives mode 0, so the caller's
// comparison fails as well.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

TEST(KeychainTest, ItemsRoundTripInAFileOnlyTheUserCanRead) {
    ::umask(022);
    // Under the umask just set, ordinary creation would give 0644 files and 0755 folders, so the
    // 0600 and 0700 expected below must come from the keychain itself.
    auto keychain = cloud::Keychain::standard();
    // The value is the first argument and the key the second.
    ASSERT_TRUE(keychain->set("true", "useNewBackendInsteadOfLegacyV2"));
    // A quote and a line break need escaping in a JSON file, so this value shows that text
    // survives writing and reading unchanged.
    ASSERT_TRUE(keychain->set("s3cr\"et\n", "token"));
    EXPECT_EQ(modeOf(keychain->file()), 0600u);
    EXPECT_EQ(modeOf(keychain->file().parent_path()), 0700u);

    // Another process (another instance over the same file) sees the items.
    auto other = cloud::Keychain::make(keychain->file());
    EXPECT_EQ(other->string("useNewBackendInsteadOfLegacyV2").value(), "true");
    EXPECT_EQ(other->string("token").value(), "s3cr\"et\n");
    // The keys come back sorted, not in the order they were set: "token" was stored second.
    EXPECT_EQ(other->allKeys().value(),
              (std::vector<std::string>{"token", "useNewBackendInsteadOfLegacyV2"}));

    ASSERT_TRUE(other->remove("useNewBackendInsteadOfLegacyV2"));
    EXPECT_TRUE(other->remove("useNewBackendInsteadOfLegacyV2")) << "removing a missing item is not an error";
    // The item was removed through `other`, so `keychain` may not answer from an old copy in
    // memory. A missing item is a success holding an empty optional, not an error.
    EXPECT_EQ(keychain->string("useNewBackendInsteadOfLegacyV2").value(), std::nullopt);
    // Checked again because the removal has changed the file since, and that must not loosen its
    // mode.
    EXPECT_EQ(modeOf(keychain->file()), 0600u);
}

TEST(KeychainTest, ADamagedFileIsAnErrorAndIsNotOverwritten) {
    auto keychain = cloud::Keychain::make(foundation::FileManager::dataRoot() / "kc" / "test.keychain.json");
    ASSERT_TRUE(keychain->set("1", "a"));
    ASSERT_TRUE(foundation::FileManager::defaultManager().write(foundation::dataFromString("{broken"),
                                                                keychain->file()));
    // Damage is reported as an error and not as a missing item, so a caller can tell the two
    // apart.
    EXPECT_FALSE(keychain->string("a"));
    // A write that started from an empty keychain would destroy whatever could still be recovered,
    // so it must fail and leave the bytes as they are.
    EXPECT_FALSE(keychain->set("2", "b"));
    auto contents = foundation::FileManager::defaultManager().contents(keychain->file());
    EXPECT_EQ(foundation::stringFromData(contents.value()), "{broken");
}

TEST(KeychainTest, TwoProcessesWritingAtOnceKeepEachOthersItems) {
    auto keychain = cloud::Keychain::standard();
    ASSERT_TRUE(keychain->set("x", "seed"));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // The child opens its own object over the file, so the two writers have only the file in
        // common.
        auto own = cloud::Keychain::make(keychain->file());
        // A failed expectation in the child would not reach the parent, so the result travels as
        // the exit code. After the first failure `ok &&` skips the remaining writes.
        bool ok = true;
        for (int i = 0; i < 40; ++i) ok = ok && own->set("c", "child" + std::to_string(i)).has_value();
        ::_exit(ok ? 0 : 1);
    }
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(keychain->set("p", "parent" + std::to_string(i)));
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // One seed item, 40 from the child and 40 from the parent make 81. Two writers that each saved
    // over the other's version would leave fewer.
    EXPECT_EQ(keychain->allKeys().value().size(), 81u);
}

class InstallationsTest : public ::testing::Test {
protected:
    void TearDown() override { ::unsetenv("ZOVA_CLOUD_OFFLINE"); }
    // Comes before `device`, so the device is already made under the manual clock.
    testsupport::ManualTime time;
    cloudtest::Device device = cloudtest::Device::make("phone");

    std::expected<cloud::InstallationsAuthTokenResult, foundation::Error> token(
        cloud::Installations& installations, bool force) {
        return cloudtest::wait<std::expected<cloud::InstallationsAuthTokenResult, foundation::Error>>(
            [&](auto done) { installations.authTokenForcingRefresh(force, std::move(done)); });
    }
};

TEST_F(InstallationsTest, TheIDIsStableAcrossLaunchesAndDistinctPerInstallation) {
    // The Installations object is a temporary that the caller does not keep, and the ID must still
    // arrive.
    auto first = cloudtest::wait<std::expected<std::string, foundation::Error>>(
        [&](auto done) { cloud::Installations::make(device.app)->installationID(std::move(done)); });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 22u);
    // A new object for the same app plays the relaunch and has to find the stored ID.
    auto relaunched = cloud::Installations::make(device.app)->currentInstallationID();
    EXPECT_EQ(relaunched.value(), *first);
    auto other = cloudtest::Device::make("tablet");
    EXPECT_NE(cloud::Installations::make(other.app)->currentInstallationID().value(), *first);
    EXPECT_EQ(modeOf(device.app->dataDirectory() / "installations.json"), 0600u);
}

TEST_F(InstallationsTest, TokensAreKeptUntilNearExpiryAndRenewedWhenForced) {
    auto installations = cloud::Installations::make(device.app);
    auto first = token(*installations, false);
    ASSERT_TRUE(first);
    // Exact equality works because the manual clock does not move between issuing the token and
    // this line.
    EXPECT_EQ(first->expirationDate.timeIntervalSince(foundation::Date::now()),
              cloud::Installations::kTokenLifetime);
    EXPECT_EQ(token(*installations, false)->authToken, first->authToken);
    auto forced = token(*installations, true);
    EXPECT_NE(forced->authToken, first->authToken);

    // Offline: the valid token is still handed out; a forced renewal fails.
    ::setenv("ZOVA_CLOUD_OFFLINE", "1", 1);
    EXPECT_EQ(token(*installations, false)->authToken, forced->authToken);
    auto refused = token(*installations, true);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, static_cast<long>(cloud::Installations::ErrorCode::unavailable));
    // Past its lifetime nothing valid is left to hand out.
    time.clock().setDate(foundation::Date::now() + cloud::Installations::kTokenLifetime + 1);
    EXPECT_FALSE(token(*installations, false));
    ::unsetenv("ZOVA_CLOUD_OFFLINE");
    // With the back end reachable again, an unforced call is enough to replace the expired token.
    auto renewed = token(*installations, false);
    ASSERT_TRUE(renewed);
    EXPECT_NE(renewed->authToken, forced->authToken);
}

}  // namespace
