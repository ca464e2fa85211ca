/*
 * Tests the service that keeps the debug log in the user settings. Making a service starts a
 * session with a header entry, and log then adds formatted entries behind it through a queue. logs
 * waits for that queue before it returns the stored text, so the tests call it before they look at
 * what log has done. Traces take another path: they go to the echo hook, if there is one, and stay
 * out of the stored log.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Core/Settings/UserSettings.hpp"
#include "Services/DebugLogsService/DebugLogEntry.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "testsupport/FreshSettings.hpp"

namespace zova {
namespace {

const std::string separator(DebugLogEntry::separator);

TEST(DebugLogsService, StartsASessionThenAppendsEntriesInCallOrder) {
    const auto service = DebugLogsService::make({.userSettings = testsupport::freshSettings()});
    service->log("first", DebugLogKind::success);
    service->log("second\nline", DebugLogKind::plain);
    const std::string logs = service->logs();

    ASSERT_TRUE(logs.starts_with("\n<-|  \n| \n| \n| \n| \n| \n| NEW SESSION STARTING AT "));
    EXPECT_TRUE(logs.ends_with("\n<-| 🟢 first" + separator + "\n<-| second\n| line" + separator));
    // What `logs` read is what is stored.
    EXPECT_EQ(UserSettings().debugLogs(), logs);
}

TEST(DebugLogsService, EmptyWhenNothingIsStored) {
    // Must come before make, which writes the session header and so ends the empty state.
    EXPECT_EQ(UserSettings().debugLogs(), "");
    const auto service = DebugLogsService::make({.userSettings = testsupport::freshSettings()});
    // No entry was logged, so the text found here is the session header.
    EXPECT_FALSE(service->logs().empty());
}

TEST(DebugLogsService, EveryEntryAlsoBecomesABreadcrumb) {
    std::mutex mutex;
    std::vector<std::string> breadcrumbs;
    const auto service = DebugLogsService::make({.breadcrumbs =
                                                     [&](const std::string& entry) {
                                                         // The hook can run on the service's queue while the
                                                         // test thread uses the vector, so both take the
                                                         // lock.
                                                         std::lock_guard lock(mutex);
                                                         breadcrumbs.push_back(entry);
                                                     },
                                                 .echo = {},
                                                 .userSettings = testsupport::freshSettings()});
    service->log("tapped", DebugLogKind::action);
    service->logs();  // waits for the queue
    std::lock_guard lock(mutex);
    // The session header is the first breadcrumb and the tapped entry the second, hence index 1
    // below.
    ASSERT_EQ(breadcrumbs.size(), 2u);
    EXPECT_EQ(breadcrumbs[1], "<-| ⚡ tapped" + separator);
}

TEST(DebugLogsService, TracesAreEchoedWhenAskedAndNeverStored) {
    std::vector<std::string> echoed;
    const auto verbose =
        DebugLogsService::make({.breadcrumbs = {},
                                .echo = [&](std::string_view line) { echoed.emplace_back(line); },
                                .userSettings = testsupport::freshSettings()});
    verbose->trace("didProgress progress: 0.5");
    // With no echo hook set, trace must still be callable and simply leave no mark.
    const auto quiet = DebugLogsService::make({.userSettings = testsupport::freshSettings()});
    quiet->trace("currentRoute: speaker");
    // Read without a wait or a lock, so this relies on trace calling the hook before it returns.
    EXPECT_EQ(echoed, std::vector<std::string>{"didProgress progress: 0.5"});
    EXPECT_EQ(verbose->logs().find("didProgress"), std::string::npos) << "the stored log keeps entries only";
    EXPECT_EQ(quiet->logs().find("currentRoute"), std::string::npos);
}

TEST(DebugLogsService, EntriesFromManyThreadsAreAllKeptWhole) {
    const auto service = DebugLogsService::make({.userSettings = testsupport::freshSettings()});
    std::vector<std::thread> threads;
    // Four threads with 25 entries each give 100 entries, and each text is unique through its
    // thread and entry number.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&service, t] {
            for (int i = 0; i < 25; ++i) service->log("t" + std::to_string(t) + "-" + std::to_string(i));
        });
    }
    // Joining first means that every log call has been made before logs waits for the queue.
    for (auto& thread : threads) thread.join();
    const std::string logs = service->logs();
    for (int t = 0; t < 4; ++t) {
        std::size_t previous = 0;
        for (int i = 0; i < 25; ++i) {
            // Ending the search text with the separator keeps "t1-2" from matching inside "t1-20",
            // and proves that no other entry was written into this one. The two spaces come from
            // logging without a kind.
            const std::string entry = "<-|  t" + std::to_string(t) + "-" + std::to_string(i) + separator;
            const auto found = logs.find(entry);
            ASSERT_NE(found, std::string::npos) << entry;
            // The search starts from the beginning each time, so a later entry stored too early
            // would give a smaller position. Entries of different threads may mix freely.
            EXPECT_GE(found, previous) << "one thread's entries keep their order";
            previous = found;
        }
    }
}

TEST(DebugLogsService, ALaterSessionContinuesTheStoredLog) {
    {
        const auto first = DebugLogsService::make({.userSettings = testsupport::freshSettings()});
        first->log("from the first session");
        first->logs();  // lets its queue finish: entries of a released service are dropped
    }
    // The first session's text is still found below, so another freshSettings call within a test
    // does not clear what is stored.
    const auto second = DebugLogsService::make({.userSettings = testsupport::freshSettings()});
    const std::string logs = second->logs();
    const auto first = logs.find("from the first session");
    ASSERT_NE(first, std::string::npos);
    // The search starts at the first session's entry. That session's own header stands before it,
    // so a match must be the header of the second session.
    EXPECT_NE(logs.find("NEW SESSION STARTING AT ", first), std::string::npos);
}

}  // namespace
}  // namespace zova
