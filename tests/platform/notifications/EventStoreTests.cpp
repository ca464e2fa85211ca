/*
 * Takes the calendar event store through its whole life on disk: asking for access, saving,
 * finding, replacing, removing and recovering from a file it cannot read. Access status and the
 * prompter are set through static functions, so they belong to no single store, and each test
 * after the first grants access before it saves. The tests pass one event object along, because
 * saving gives it the identifier by which it is found, replaced and removed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/FileManager.hpp"
#include "notifications/EKEventStore.hpp"
#include "testsupport/ManualTime.hpp"

using namespace notifications;

namespace {

EKEvent dailyAtNine() {
    EKEvent event;
    event.title = "Meditation with Zova";
    // 32400 s, or nine hours, after midnight UTC on that day, 1767225600.
    event.startDate = foundation::Date{1767258000.0};  // 2026-01-01 09:00 UTC
    event.endDate = event.startDate + 900;
    event.url = "zovahome://open";
    event.recurrenceRules = {{EKRecurrenceRule::Frequency::daily, 1}};
    // Seconds relative to the start, so this one rings five minutes before; in the file it reads
    // TRIGGER:-PT5M.
    event.alarms = {{-300}};
    return event;
}

// The empty second iterator marks the end of the stream. A file that cannot be opened gives an
// empty string, which then fails the searches in the test.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(EKEventStore, AccessIsAskedOnceAndWithoutItNothingIsReadOrChanged) {
    testsupport::ManualTime time;
    EKEventStore store;
    auto event = dailyAtNine();
    EXPECT_FALSE(store.save(event, EKSpan::futureEvents).has_value());
    std::vector<bool> answers;
    auto keep = [&](bool granted, std::optional<foundation::Error>) { answers.push_back(granted); };
    // An empty function means there is nobody to ask. The request is answered with false, but that
    // must not count as the user's decision: the next request still asks.
    EKEventStore::setPrompter({});
    store.requestFullAccessToEvents(keep);  // nobody to ask
    int asked = 0;
    EKEventStore::setPrompter([&](std::function<void(bool)> answer) {
        ++asked;
        answer(true);
    });
    store.requestFullAccessToEvents(keep);
    store.requestFullAccessToEvents(keep);
    time.runUntilIdle();
    // The answers in order: false without a prompter, true from the prompt, and true from the
    // remembered grant, which leaves the count of prompts at one.
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(EKEventStore::authorizationStatus(EKEntityType::event), EKAuthorizationStatus::fullAccess);
    // The prompter captures a local by reference and is held statically, so it is cleared before
    // that local goes away.
    EKEventStore::setPrompter({});
}

TEST(EKEventStore, ARecurringEventWithItsAlarmIsKeptAsICalendarAndFoundAgain) {
    EKEventStore::setAuthorizationStatus(EKAuthorizationStatus::fullAccess);
    auto event = dailyAtNine();
    {
        // The first store is gone at the end of this block, so the second can know the event only
        // from the file.
        EKEventStore store;
        ASSERT_TRUE(store.save(event, EKSpan::futureEvents).has_value());
        // The event had no identifier before, so save must have written one back into the caller's
        // object.
        ASSERT_TRUE(event.calendarItemExternalIdentifier.has_value());
    }
    EKEventStore again;
    const auto text = fileText(again.file());
    EXPECT_NE(text.find("RRULE:FREQ=DAILY"), std::string::npos) << text;
    EXPECT_NE(text.find("TRIGGER:-PT5M"), std::string::npos) << text;
    EXPECT_NE(text.find("X-WR-CALNAME:Zova"), std::string::npos) << text;
    const auto found = again.calendarItems(*event.calendarItemExternalIdentifier);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].title, "Meditation with Zova");
    EXPECT_EQ(found[0].startDate, event.startDate);
    EXPECT_EQ(found[0].endDate, event.endDate);
    EXPECT_EQ(found[0].url, event.url);
    EXPECT_EQ(found[0].recurrenceRules, event.recurrenceRules);
    EXPECT_EQ(found[0].alarms, event.alarms);
    // A series without an end occurs in any later window; a single event only in its own.
    EXPECT_EQ(
        again.events(again.predicateForEvents(event.startDate + 400 * 86400, event.startDate + 401 * 86400))
            .size(),
        1u);
}

TEST(EKEventStore, SavingAgainReplacesAndRemovingTakesTheEventOut) {
    EKEventStore::setAuthorizationStatus(EKAuthorizationStatus::fullAccess);
    EKEventStore store;
    auto event = dailyAtNine();
    ASSERT_TRUE(store.save(event, EKSpan::futureEvents).has_value());
    event.startDate = event.startDate + 3600;
    // The end has to move along: the old one, 09:15, would now lie before the new start at 10:00.
    event.endDate = event.startDate + 900;
    // The event carries the identifier from the first save, which makes this a replacement. A
    // second copy would make the count below two, as both 09:00 and 10:00 lie in the window.
    ASSERT_TRUE(store.save(event, EKSpan::futureEvents).has_value());
    const auto window = store.predicateForEvents(event.startDate - 86400, event.startDate + 86400);
    ASSERT_EQ(store.events(window).size(), 1u);
    EXPECT_EQ(store.events(window)[0].startDate, event.startDate);
    ASSERT_TRUE(store.remove(event, EKSpan::futureEvents).has_value());
    EXPECT_TRUE(store.events(window).empty());
    EXPECT_FALSE(store.remove(event, EKSpan::futureEvents).has_value());  // already gone
    auto inverted = dailyAtNine();
    inverted.endDate = inverted.startDate - 1;
    EXPECT_FALSE(store.save(inverted, EKSpan::thisEvent).has_value());
}

TEST(EKEventStore, AnUnreadableFileIsKeptAsideAndTheStoreStartsAfresh) {
    EKEventStore::setAuthorizationStatus(EKAuthorizationStatus::fullAccess);
    EKEventStore store;
    // Nothing has been saved yet, so the folder may not exist, and opening an ofstream does not
    // create one.
    std::filesystem::create_directories(store.file().parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // store looks at it.
    std::ofstream(store.file()) << "not a calendar";
    EXPECT_TRUE(store.events(store.predicateForEvents(foundation::Date{0}, foundation::Date::distantFuture()))
                    .empty());
    // concat adds the suffix to the file name itself, whereas the / operator would make it a
    // separate path component.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(store.file()).concat(".unreadable")));
    auto event = dailyAtNine();
    EXPECT_TRUE(store.save(event, EKSpan::futureEvents).has_value());
}
