/*
 * Turns lists of HistoryDay into cloud documents for the current user, and provides two ready-made
 * lists. Each day yields one listening record per session and at most one mood, all queued in a
 * single batch that is committed once. Dates are counted back from today in the current calendar,
 * so the same lists look equally recent whenever the tool runs. A user must be signed in before
 * writeHistory is called.
 */
#include "CalendarHistory.hpp"

#include <chrono>
#include <functional>

#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "cloud/Auth.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/User.hpp"
#include "cloud/WriteBatch.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/RunLoop.hpp"

namespace profilescreens {

namespace {

using namespace std::chrono_literals;

const std::string kMorningClarity = "f9ae85d6-1581-5bdd-be42-ff1f01deb7c5";
const std::string kPanicPause = "a6fe95a9-0532-5495-aa72-0cf90a51b3e2";
const std::string kBoxBreathing = "51ba1315-4667-558a-9153-6d89e7b45478";
const std::string kSwitchOff = "a916bc85-6d6e-5eb1-b164-a19ea76bf3f5";

// Steps back by calendar days from midnight instead of subtracting 86400 seconds each, so a clock
// change in between doesn't move the hour. at(2, 7) is 07:00 on the day before yesterday. If the
// calendar can't form a date, it falls back to today or to the start of the day.
foundation::Date at(int daysAgo, int hour) {
    const auto calendar = foundation::Calendar::current();
    const auto today = calendar.startOfDay(foundation::Date::now());
    const auto day =
        calendar.dateByAdding(foundation::CalendarComponent::day, -daysAgo, today).value_or(today);
    return calendar.dateBySettingHour(hour, 0, 0, day).value_or(day);
}

// Only queues writes; nothing is stored until the caller commits the batch.
void add(cloud::WriteBatch& batch, const std::string& uid, const HistoryDay& day) {
    auto store = cloud::Firestore::firestore();
    for (const auto& [id, hour] : day.sessions) {
        zova::ListenedActivityModel listening;
        listening.meditationId = id;
        listening.completed = true;
        listening.date = at(day.daysAgo, hour);
        batch.setData(listening.dictionary(), store->document("users/" + uid + "/" + listening.path()));
    }
    // A negative mood means none. The day's sessions are already queued by now, but its tags and
    // comment are dropped.
    if (day.mood < 0) return;
    zova::MoodTrackerModel mood;
    mood.date = at(day.daysAgo, 21);
    // The index is cast unchecked, as are the tags below, so the lists must hold only values the
    // enums define.
    mood.mood = static_cast<zova::MoodTrackerModel::MoodEmojiTag>(day.mood);
    for (const auto tag : day.tags) mood.tags.push_back(static_cast<zova::RateSessionTag>(tag));
    mood.comment = day.comment;
    auto data = mood.dictionary();
    // Moods sit in one top-level collection, not below the user's document, so the owner has to be
    // recorded in the data.
    data["authUID"] = cloud::Value(uid);
    // The user id and whole seconds form the document's name. A day's mood is always dated 21:00,
    // so writing the same day again replaces its mood instead of adding a second.
    const auto seconds = static_cast<long long>(mood.date.timeIntervalSince1970);
    batch.setData(data, store->document("moods/" + uid + "_" + std::to_string(seconds)));
}

}  // namespace

bool writeHistory(const std::vector<HistoryDay>& days) {
    const auto user = cloud::Auth::auth()->currentUser();
    if (!user) return false;
    auto batch = cloud::Firestore::firestore()->batch();
    for (const auto& day : days) add(batch, user->uid(), day);
    bool committed = false;
    bool failed = false;
    batch.commit([&](const std::optional<foundation::Error>& error) {
        committed = true;
        failed = error.has_value();
    });
    // Success needs the callback within ten seconds and no error in it; `failed` is read only once
    // `committed` is true.
    return foundation::RunLoop::main().runUntil([&] { return committed; }, 10s) && !failed;
}

std::vector<HistoryDay> monthOfHistory() {
    std::vector<HistoryDay> days{
        {0, {{kMorningClarity, 8}}, 4, {11, 6}, "Slept well and the morning felt light."},
        {1, {{kPanicPause, 13}, {kSwitchOff, 22}}, -1, {}, ""},
        {2,
         {{kBoxBreathing, 7}},
         10,
         {4},
         "Long day at work. The breathing helped me get through the meeting without snapping at anyone, "
         "and on the way home I noticed I was calmer than I have been all week. Tomorrow I want to try "
         "the morning session before checking my mail."},
        {6, {}, 8, {}, ""},
        {9, {{kMorningClarity, 9}}, -1, {}, ""},
        {14, {{kSwitchOff, 23}}, 2, {6, 7}, ""},
        {15, {{kPanicPause, 12}}, -1, {}, ""},
    };
    // Days 3, 4 and 5 join days 0 to 2 into an unbroken run of six days with sessions. They land
    // after day 15 in the list, which does no harm because each day carries its own offset.
    for (int daysAgo = 3; daysAgo < 6; ++daysAgo)
        days.push_back({daysAgo, {{kMorningClarity, 8}}, -1, {}, ""});
    return days;
}

std::vector<HistoryDay> monthsOfHistory() {
    std::vector<HistoryDay> days;
    // Gives 80 days, 30 to 267, clear of the days monthOfHistory fills. The step of three flips
    // odd and even, so the two cards alternate: 30 gets kSwitchOff, 33 kBoxBreathing. Every third
    // entry, such as 36 and 45, is a multiple of 9 and has a mood.
    for (int daysAgo = 30; daysAgo < 270; daysAgo += 3)
        days.push_back(
            {daysAgo, {{daysAgo % 2 ? kBoxBreathing : kSwitchOff, 20}}, daysAgo % 9 == 0 ? 4 : -1, {}, ""});
    return days;
}

}  // namespace profilescreens
