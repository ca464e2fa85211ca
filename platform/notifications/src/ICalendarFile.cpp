/*
 * Turns events into iCalendar text and back with libical. Writing builds a tree of a calendar, its
 * events and their alarms, and serializes it; reading parses the text and walks the same tree. The
 * root component owns everything added to it, so only the root is held by a smart pointer. Times
 * are written in UTC and in whole seconds, and of a recurrence rule only the frequency and the
 * interval are kept.
 */
#include "ICalendarFile.hpp"

#include <libical/ical.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "foundation/Data.hpp"
#include "foundation/FileManager.hpp"

namespace notifications {

namespace {

// Frees the component with all its children. A component that has been added to a parent must not
// get a deleter of its own, or it would be freed twice.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// Rounds to the nearest second: 100.6 becomes 101. The zero marks the value as a date with a time,
// not a whole day.
icaltimetype utcTime(foundation::Date date) {
    return icaltime_from_timet_with_zone(static_cast<time_t>(std::llround(date.timeIntervalSince1970)), 0,
                                         icaltimezone_get_utc_timezone());
}

foundation::Date dateOf(icaltimetype time) {
    return foundation::Date{
        static_cast<double>(icaltime_as_timet_with_zone(time, icaltimezone_get_utc_timezone()))};
}

icalrecurrencetype_frequency frequencyOf(EKRecurrenceRule::Frequency frequency) {
    switch (frequency) {
        case EKRecurrenceRule::Frequency::daily:
            return ICAL_DAILY_RECURRENCE;
        case EKRecurrenceRule::Frequency::weekly:
            return ICAL_WEEKLY_RECURRENCE;
        case EKRecurrenceRule::Frequency::monthly:
            return ICAL_MONTHLY_RECURRENCE;
        case EKRecurrenceRule::Frequency::yearly:
            return ICAL_YEARLY_RECURRENCE;
    }
    // Reached only by a value outside the enum.
    return ICAL_DAILY_RECURRENCE;
}

std::optional<EKRecurrenceRule::Frequency> ruleFrequency(icalrecurrencetype_frequency frequency) {
    switch (frequency) {
        case ICAL_DAILY_RECURRENCE:
            return EKRecurrenceRule::Frequency::daily;
        case ICAL_WEEKLY_RECURRENCE:
            return EKRecurrenceRule::Frequency::weekly;
        case ICAL_MONTHLY_RECURRENCE:
            return EKRecurrenceRule::Frequency::monthly;
        case ICAL_YEARLY_RECURRENCE:
            return EKRecurrenceRule::Frequency::yearly;
        default:
            // iCalendar also has hourly and finer rules, which have no counterpart here. readEvent
            // leaves such a rule out and keeps the event.
            return std::nullopt;
    }
}

void addAlarm(icalcomponent* event, const EKAlarm& alarm, const std::string& title) {
    icalcomponent* valarm = icalcomponent_new_valarm();
    icalcomponent_add_property(valarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(valarm, icalproperty_new_description(title.c_str()));
    icaltriggertype trigger = icaltriggertype_from_int(0);
    // A trigger holds either a fixed time or a duration, and here it is the duration, counted from
    // the start of the event. An offset of -900 is written as -PT15M, 15 minutes before.
    trigger.duration = icaldurationtype_from_int(static_cast<int>(std::lround(alarm.relativeOffset)));
    icalcomponent_add_property(valarm, icalproperty_new_trigger(trigger));
    // Hands the alarm over to the event, which frees it from now on.
    icalcomponent_add_component(event, valarm);
}

// The event must have an external identifier, since it is dereferenced unchecked.
// EKEventStore::save gives it one, and readICalendar drops events without one. The caller has to
// add the result to a parent or free it.
icalcomponent* makeEvent(const EKEvent& event) {
    icalcomponent* vevent = icalcomponent_new_vevent();
    icalcomponent_add_property(vevent, icalproperty_new_uid(event.calendarItemExternalIdentifier->c_str()));
    // Taken from the start date and not from the clock, so an unchanged event is written the same
    // way each time.
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(utcTime(event.startDate)));
    icalcomponent_add_property(vevent, icalproperty_new_summary(event.title.c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstart(utcTime(event.startDate)));
    icalcomponent_add_property(vevent, icalproperty_new_dtend(utcTime(event.endDate)));
    if (event.url) icalcomponent_add_property(vevent, icalproperty_new_url(event.url->c_str()));
    for (const auto& rule : event.recurrenceRules) {
        icalrecurrencetype recurrence;
        // Needed because the struct starts uninitialised; clearing marks its many optional parts
        // as unused.
        icalrecurrencetype_clear(&recurrence);
        recurrence.freq = frequencyOf(rule.frequency);
        // Keeps the interval positive and within a short: 0 becomes 1 and 5000 becomes 1000.
        recurrence.interval = static_cast<short>(std::clamp(rule.interval, 1, 1000));
        icalcomponent_add_property(vevent, icalproperty_new_rrule(recurrence));
    }
    for (const auto& alarm : event.alarms) addAlarm(vevent, alarm, event.title);
    return vevent;
}

// Copies the value, because the pointer libical returns belongs to the property and goes with the
// tree. A missing property and one without a value both give an empty string.
std::string text(icalcomponent* component, icalproperty_kind kind, const char* (*get)(const icalproperty*)) {
    icalproperty* property = icalcomponent_get_first_property(component, kind);
    if (property == nullptr) return {};
    const char* value = get(property);
    return value != nullptr ? value : "";
}

EKEvent readEvent(icalcomponent* vevent, const EKCalendar& calendar) {
    EKEvent event;
    // Set even when the UID is missing, then to an empty string, which readICalendar tests for.
    event.calendarItemExternalIdentifier = text(vevent, ICAL_UID_PROPERTY, icalproperty_get_uid);
    event.eventIdentifier = event.calendarItemExternalIdentifier;
    event.title = text(vevent, ICAL_SUMMARY_PROPERTY, icalproperty_get_summary);
    event.startDate = dateOf(icalcomponent_get_dtstart(vevent));
    event.endDate = dateOf(icalcomponent_get_dtend(vevent));
    if (auto url = text(vevent, ICAL_URL_PROPERTY, icalproperty_get_url); !url.empty()) event.url = url;
    // libical keeps its place among the properties in the component itself, so no other property
    // lookup on vevent may happen inside this loop.
    for (auto* rule = icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY); rule != nullptr;
         rule = icalcomponent_get_next_property(vevent, ICAL_RRULE_PROPERTY)) {
        const auto recurrence = icalproperty_get_rrule(rule);
        if (auto frequency = ruleFrequency(recurrence.freq))
            event.recurrenceRules.push_back({*frequency, std::max<int>(1, recurrence.interval)});
    }
    for (auto* alarm = icalcomponent_get_first_component(vevent, ICAL_VALARM_COMPONENT); alarm != nullptr;
         alarm = icalcomponent_get_next_component(vevent, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        // An alarm without a trigger is left out.
        if (trigger != nullptr)
            event.alarms.push_back(
                {static_cast<double>(icaldurationtype_as_int(icalproperty_get_trigger(trigger).duration))});
    }
    event.calendar = calendar;
    return event;
}

}  // namespace

std::optional<std::vector<EKEvent>> readICalendar(const std::filesystem::path& file,
                                                  const EKCalendar& calendar) {
    std::vector<EKEvent> events;
    auto data = foundation::FileManager::defaultManager().contents(file);
    // No data means an empty calendar, not a failure; EKEventStore relies on this to start without
    // a file.
    if (!data) return events;
    const auto contents = foundation::stringFromData(*data);
    Component root(icalparser_parse_string(contents.c_str()));
    // Text that does not parse, or whose outermost component is not a calendar, gives none, and
    // the caller then sets the file aside.
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT) return std::nullopt;
    // The place in this loop is kept in root, so the walk over alarms inside readEvent, which uses
    // the event's own, does not disturb it.
    for (auto* vevent = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT);
         vevent != nullptr; vevent = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        auto event = readEvent(vevent, calendar);
        // Without an identifier an event could not be looked up, replaced or removed. As a change
        // writes back only what was read, such an event leaves the file with the next save.
        if (!event.calendarItemExternalIdentifier->empty()) events.push_back(std::move(event));
    }
    return events;
}

bool writeICalendar(const std::filesystem::path& file, const std::vector<EKEvent>& events,
                    const EKCalendar& calendar) {
    Component root(icalcomponent_new_vcalendar());
    icalcomponent_add_property(root.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(root.get(), icalproperty_new_prodid("-//Zova//Reminders//EN"));
    icalproperty* name = icalproperty_new_x(calendar.title.c_str());
    // The extension property is created with its value alone, so its name has to be set before it
    // can be written properly.
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(root.get(), name);
    for (const auto& event : events) icalcomponent_add_component(root.get(), makeEvent(event));
    char* serialized = icalcomponent_as_ical_string_r(root.get());
    if (serialized == nullptr) return false;
    const std::string textForm(serialized);
    // The _r form returns memory that the caller owns, so it is copied and then freed.
    std::free(serialized);
    std::error_code ignored;
    // An error here is not checked, because the write below then fails and makes the result false.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return foundation::FileManager::defaultManager()
        .write(foundation::dataFromString(textForm), file)
        .has_value();
}

}  // namespace notifications
