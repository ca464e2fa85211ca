/*
 * Turns the reminder choices kept in the user settings into batches of local requests and rebuilds
 * the batches when they run low. enableReminders sends each purpose down its own path, which
 * removes that purpose's old requests before handing fresh notices to the local manager, because a
 * new batch can reuse the old identifiers. rescheduleIfNeeded counts the centre's pending requests
 * and feeds the stored times back through the same steps. Settings are read and written through
 * the local manager, so both work on one object. Callbacks that answer later hold the manager
 * weakly, which needs it to be owned by a shared_ptr.
 */
#include "Services/NotificationsManager/NotificationsManager.hpp"

#include <algorithm>

#include "Core/Constants/SentenceEnding.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/AffirmationsService/AffirmationsService.hpp"
#include "Services/NotificationsManager/ReminderDates.hpp"
#include "Services/NotificationsManager/RemindersDataComposer.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

using notifications::UNAuthorizationStatus;
using Key = UserSettingsKey;

namespace {

constexpr double kDay = 86400;
constexpr std::int64_t kMostPerDay = 10;

// Matches by substring, so the bare identifier of a lone notice and the indexed ones of a batch
// both count: a base with "_0" and the same base with "_1" give 2. No purpose's raw value contains
// another's, so the counts do not mix.
std::size_t countContaining(const std::vector<notifications::UNNotificationRequest>& requests,
                            NotificationsPurpose purpose) {
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [&](const auto& request) {
        return request.identifier.find(rawValue(purpose)) != std::string::npos;
    }));
}

}  // namespace

// The delegate is set here rather than in the constructor, because no shared_ptr to the manager
// exists until make_shared returns.
std::shared_ptr<NotificationsManager> NotificationsManager::make(Dependencies dependencies) {
    auto manager = std::make_shared<NotificationsManager>(std::move(dependencies));
    manager->localNotificationsManager().center().setDelegate(manager);
    return manager;
}

// random_ is seeded from dependencies_, so dependencies_ must stay declared before it in the
// class: members are initialised in order of declaration.
NotificationsManager::NotificationsManager(Dependencies dependencies)
    : dependencies_(std::move(dependencies)), random_(dependencies_.seed.value_or(std::random_device{}())) {
    if (!dependencies_.localNotificationsManager)
        dependencies_.localNotificationsManager =
            LocalNotificationsManager::make({.userSettings = dependencies_.userSettings});
    // Has to follow the step above, since the default service takes its settings from the local
    // manager, whether that one was given or just made.
    if (!dependencies_.affirmations) {
        dependencies_.affirmations =
            AffirmationsService::make({dependencies_.localNotificationsManager->sharedSettings(),
                                       [] { return std::uint64_t{std::random_device{}()}; }});
    }
}

std::optional<foundation::Date> NotificationsManager::reminderTriggerTime() const {
    if (auto stored = settings().localRemindersTriggerTime()) return sameTimeToday(*stored);
    return std::nullopt;
}
std::optional<foundation::Date> NotificationsManager::affirmationFromTime() const {
    if (auto stored = settings().affirmationRemindersFromTime()) return sameTimeToday(*stored);
    return std::nullopt;
}
// Moved to today on its own, without regard to the start: for a window of 22:00 to 02:00 this lies
// before affirmationFromTime(). Code that needs the window's length takes it from the stored pair,
// as rescheduleAffirmations does.
std::optional<foundation::Date> NotificationsManager::affirmationToTime() const {
    if (auto stored = settings().affirmationRemindersToTime()) return sameTimeToday(*stored);
    return std::nullopt;
}

// Each purpose uses only some of the arguments: reminders ignores `to` and `perDay`, affirmations
// ignores `calendarIsOn`, and new content takes only `from` and `completion`.
void NotificationsManager::enableReminders(Purpose purpose, foundation::Date from,
                                           std::optional<foundation::Date> to, std::int64_t perDay,
                                           std::optional<bool> calendarIsOn,
                                           std::function<void()> completion) {
    switch (purpose) {
        case Purpose::reminders:
            return enableDaily(from, calendarIsOn, std::move(completion));
        case Purpose::affirmations:
            if (!to) return;  // no window: nothing at all
            return enableAffirmations(from, *to, perDay, std::move(completion));
        case Purpose::newContent:
            return enableNewContent(from, std::move(completion));
    }
}

