/*
 * Checks the outbox from two sides: what each vendor class writes to it, and how it recovers when
 * its file is not a database. The first test runs a table of calls against the shared outbox and
 * compares the newest row after each one. The second gives an outbox of its own a junk file in a
 * separate folder, so the damage does not reach the shared one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "VendorTestSupport.hpp"
#include "testsupport/ManualTime.hpp"
#include "vendors/AppEvents.hpp"
#include "vendors/AppsFlyerLib.hpp"
#include "vendors/FacebookApplicationDelegate.hpp"
#include "vendors/MixpanelInstance.hpp"
#include "vendors/OneSignal.hpp"

namespace {

// Each vendor call leaves exactly one row of its vendor and kind, with the value the service
// would have received.
TEST(OutboxRowsTest, EachCallWritesWhatItWouldSend) {
    testsupport::ManualTime time;
    auto outbox = vendors::VendorOutbox::shared();
    vendors::MixpanelOptions options;
    options.token = "project-token";
    auto analytics = vendors::Mixpanel::initialize(options);
    auto attribution = vendors::AppsFlyerLib::make(outbox);
    attribution->appleAppID = "id42";
    auto push = vendors::OneSignal::make(outbox, foundation::FileManager::dataRoot() / "push.json");
    vendors::AppEvents events(outbox);

    // The call is stored as a function so that it runs inside the loop, between the two row
    // counts. The lambdas capture the local objects by reference, so the table must not outlive
    // them. Only one payload entry, the one under key, is compared for each call.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* vendor;
        const char* kind;
        const char* key;
        foundation::JSONValue value;
    };
    const Case cases[] = {
        {"track",
         [&] {
             analytics->track("download", {{"id", std::string("7")}});
         },
         "analytics", "track", "event", "download"},
        {"people",
         [&] {
             // The row is looked up by "$distinct_id" and not by the property being set: it has to
             // say whose profile changes. The expected id is read while the table is built, before
             // any call has run.
             analytics->people().set({{"$email", std::string("a@b.c")}});
         },
         "analytics", "engage", "$distinct_id", analytics->distinctId()},
        {"attribution start", [&] { attribution->start(); }, "attribution", "start", "appleAppID", "id42"},
        {"opened link",
         [&] {
             attribution->handleOpen(foundation::URL::make("https://x.example/p?deep_link_value=v").value());
         },
         "attribution", "openURL", "path", "/p"},
        {"user activity",
         [&] { attribution->continueUserActivity(foundation::URL::make("https://zova.app/a").value()); },
         "attribution", "userActivity", "host", "zova.app"},
        {"push initialise", [&] { push->initialize("push-app-id"); }, "push", "initialize", "appId",
         "push-app-id"},
        {"push login", [&] { push->login("uid-9"); }, "push", "login", "externalId", "uid-9"},
        {"push tag", [&] { push->addTag("player_shown_count", "1"); }, "push", "tag", "value", "1"},
        {"push outcome", [&] { push->addUniqueOutcome("player_finished_count"); }, "push", "outcome", "name",
         "player_finished_count"},
        {"facebook launch", [&] { vendors::FacebookApplicationDelegate::shared()->didFinishLaunching(); },
         "facebook", "launch", "appID", ""},
        {"facebook activation", [&] { events.activateApp(); }, "facebook", "activateApp",
         "advertiserTrackingEnabled", false},
        {"facebook event", [&] { events.logEvent("fb_mobile_complete_registration"); }, "facebook", "event",
         "name", "fb_mobile_complete_registration"},
    };
    for (const auto& c : cases) {
        // Counted afresh for each case, because rows of earlier cases stay in the outbox. An exact
        // difference of one catches a call that writes nothing as well as one that writes twice.
        const auto before = outbox->rows().value().size();
        c.call();
        auto rows = outbox->rows().value();
        // Fatal, because the lines below take the last row to be the one this call wrote.
        ASSERT_EQ(rows.size(), before + 1) << c.name;
        const auto& row = rows.back();
        EXPECT_EQ(row.vendor, c.vendor) << c.name;
        EXPECT_EQ(row.kind, c.kind) << c.name;
        ASSERT_TRUE(row.payload.find(c.key)) << c.name;
        EXPECT_EQ(*row.payload.find(c.key), c.value) << c.name;
    }
    // The token was given to Mixpanel at the start, yet it may appear neither in a row nor in the
    // raw bytes of the outbox file.
    EXPECT_EQ(vendortest::outboxText().find("project-token"), std::string::npos);
    vendors::Mixpanel::reset();
}

}  // namespace

namespace {

// An outbox that is not a database used to make every call fail, so each event was dropped
// without a word. It is kept aside for a person to look at, and a new outbox takes the events.
TEST(OutboxRowsTest, AJunkOutboxIsMovedAsideAndEventsAreKeptInANewOne) {
    const auto file = foundation::FileManager::dataRoot() / "junk-outbox" / "outbox.sqlite";
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the outbox is given the file.
    std::ofstream(file) << std::string(4096, 'j');
    auto outbox = vendors::VendorOutbox::make(file);
    // Capture starts after make, so the notice has to be printed while the event is being
    // recorded.
    testing::internal::CaptureStderr();
    auto recorded = outbox->record("mixpanel", "track", {{"event", std::string("open")}});
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(recorded) << recorded.error().localizedDescription;
    EXPECT_EQ(outbox->rows()->size(), 1u);
    EXPECT_NE(said.find("kept it as"), std::string::npos) << said;
    // The folder also holds the new outbox.sqlite, which lacks the prefix and is not counted. One
    // match means the junk was moved once, and its unchanged size of 4096 bytes means it was not
    // written into first.
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with("outbox.sqlite.corrupt-")) {
            ++aside;
            EXPECT_EQ(std::filesystem::file_size(entry.path()), 4096u) << "the junk is kept as it was";
        }
    }
    EXPECT_EQ(aside, 1);
}

}  // namespace
