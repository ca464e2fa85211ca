/*
 * Checks the analytics client through the rows it leaves in the outbox, each with a kind, a
 * payload and a sent flag. A test starts the shared instance, makes its calls and reads the rows
 * back. Resetting the instance and starting it again plays a new launch, so whatever is still
 * known afterwards must have come from storage. The fixture also resets after each test, so that
 * no instance carries over into the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "VendorTestSupport.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/FileManager.hpp"
#include "testsupport/ManualTime.hpp"
#include "vendors/MixpanelInstance.hpp"
#include "vendors/VendorKeys.hpp"

namespace {

using vendors::Mixpanel;
using vendors::MixpanelOptions;
using vendors::Properties;

class AnalyticsTest : public ::testing::Test {
protected:
    void TearDown() override { Mixpanel::reset(); }
    testsupport::ManualTime time;
    std::shared_ptr<vendors::MixpanelInstance> start() {
        MixpanelOptions options;
        options.token = vendors::VendorKeys::analyticsSandboxToken();
        // Counted in seconds; the flush test runs the clock for 61 to get just past it.
        options.flushInterval = 60;
        options.useUniqueDistinctId = true;
        options.serverURL = vendors::VendorKeys::analyticsServerURL();
        return Mixpanel::initialize(options);
    }
};

TEST_F(AnalyticsTest, EventsCarrySuperPropertiesAndWaitForTheFlush) {
    auto analytics = start();
    EXPECT_EQ(Mixpanel::mainInstance(), analytics);
    analytics->registerSuperProperties(
        {{"platform", std::string("iOS")}, {"ab_recovery_tab", std::string("")}});
    analytics->registerSuperPropertiesOnce({{"start_version", std::string("1.0")}});
    // Has no effect because `start_version` is already registered, so events carry "1.0".
    analytics->registerSuperPropertiesOnce({{"start_version", std::string("2.0")}});
    // Overrides one super property and mixes value types. The empty `monostate` has to arrive as a
    // null entry, not be left out, and the given time must be kept as it is.
    analytics->track("player_shown", {{"platform", std::string("override")},
                                      {"count", std::int64_t{3}},
                                      {"missing", std::monostate{}},
                                      {"time", 1500.0}});
    analytics->track("hint_shown", {{"type", std::string("timer")}});

    auto rows = vendortest::rows("analytics");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].sent);
    const auto& first = *rows[0].payload.find("properties")->objectValue();
    EXPECT_EQ(*rows[0].payload.find("event")->stringValue(), "player_shown");
    EXPECT_EQ(*first.find("platform")->stringValue(), "override") << "the event's own property wins";
    EXPECT_EQ(*first.find("start_version")->stringValue(), "1.0");
    EXPECT_EQ(*first.find("ab_recovery_tab")->stringValue(), "");
    EXPECT_TRUE(first.find("missing")->isNull());
    EXPECT_EQ(first.find("count")->int64Value(), 3);
    EXPECT_EQ(first.find("time")->doubleValue(), 1500.0);
    EXPECT_EQ(*first.find("distinct_id")->stringValue(), analytics->distinctId());
    const auto& second = *rows[1].payload.find("properties")->objectValue();
    EXPECT_EQ(*second.find("platform")->stringValue(), "iOS");
    EXPECT_TRUE(second.find("time")->isNumber()) << "events get a time when they give none";

    // The rows were unsent until now; passing the 60-second interval flushes them without an
    // explicit call.
    time.run(std::chrono::seconds(61));
    for (const auto& row : vendortest::rows("analytics")) EXPECT_TRUE(row.sent);
    // The outbox text must not contain the token the client was started with.
    EXPECT_EQ(vendortest::outboxText().find(vendors::VendorKeys::analyticsSandboxToken()), std::string::npos);
}

TEST_F(AnalyticsTest, IdentityPeoplePropertiesAndSuperPropertiesSurviveALaunch) {
    auto analytics = start();
    const auto anonymous = analytics->distinctId();
    EXPECT_FALSE(anonymous.empty());
    analytics->identify("uid-1");
    // An empty id is ignored: it adds no second `$identify` row, and the id is still "uid-1" after
    // the relaunch.
    analytics->identify("");
    analytics->people().set({{"$name", std::string("Ada")}, {"$phone", std::string("+3161234")}});
    analytics->registerSuperProperties({{"is_debug_mode", std::string("true")}});
    analytics->flush();

    auto rows = vendortest::rows("analytics");
    // One row comes from `identify` and one from the people properties. Registering super
    // properties adds no row; they show up again through the relaunched instance.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, "track");
    EXPECT_EQ(*rows[0].payload.find("event")->stringValue(), "$identify");
    EXPECT_EQ(rows[1].kind, "engage");
    EXPECT_EQ(*rows[1].payload.find("$distinct_id")->stringValue(), "uid-1");
    EXPECT_EQ(*rows[1].payload.find("$set")->objectValue()->find("$name")->stringValue(), "Ada");

    Mixpanel::reset();
    auto relaunched = start();
    EXPECT_EQ(relaunched->distinctId(), "uid-1");
    EXPECT_EQ(std::get<std::string>(relaunched->currentSuperProperties().at("is_debug_mode")), "true");
}

// The identity and super-properties file is written when they change, not when a launch (or a
// call) sets them to what they are.
TEST_F(AnalyticsTest, TheStateFileIsRewrittenOnlyWhenTheStateChanges) {
    auto analytics = start();
    analytics->registerSuperProperties({{"platform", std::string("iOS")}});
    const auto folder = foundation::FileManager::defaultManager().url(
                            foundation::SearchPathDirectory::applicationSupportDirectory) /
                        "vendors";
    // Uses the inode number to tell whether the state file was written. Replacing a file with a
    // new one gives it another inode, while a skipped write leaves the number as it was. The
    // result is 0 when no matching file is found, which the assertion below rules out before any
    // comparison.
    auto inode = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const auto name = entry.path().filename().string();
            struct ::stat info {};
            if (name.starts_with("analytics-") && name.ends_with(".json") &&
                ::stat(entry.path().c_str(), &info) == 0)
                return info.st_ino;
        }
        return ino_t{0};
    };
    const auto written = inode();
    ASSERT_NE(written, 0u);
    analytics->registerSuperProperties({{"platform", std::string("iOS")}});
    // The relaunch loads the stored state and must not write it back, so the inode has to survive
    // the start as well as the repeated registration.
    Mixpanel::reset();
    analytics = start();
    EXPECT_EQ(inode(), written) << "the same state, again and after a launch";
    EXPECT_EQ(std::get<std::string>(analytics->currentSuperProperties().at("platform")), "iOS");

    analytics->registerSuperProperties({{"platform", std::string("Linux")}});
    EXPECT_NE(inode(), written);
    Mixpanel::reset();
    EXPECT_EQ(std::get<std::string>(start()->currentSuperProperties().at("platform")), "Linux");
}

TEST_F(AnalyticsTest, NothingIsRecordedWhileOptedOut) {
    auto analytics = start();
    analytics->optOutTracking();
    analytics->track("download");
    analytics->peopleSet({{"$name", std::string("x")}});
    EXPECT_TRUE(vendortest::rows("analytics").empty());
    analytics->optInTracking();
    analytics->track("download");
    // Calls made while opted out are dropped, not held back for later: of two events and one
    // people update, only the event after opting in leaves a row.
    EXPECT_EQ(vendortest::rows("analytics").size(), 1u);
}

TEST(AnalyticsDeathTest, UsingTheServiceBeforeStartingItIsAProgrammingError) {
    // An instance left by another test would let `mainInstance()` succeed, so it is cleared first.
    // The capture turns the fatal error into an exception that the test can expect.
    Mixpanel::reset();
    foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW(Mixpanel::mainInstance(), foundation::FatalErrorRaised);
}

}  // namespace