void NotificationsManager::enableDaily(foundation::Date from, std::optional<bool> calendarIsOn,
                                       std::function<void()> completion) {
    auto& local = localNotificationsManager();
    settings().set(true, Key::localRemindersIsOn);
    // Three cases: no value leaves the stored calendar switch as it is, false stores the choice
    // and removes the event at once, and true stores it and leaves the event to the calendar step
    // inside schedule.
    if (calendarIsOn) {
        settings().set(*calendarIsOn, Key::localRemindersCalendarIsOn);
        if (!*calendarIsOn) local.removeCalendarEvent();
    }
    settings().set(from, Key::localRemindersTriggerTime);
    const auto notices = RemindersDataComposer::dailyReminderNotifications(random_);
    // Removal must come first; after schedule it would take away the requests just added, as both
    // work from the same set of identifiers.
    local.removeNotifications(Purpose::reminders, true);
    local.schedule(notices, Purpose::reminders, from, from, 1, calendarIsOn, std::move(completion));
}

void NotificationsManager::enableAffirmations(foundation::Date from, foundation::Date to, std::int64_t perDay,
                                              std::function<void()> completion) {
    auto& local = localNotificationsManager();
    const auto end = windowEnd(from, to);
    // A count below 1 schedules nothing; more than 10 a day are 10.
    const auto daily = std::min(perDay, kMostPerDay);
    settings().set(true, Key::affirmationRemindersIsOn);
    settings().set(from, Key::affirmationRemindersFromTime);
    settings().set(end, Key::affirmationRemindersToTime);
    // The capped count is what is stored: 14 a day becomes 10, and a later rebuild starts from 10.
    // A count of 0 is stored as well, and the old batch still goes with nothing put in its place.
    settings().set(daily, Key::affirmationRemindersPerDay);
    local.removeNotifications(Purpose::affirmations, true);
    if (daily >= 1) {
        auto notices = RemindersDataComposer::affirmationNotifications(daily, *dependencies_.affirmations);
        if (notices.size() > RemindersDataComposer::affirmationBatchSize)
            notices.resize(RemindersDataComposer::affirmationBatchSize);
        local.schedule(notices, Purpose::affirmations, from, end, daily, std::nullopt, {});
    }
    // Called here instead of being passed to schedule, so that it also runs when the count is
    // below 1 and schedule is skipped.
    if (completion) completion();
}

void NotificationsManager::enableNewContent(foundation::Date from, std::function<void()> completion) {
    const auto cards =
        dependencies_.unseenNewContent ? dependencies_.unseenNewContent() : std::vector<NewContentCard>{};
    if (cards.empty()) {
        // Nothing new to tell of: an earlier notice must not announce what was seen since.
        localNotificationsManager().removeNotifications(Purpose::newContent, true);
        return;
    }
    const auto& card = cards.front();
    LocalNotification notice;
    notice.title = localized("main_sections_newSetsSection_title");
    notice.subtitle = card.title;
    if (card.subtitle) notice.body = withSentenceEnding(*card.subtitle);
    notice.badge = 1;
    notice.relevanceScore = 0.75;
    auto cover = foundation::URL::make(card.coverURL);
    // A cover address that does not parse, or no fetcher, means there is no image to wait for, so
    // the notice is scheduled at once.
    if (!cover || !dependencies_.fetchImage) return scheduleNewContent(notice, from, std::move(completion));
    std::weak_ptr<NotificationsManager> weak = weak_from_this();
    // The callback keeps its own copy of the notice, as the local one is gone when the image
    // arrives. It is mutable because it fills in that copy and moves the completion out. If the
    // manager has gone by then, nothing is scheduled.
    dependencies_.fetchImage(*cover, [weak, notice, from, completion = std::move(completion)](
                                         std::optional<foundation::Data> png) mutable {
        notice.image = std::move(png);  // a failed fetch leaves the notice without an image
        if (auto self = weak.lock()) self->scheduleNewContent(notice, from, std::move(completion));
    });
}

// Removal waits until the new notice is ready, so an earlier one stays pending while the image is
// fetched. If two fetches overlap, the one that ends last replaces the other's notice.
void NotificationsManager::scheduleNewContent(const LocalNotification& notice, foundation::Date from,
                                              std::function<void()> completion) {
    auto& local = localNotificationsManager();
    local.removeNotifications(Purpose::newContent, true);
    local.schedule({notice}, Purpose::newContent, from, from, 1, std::nullopt, std::move(completion));
}

