// The desktop's health store: the person's answer, "not available", and mindful sessions kept
// in a file that outlives the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UserDefaults.hpp"
#include "health/HKHealthStore.hpp"

namespace {

using health::HKAuthorizationStatus;
using health::HKCategorySample;
using health::HKHealthStore;
constexpr auto kMindful = health::HKCategoryTypeIdentifier::mindfulSession;

// Carries both completion arguments across the promise as one value.
struct Outcome {
    bool success = false;
    std::optional<foundation::Error> error;
};

// Waits for a completion that arrives on the store's queue, running the main loop meanwhile
// (the prompter is asked there).
template <class Start>
Outcome await(Start start) {
    // Shared because a promise cannot be copied, whereas the completion that captures it may have
    // to be.
    auto promise = std::make_shared<std::promise<Outcome>>();
    auto future = promise->get_future();
    start([promise](bool success, std::optional<foundation::Error> error) {
        promise->set_value({success, error});
    });
    // A bare get() here would block the main thread, and a question waiting on the main loop could
    // then never be answered. Short waits alternate with running the loop until the result is
    // there.
    while (future.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        foundation::RunLoop::main().runUntilIdle();
    return future.get();
}

// A session of 60 seconds from the given start. Equal starts give equal samples, which lets the
// tests compare stored sessions with freshly built ones.
HKCategorySample sample(double start) {
    return {kMindful, 0, foundation::Date{start}, foundation::Date{start + 60}, "Zova"};
}

// Capturing by reference is fine because await() returns only after the completion has run. The
// store itself is a temporary and may be gone before the completion arrives.
Outcome save(const HKCategorySample& each) {
    return await([&](auto done) { HKHealthStore().save(each, done); });
}

Outcome ask() {
    return await([](auto done) { HKHealthStore().requestAuthorization({kMindful}, done); });
}

// The main loop is bound to the thread running the test, since await() drives it from there. The
// prompter is removed afterwards because a test's lambda may hold references to its local
// variables.
struct HealthStoreFixture : ::testing::Test {
    void SetUp() override { foundation::RunLoop::bindMainThread(); }
    void TearDown() override { HKHealthStore::setPrompter({}); }
};

TEST_F(HealthStoreFixture, SavesOnlyOnceThePersonAllowedItAndKeepsTheSessions) {
    // Relies on no answer having been stored yet when the test starts.
    EXPECT_EQ(HKHealthStore().authorizationStatus(kMindful), HKAuthorizationStatus::notDetermined);
    EXPECT_FALSE(save(sample(100)).success) << "not asked yet";

    int asked = 0;
    HKHealthStore::setPrompter([&](auto answer) {
        ++asked;
        answer(true);
    });
    // Success means the question was settled, not that the answer was yes; the status has to be
    // read separately. The next test gets success together with a denial.
    EXPECT_TRUE(ask().success);
    EXPECT_TRUE(ask().success);
    EXPECT_EQ(asked, 1) << "an answered question is not asked again";
    EXPECT_EQ(HKHealthStore().authorizationStatus(kMindful), HKAuthorizationStatus::sharingAuthorized);

    EXPECT_TRUE(save(sample(100)).success);
    EXPECT_TRUE(save(sample(200)).success);
    // Another store (the next launch) reads what this one wrote.
    EXPECT_EQ(HKHealthStore().samples(kMindful), (std::vector<HKCategorySample>{sample(100), sample(200)}));

    // Revoked in the settings: nothing more is written.
    foundation::UserDefaults::standard()->set(HKHealthStore::kAuthorizationKey,
                                              foundation::PropertyList("sharingDenied"));
    EXPECT_FALSE(save(sample(300)).success);
    // Revoking stops new writes only: the two sessions saved earlier can still be read.
    EXPECT_EQ(HKHealthStore().samples(kMindful).size(), 2u);
}

TEST_F(HealthStoreFixture, WithoutAPrompterTheAnswerIsNoAndWithoutHealthDataNothingWorks) {
    EXPECT_TRUE(ask().success);
    EXPECT_EQ(HKHealthStore().authorizationStatus(kMindful), HKAuthorizationStatus::sharingDenied);

    // Permission is granted on purpose, so that the refusals below can come only from health data
    // being unavailable.
    foundation::UserDefaults::standard()->set(HKHealthStore::kAuthorizationKey,
                                              foundation::PropertyList("sharingAuthorized"));
    foundation::UserDefaults::standard()->set(HKHealthStore::kAvailableKey, foundation::PropertyList(false));
    EXPECT_FALSE(HKHealthStore::isHealthDataAvailable());
    EXPECT_FALSE(ask().success);
    auto refused = save(sample(100));
    EXPECT_FALSE(refused.success);
    // The refusal arrives through the completion with an error, so a caller can tell it from a
    // save that never finished.
    EXPECT_TRUE(refused.error);
    EXPECT_TRUE(HKHealthStore().samples(kMindful).empty());
}

TEST_F(HealthStoreFixture, AnUnreadableFileIsSetAsideNotOverwritten) {
    // Stored directly, so saving is allowed without a prompter.
    foundation::UserDefaults::standard()->set(HKHealthStore::kAuthorizationKey,
                                              foundation::PropertyList("sharingAuthorized"));
    const auto file = foundation::FileManager::dataRoot() / "Health" / "mindful-sessions.json";
    // An ofstream does not create missing folders, so the folder has to exist before the file is
    // written.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // store reads it.
    std::ofstream(file) << "{ not json";
    EXPECT_TRUE(HKHealthStore().samples(kMindful).empty());
    // A damaged file neither blocks saving nor adds to the count: the new file starts with this
    // one session.
    EXPECT_TRUE(save(sample(100)).success);
    EXPECT_EQ(HKHealthStore().samples(kMindful).size(), 1u);
    std::ifstream aside(file.string() + ".unreadable");
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration; the empty braces are the end-of-stream iterator.
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, "{ not json");
}

}  // namespace
