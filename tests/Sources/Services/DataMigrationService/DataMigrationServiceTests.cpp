// The anonymous-account merge against the embedded back end: after signing in with a
// credential the anonymous user's documents belong to the account.
#include <gtest/gtest.h>

#include "../../../platform/cloud/CloudTestSupport.hpp"
#include "Services/DataMigrationService/DataMigrationService.hpp"
#include "cloud/EmailAuthProvider.hpp"
#include "cloud/User.hpp"

using namespace zova;
using cloudtest::Device;
using cloudtest::wait;

namespace {

// Keeps both arguments of the completion, so a test can check that a failure brings an error and
// no result.
struct Outcome {
    std::optional<cloud::AuthDataResult> result;
    std::optional<foundation::Error> error;
};

// Turns the callback into a blocking call: wait hands out done and returns the Outcome passed to
// it. If the service did not call back on some path, no Outcome would arrive here.
Outcome migrate(DataMigrationService& service, const cloud::AuthCredential& credential) {
    return wait<Outcome>([&](auto done) {
        service.migrate(credential, [done](auto result, auto error) {
            done(Outcome{std::move(result), std::move(error)});
        });
    });
}

}  // namespace

TEST(DataMigrationService, TheAnonymousUsersDocumentsMoveIntoTheAccountSignedInTo) {
    // The account is created on another device, so the phone starts without a user and first meets
    // the account through the migration.
    auto web = Device::make("web");
    const auto accountUid = web.signUp("ada@example.com", "secret-ada-1")->uid();

    auto phone = Device::make("phone");
    auto anonymous = wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
        [&](auto done) { phone.auth->signInAnonymously(std::move(done)); });
    ASSERT_TRUE(anonymous);
    // Taken before the migration, because afterwards the phone's current user is the account and
    // no longer the anonymous one.
    const auto anonymousUid = anonymous->user->uid();
    // A false result means that the write succeeded. This document is the one expected to change
    // owner.
    ASSERT_FALSE(phone.set("users/" + anonymousUid + "/favourites/f1", {{"id", cloud::Value("med-1")}}));

    auto service = std::make_shared<DataMigrationService>(phone.auth, cloud::Functions::functions(phone.app));
    auto outcome = migrate(*service, cloud::EmailAuthProvider::credential("ada@example.com", "secret-ada-1"));
    ASSERT_FALSE(outcome.error) << outcome.error->localizedDescription;
    ASSERT_TRUE(outcome.result);
    // The phone must end up as the existing account, not as a new user or an upgraded anonymous
    // one.
    EXPECT_EQ(phone.auth->currentUser()->uid(), accountUid);
    // Read from the server, so that a copy cached on the phone cannot satisfy the check.
    auto merged = phone.get("users/" + accountUid + "/favourites/f1", cloud::FirestoreSource::server);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->get("id"), cloud::Value("med-1"));
}

// Two failures in turn on the same service: first a correct password with no user signed in, then
// an anonymous user with a wrong password.
TEST(DataMigrationService, AWrongPasswordKeepsTheAnonymousUserAndWithoutOneTheCallerStillHearsBack) {
    auto web = Device::make("web");
    web.signUp("ada@example.com", "secret-ada-1");
    auto phone = Device::make("phone");
    auto service = std::make_shared<DataMigrationService>(phone.auth, cloud::Functions::functions(phone.app));

    // The credential is valid here, so the error comes from the missing anonymous user. The
    // service must not fall back to a plain sign-in, which the next check on currentUser would
    // reveal.
    auto nobody = migrate(*service, cloud::EmailAuthProvider::credential("ada@example.com", "secret-ada-1"));
    EXPECT_TRUE(nobody.error);
    EXPECT_FALSE(phone.auth->currentUser()) << "nothing happens without an anonymous user";

    // With an anonymous user in place, the failure below can be put down to the password alone.
    ASSERT_TRUE((wait<std::expected<cloud::AuthDataResult, foundation::Error>>(
        [&](auto done) { phone.auth->signInAnonymously(std::move(done)); })));
    auto wrong = migrate(*service, cloud::EmailAuthProvider::credential("ada@example.com", "wrong-password"));
    EXPECT_TRUE(wrong.error);
    EXPECT_FALSE(wrong.result);
    // Staying anonymous matters because that user's documents are stored under its uid.
    EXPECT_TRUE(phone.auth->currentUser()->isAnonymous());
}