void NotificationsManager::disableReminders(const std::vector<Purpose>& purposes) {
    auto& local = localNotificationsManager();
    for (auto purpose : purposes) {
        if (purpose == Purpose::affirmations) {
            settings().set(false, Key::affirmationRemindersIsOn);
            local.removeNotifications(Purpose::affirmations, true);
            // Clearing the times as well as the switch matters to a rebuild already waiting for
            // the pending requests: it reads the settings again, finds no window and stops.
            settings().set(std::nullopt, Key::affirmationRemindersFromTime);
            settings().set(std::nullopt, Key::affirmationRemindersToTime);
            settings().set(std::nullopt, Key::affirmationRemindersPerDay);
            continue;
        }
        settings().set(false, Key::localRemindersIsOn);
        local.removeNotifications(Purpose::reminders, true);
        settings().set(std::nullopt, Key::localRemindersTriggerTime);
        settings().set(false, Key::localRemindersCalendarIsOn);
        local.removeCalendarEvent();
    }
}

void NotificationsManager::rescheduleIfNeeded(bool force) {
    // Both a switch and its stored values are needed. These flags are fixed before the centre
    // answers, so the two rebuild methods read the stored values again for themselves.
    const bool dailyDue = settings().localRemindersIsOn() && reminderTriggerTime();
    const bool affirmationsDue = settings().affirmationRemindersIsOn() && affirmationFromTime() &&
                                 affirmationToTime() && settings().affirmationRemindersPerDay();
    if (!dailyDue && !affirmationsDue) return;
    std::weak_ptr<NotificationsManager> weak = weak_from_this();
    localNotificationsManager().center().getPendingNotificationRequests(
        [weak, force, dailyDue, affirmationsDue](std::vector<notifications::UNNotificationRequest> pending) {
            auto self = weak.lock();
            if (!self) return;
            if (dailyDue) self->rescheduleDaily(countContaining(pending, Purpose::reminders), force);
            if (affirmationsDue)
                self->rescheduleAffirmations(countContaining(pending, Purpose::affirmations), force);
        });
}

void NotificationsManager::rescheduleDaily(std::size_t pending, bool force) {
    const auto trigger = reminderTriggerTime();
    // Two pending requests lead to a rebuild, three do not unless forced. A missing time stops
    // even a forced rebuild.
    if ((pending >= 3 && !force) || !trigger) return;
    auto& local = localNotificationsManager();
    settings().set(true, Key::localRemindersIsOn);
    settings().set(*trigger, Key::localRemindersTriggerTime);
    const auto notices = RemindersDataComposer::dailyReminderNotifications(random_);
    local.removeNotifications(Purpose::reminders, true);
    local.schedule(notices, Purpose::reminders, *trigger, *trigger, 1, std::nullopt, {});
}

// Today's window keeps the stored window's length, so one that crosses midnight (22:00 to
// 02:00) still holds the hours after midnight, as yesterday's window.
void NotificationsManager::rescheduleAffirmations(std::size_t pending, bool force) {
    const auto storedFrom = settings().affirmationRemindersFromTime();
    const auto storedTo = settings().affirmationRemindersToTime();
    const auto perDay = settings().affirmationRemindersPerDay();
    if (!storedFrom || !storedTo || !perDay) return;
    // The stored dates may be days old, so the start moves to today and the end follows at the
    // stored distance: 22:00 to 02:00 stays four hours long.
    const auto from = sameTimeToday(*storedFrom);
    const auto to = from + (windowEnd(*storedFrom, *storedTo) - *storedFrom);
    const auto now = foundation::Date::now();
    // The second test is for the hours after midnight. At 01:00 with a 22:00 to 02:00 window,
    // today's start is still ahead, but shifted back a day the window runs from yesterday 22:00 to
    // today 02:00 and holds the moment.
    const bool inside = (now >= from && now <= to) || (now >= from - kDay && now <= to - kDay);
    if (inside && pending >= 10 && !force) return;
    // Goes through the full enabling path, so the window moved to today is also written back to
    // the settings.
    enableAffirmations(from, to, *perDay, {});
}

}  // namespace zova
