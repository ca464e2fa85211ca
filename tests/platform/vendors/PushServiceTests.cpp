/*
 * Tests the push service's login, tags, outcomes and permission, and the settings that supply its
 * application ids. A OneSignal object keeps its identities in a state file, writes its calls to
 * the shared outbox and reports changes to observers. The tests therefore look at three places:
 * the object itself, a second object made from the same file, and the rows left in the outbox.
 */
#include <gtest/gtest.h>

#include "VendorTestSupport.hpp"
#include "foundation/UserDefaults.hpp"
#include "testsupport/ManualTime.hpp"
#include "vendors/OneSignal.hpp"
#include "vendors/VendorKeys.hpp"

namespace {

using vendors::OneSignal;

// Keeps each notification in order of arrival, so tests can check how many came as well as what
// they said. For subscriptions only the new state is kept.
struct Observer : vendors::OneSignalUserStateObserver, vendors::OneSignalPushSubscriptionObserver {
    std::vector<vendors::OneSignalUserState> states;
    std::vector<vendors::OneSignalPushSubscriptionState> subscriptions;
    void onUserStateDidChange(const vendors::OneSignalUserState& state) override { states.push_back(state); }
    void onPushSubscriptionDidChange(const vendors::OneSignalPushSubscriptionState&,
                                     const vendors::OneSignalPushSubscriptionState& current) override {
        subscriptions.push_back(current);
    }
};

// Using one path for two OneSignal objects is what lets a test imitate a relaunch.
std::filesystem::path stateFile() { return foundation::FileManager::dataRoot() / "push-service.json"; }

TEST(PushServiceTest, LoginGivesEachExternalIDOnePushIDAndTellsObservers) {
    testsupport::ManualTime time;
    auto push = OneSignal::make(vendors::VendorOutbox::shared(), stateFile());
    auto observer = std::make_shared<Observer>();
    push->addUserStateObserver(observer);
    push->initialize("app-id-1", {{"url", "zova://x"}});
    EXPECT_FALSE(push->externalId());
    push->login("uid-1");
    const auto first = push->onesignalId();
    ASSERT_TRUE(first);
    push->login("uid-2");
    EXPECT_NE(push->onesignalId(), first);
    // Lets pending notifications arrive before they are counted. Two are expected, one per login,
    // so initialize alone must not report a user change.
    time.runUntilIdle();
    ASSERT_EQ(observer->states.size(), 2u);
    EXPECT_EQ(observer->states[1].externalId, "uid-2");

    // A later launch logging in with the first id gets its push id back.
    auto relaunched = OneSignal::make(vendors::VendorOutbox::shared(), stateFile());
    EXPECT_EQ(relaunched->externalId(), "uid-2");
    relaunched->login("uid-1");
    EXPECT_EQ(relaunched->onesignalId(), first);
}

TEST(PushServiceTest, TagsOutcomesAndPermissionReachTheOutbox) {
    testsupport::ManualTime time;
    auto push = OneSignal::make(vendors::VendorOutbox::shared(), stateFile());
    auto observer = std::make_shared<Observer>();
    push->addPushSubscriptionObserver(observer);
    push->addTag("player_finished_count", "true");
    push->addUniqueOutcome("player_finished_count");
    // Repeated on purpose: a unique outcome counts once, so the list of kinds below holds a single
    // "outcome".
    push->addUniqueOutcome("player_finished_count");
    // With no prompter set, the stored value answers the request, here with a refusal.
    foundation::UserDefaults::standard()->set(OneSignal::kPermissionKey, false);
    EXPECT_FALSE(vendortest::wait<bool>([&](auto done) { push->requestPermission(std::move(done)); }));
    // From here on the prompter answers, and its true prevails over the stored false.
    push->setPermissionPrompter([] { return true; });
    EXPECT_TRUE(vendortest::wait<bool>([&](auto done) { push->requestPermission(std::move(done)); }));
    EXPECT_TRUE(push->permission());
    // Two requests but one change: the refusal left the subscription as it was, and only the grant
    // altered it.
    ASSERT_EQ(observer->subscriptions.size(), 1u);
    EXPECT_TRUE(observer->subscriptions[0].optedIn);

    std::vector<std::string> kinds;
    for (const auto& row : vendortest::rows("push")) kinds.push_back(row.kind);
    // Both permission requests are recorded, the refused one included, in the order of the calls.
    EXPECT_EQ(kinds, (std::vector<std::string>{"tag", "outcome", "permission", "permission"}));
    EXPECT_EQ(push->tags().at("player_finished_count"), "true");
}

}  // namespace

namespace {

// The push applications come with the deployment: no built-in value, a setting wins.
TEST(PushServiceTest, ThePushApplicationsAreDeploymentSettings) {
    auto defaults = foundation::UserDefaults::standard();
    // The reader is kept as a function and called again after each change of the setting, so a
    // value remembered from the first read would fail here.
    struct Case {
        const char* key;
        std::string (*read)();
    };
    const Case cases[] = {
        {vendors::VendorKeys::kPushAppIDKey, vendors::VendorKeys::pushAppID},
        {vendors::VendorKeys::kPushAppIDSecondaryKey, vendors::VendorKeys::secondaryPushAppID}};
    for (const auto& c : cases) {
        defaults->removeObject(c.key);
        EXPECT_EQ(c.read(), "") << c.key << ": the shipped bundle supplies none";
        defaults->set(c.key, std::string("0d5e8f2a-7b1c-4e9d-a3f6-2c8b5e1d7a90"));
        EXPECT_EQ(c.read(), "0d5e8f2a-7b1c-4e9d-a3f6-2c8b5e1d7a90") << c.key;
        defaults->set(c.key, std::string());
        EXPECT_EQ(c.read(), "") << c.key << ": an empty setting is no value";
        // Removes the key again so that the setting does not carry over into later tests.
        defaults->removeObject(c.key);
    }
}

}  // namespace
