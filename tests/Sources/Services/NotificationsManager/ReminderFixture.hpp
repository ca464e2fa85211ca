/*
 * Builds a reminder manager whose surroundings the test controls: a manual clock, the UTC time
 * zone, recorded events and an image fetch answered from a map. SetUp wires the local notification
 * manager first and hands it to the outer one, both over the same settings object. Tests fill
 * newContent and images before enabling a notice, move the clock with at(), and read the centre
 * through pending(). Times are given as seconds after the start of 2026.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/TimeZone.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova::testing {

// The parser's side of a tap.
struct RecordingParser final : IDeepLinkParser {
    std::vector<std::map<std::string, std::string>> handled;
    // Keeps the parameters in call order and drops the host and the statistics subject.
    void handle(const std::map<std::string, std::string>& parameters, MetricsDeeplinkHost,
                const std::shared_ptr<LinkTrackerStatisticsSubject>&) override {
        handled.push_back(parameters);
    }
};

// One shape for both event callbacks; the local manager's callback passes no properties, so its
// events are stored with an empty set.
struct LoggedEvent {
    MetricsEvent event;
    vendors::Properties properties;
};

// A reminder service over the test's data root, in UTC, with the clock at 2026-01-01 00:00.
class ReminderFixture : public ::testing::Test {
protected:
    // Unix seconds, an exact multiple of kDay, so offsets from it keep their time of day in UTC.
    static constexpr double kNewYear = 1767225600.0;
    static constexpr double kHour = 3600;
    static constexpr double kDay = 86400;

    // Declared first and so destroyed last: members go in reverse order, and the services are
    // released while the clock still exists.
    testsupport::ManualTime time;
    std::shared_ptr<notifications::UNUserNotificationCenter> center =
        notifications::UNUserNotificationCenter::make(
            notifications::UNUserNotificationCenter::defaultFolder());
    std::shared_ptr<notifications::EKEventStore> calendar = std::make_shared<notifications::EKEventStore>();
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<RecordingParser> parser = std::make_shared<RecordingParser>();
    std::vector<LoggedEvent> events;
    // What the new-content notice finds, and the images it gets (none: the fetch fails).
    std::vector<NotificationsManager::NewContentCard> newContent;
    std::map<std::string, foundation::Data> images;
    std::vector<std::string> fetched;
    // Declared after the containers its callbacks write to, so the fixture lets go of it before
    // they are destroyed.
    std::shared_ptr<NotificationsManager> manager;

    void SetUp() override {
        // The override is static state that outlives the fixture object. It is set before the
        // managers are made, and TearDown clears it so that later tests do not inherit it.
        foundation::TimeZone::setCurrentOverride(foundation::TimeZone::gmt());
        auto local = LocalNotificationsManager::make({center,
                                                      calendar,
                                                      settings,
                                                      [this](MetricsEvent event) {
                                                          events.push_back({event, {}});
                                                      },
                                                      {},
                                                      7});
        manager = NotificationsManager::make(
            {local,
             nullptr,
             parser,
             [this](MetricsEvent event, const vendors::Properties& properties) {
                 events.push_back({event, properties});
             },
             {},
             11,
             [this] { return newContent; },
             [this](const foundation::URL& url, auto done) {
                 // Recorded before the lookup, so fetched also lists addresses whose image is
                 // missing. The answer is given at once, inside the call.
                 fetched.push_back(url.absoluteString());
                 const auto found = images.find(url.absoluteString());
                 done(found == images.end() ? std::nullopt : std::optional(found->second));
             },
             settings});
    }
    void TearDown() override { foundation::TimeZone::setCurrentOverride(std::nullopt); }

    // Moves the wall clock to `seconds` after 2026-01-01 00:00 UTC.
    void at(double seconds) { time.clock().setDate(foundation::Date{kNewYear + seconds}); }
    static foundation::Date date(double seconds) { return foundation::Date{kNewYear + seconds}; }

    std::vector<std::pair<std::string, foundation::Date>> pending(NotificationsPurpose purpose) const {
        std::vector<std::pair<std::string, foundation::Date>> found;
        for (auto& entry : center->pendingFireDates()) {
            // Purposes are told apart by identifier prefix, so a numbered suffix such as _0 or _17
            // does not matter. The centre's own order is kept.
            if (entry.first.starts_with(rawValue(purpose))) found.push_back(entry);
        }
        return found;
    }
    // Seconds of the day (UTC) of a date.
    static double timeOfDay(foundation::Date date) {
        // Takes away the whole days since 1970: 2 January 2026 at 21:15 leaves 76500. Using floor
        // keeps the result between 0 and kDay for dates before 1970 too.
        return date.timeIntervalSince1970 - std::floor(date.timeIntervalSince1970 / kDay) * kDay;
    }
};

}  // namespace zova::testing
