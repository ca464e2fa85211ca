/*
 * Turns notices into notification requests timed within a window, and can keep a daily repeating
 * calendar event beside them. schedule moves a past window forward, spreads the notices over days
 * and then runs the calendar step, which ends in the completion. The requests are handed over
 * without waiting for their results, so the completion does not tell whether they were accepted.
 * The calendar event's external identifier, kept in the user settings, links a saved event to its
 * later removal.
 */
#include "Services/NotificationsManager/LocalNotificationsManager.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/UUID.hpp"

namespace zova {

using foundation::Calendar;
using foundation::CalendarComponent;
using foundation::Date;

namespace {

// Used for estimates and as a fallback. Calendar steps are preferred because they keep the clock
// time when a daylight saving change makes a day 23 or 25 hours long.
constexpr double kDay = 86400;

Date nextDay(Date date, const Calendar& calendar) {
    return calendar.dateByAdding(CalendarComponent::day, 1, date).value_or(date + kDay);
}

// Moves a window that is already over to the first day on which it is not, keeping its times.
void skipPastWindow(Date& start, Date& end, Date now, const Calendar& calendar) {
    if (end > now) return;
    // Jumps over all past days at once. An end 2.5 days ago gives floor(2.5) + 1 = 3 days, which
    // puts it about half a day ahead. The cap is applied before the cast, so a very old date
    // cannot overflow the int.
    const auto days = static_cast<int>(std::min(std::floor((now - end) / kDay) + 1, 36600.0));
    start = calendar.dateByAdding(CalendarComponent::day, days, start).value_or(start + days * kDay);
    end = calendar.dateByAdding(CalendarComponent::day, days, end).value_or(end + days * kDay);
    // The jump can fall short when the cap applied or a clock change shifted the end, so single
    // days finish the move.
    while (end <= now) {
        start = nextDay(start, calendar);
        end = nextDay(end, calendar);
    }
}

}  // namespace

std::shared_ptr<LocalNotificationsManager> LocalNotificationsManager::make(Dependencies dependencies) {
    // The manager must be owned by a shared_ptr: its callbacks use weak_from_this, which would
    // otherwise give an empty pointer.
    return std::make_shared<LocalNotificationsManager>(std::move(dependencies));
}

// A given seed makes the drawn times repeatable. random_ reads dependencies_, so dependencies_ has
// to be declared before it in the class.
LocalNotificationsManager::LocalNotificationsManager(Dependencies dependencies)
    : dependencies_(std::move(dependencies)), random_(dependencies_.seed.value_or(std::random_device{}())) {
    if (!dependencies_.center) dependencies_.center = notifications::UNUserNotificationCenter::current();
    if (!dependencies_.calendarStore)
        dependencies_.calendarStore = std::make_shared<notifications::EKEventStore>();
}

void LocalNotificationsManager::log(const std::string& line) const {
    if (dependencies_.log) dependencies_.log(line);
}

notifications::UNNotificationContent LocalNotificationsManager::makeNotificationContent(
    const LocalNotification& notice) {
    notifications::UNNotificationContent content;
    if (notice.image) {
        // An image that cannot be made into an attachment leaves the notice without one.
        if (auto attachment =
                notifications::UNNotificationAttachment::make(foundation::UUID().uuidString(), *notice.image))
            content.attachments = {std::move(*attachment)};
    }
    content.title = notice.title.value_or("");
    content.subtitle = notice.subtitle.value_or("");
    content.body = notice.body.value_or("");
    content.badge = notice.badge;
    // Keeps the score in the platform's range of 0 to 1: 1.7 becomes 1.
    content.relevanceScore = std::clamp(notice.relevanceScore, 0.0, 1.0);
    content.sound = true;
    content.interruptionLevel = notice.isTimeSensitive
                                    ? notifications::UNNotificationInterruptionLevel::timeSensitive
                                    : notifications::UNNotificationInterruptionLevel::active;
    return content;
}

void LocalNotificationsManager::add(const LocalNotification& notice, const std::string& identifier,
                                    Date date) {
    const auto calendar = Calendar::current();
    // The whole date: a trigger without the year would match again only a year later.
    auto components = calendar.dateComponents(
        {CalendarComponent::year, CalendarComponent::month, CalendarComponent::day, CalendarComponent::hour,
         CalendarComponent::minute, CalendarComponent::second},
        date);
    // The false makes the trigger fire once instead of repeating.
    notifications::UNNotificationRequest request{
        identifier, makeNotificationContent(notice),
        notifications::UNCalendarNotificationTrigger{components, false}};
    // A weak pointer lets the manager be destroyed while the request is being added; an error
    // arriving after that is not logged.
    std::weak_ptr<LocalNotificationsManager> weak = weak_from_this();
    center().add(std::move(request), [weak](std::optional<foundation::Error> error) {
        if (auto self = weak.lock(); self && error) self->log("Error " + error->localizedDescription);
    });
}

// Several notices get random times in the window; a single notice, or a window whose ends are
// equal, takes the start itself. The ends may come in either order. An empty list adds no requests
// but still runs the calendar step.
void LocalNotificationsManager::schedule(const std::vector<LocalNotification>& notices,
                                         NotificationsPurpose purpose, Date from, Date to,
                                         std::int64_t perDay, std::optional<bool> calendarIsOn,
                                         std::function<void()> completion) {
    const auto calendar = Calendar::current();
    const auto now = Date::now();
    const bool same = from == to;
    Date start = std::min(from, to);
    Date end = std::max(from, to);
    skipPastWindow(start, end, now, calendar);
    // Zero or a negative count is treated as one notice a day.
    const std::int64_t daily = std::max<std::int64_t>(1, perDay);
    std::int64_t left = daily;
    for (std::size_t index = 0; index < notices.size(); ++index) {
        Date date = start;
        if (notices.size() > 1 && !same) {
            // Today's window may already have begun, so the draw starts no earlier than now. The
            // end lies after now once past windows are skipped, which keeps low from exceeding
            // end, as both the distribution and clamp require.
            const Date low = std::max(start, now);
            std::uniform_real_distribution<double> draw(low.timeIntervalSince1970, end.timeIntervalSince1970);
            date = Date{std::round(draw(random_))};
            // Rounding to a whole second can leave the window: with an end at 20.6, a draw of
            // 20.55 rounds to 21 and is brought back.
            date = std::clamp(date, low, end);
        }
        // The date is already chosen, so the move affects only the notices that follow. With two a
        // day, five notices fall on three days as 2, 2 and 1.
        if (notices.size() > 1 && --left == 0) {
            start = nextDay(start, calendar);
            end = nextDay(end, calendar);
            left = daily;
        }
        add(notices[index], requestIdentifier(purpose, index, notices.size()), date);
    }
    // Passes the caller's from, since start may have been swapped and moved on by now.
    calendarStep(calendarIsOn, from, std::move(completion));
}

void LocalNotificationsManager::removeNotifications(NotificationsPurpose purpose, bool includingDelivered) {
    const auto identifiers = removalIdentifiers(purpose);
    // Notices already shown are cleared only on request; pending ones are removed in either case.
    if (includingDelivered) center().removeDeliveredNotifications(identifiers);
    center().removePendingNotificationRequests(identifiers);
}

void LocalNotificationsManager::calendarStep(std::optional<bool> calendarIsOn, Date from,
                                             std::function<void()> completion) {
    // No value leaves the calendar untouched, false removes the event, and true asks for access
    // before adding one.
    if (!calendarIsOn) {
        if (completion) completion();
        return;
    }
    if (!*calendarIsOn) {
        removeCalendarEvent();
        if (completion) completion();
        return;
    }
    // Has to be read before the request, whose answer changes the status.
    const bool wasUndetermined =
        notifications::EKEventStore::authorizationStatus(notifications::EKEntityType::event) ==
        notifications::EKAuthorizationStatus::notDetermined;
    std::weak_ptr<LocalNotificationsManager> weak = weak_from_this();
    calendarStore().requestFullAccessToEvents(
        [weak, wasUndetermined, from, completion](bool granted, std::optional<foundation::Error> error) {
            if (auto self = weak.lock())
                return self->addCalendarEvent(granted, error, wasUndetermined, from, completion);
            if (completion) completion();  // the flow still ends with an answer
        });
}

void LocalNotificationsManager::addCalendarEvent(bool granted, const std::optional<foundation::Error>& error,
                                                 bool wasUndetermined, Date date,
                                                 std::function<void()> completion) {
    // Logged only when the user had not decided before, so later calls do not report the same
    // choice again.
    if (wasUndetermined && dependencies_.logEvent)
        dependencies_.logEvent(granted ? MetricsEvent::calendarIosEnabled
                                       : MetricsEvent::calendarIosDisabled);
    if (granted && !error) {
        // Goes before the save, because saving overwrites the one stored identifier by which the
        // earlier event can be found.
        removeCalendarEvent();
        notifications::EKEvent event;
        event.title = localized("base_meditationWithZova");
        event.startDate = date;
        // Both offsets are in seconds: an event at 19:00 ends at 19:15, and its alarm rings at
        // 18:55.
        event.endDate = date + 900;
        event.url = calendarEventURL;
        event.recurrenceRules = {{notifications::EKRecurrenceRule::Frequency::daily, 1}};
        event.alarms = {{-300}};
        event.calendar = calendarStore().defaultCalendarForNewEvents();
        saveCalendarEvent(event);
    }
    if (completion) completion();
}

// Takes the event by reference because its external identifier is read from the same object after
// the save.
void LocalNotificationsManager::saveCalendarEvent(notifications::EKEvent& event) {
    auto saved = calendarStore().save(event, notifications::EKSpan::futureEvents, true);
    if (!saved) {
        log("calendar add event error = " + saved.error().localizedDescription);
        return;
    }
    log("calendar add successful");
    std::optional<foundation::PropertyList> identifier;
    if (event.calendarItemExternalIdentifier) identifier = *event.calendarItemExternalIdentifier;
    userSettings().set(identifier, UserSettingsKey::recurringReminderCalendarExternalID);
}

// Returns quietly without full access, a stored identifier or a matching event.
void LocalNotificationsManager::removeCalendarEvent() {
    using notifications::EKAuthorizationStatus;
    if (notifications::EKEventStore::authorizationStatus(notifications::EKEntityType::event) !=
        EKAuthorizationStatus::fullAccess)
        return;
    const auto stored = userSettings().recurringReminderCalendarExternalID();
    if (!stored) return;
    const auto found = calendarStore().calendarItems(*stored);
    // Only the first match is considered, and one that does not repeat is left alone.
    if (found.empty() || !found.front().hasRecurrenceRules()) return;
    if (auto removed = calendarStore().remove(found.front(), notifications::EKSpan::futureEvents, true);
        !removed) {
        log("calendar remove event error = " + removed.error().localizedDescription);
        // Returning here keeps the identifier, so a later call can try the removal again.
        return;
    }
    log("calendar remove successful");
    userSettings().set(std::nullopt, UserSettingsKey::recurringReminderCalendarExternalID);
}

}  // namespace zova
