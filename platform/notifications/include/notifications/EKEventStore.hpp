#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Error.hpp"
#include "notifications/EKEvent.hpp"

namespace notifications {

// Which events `events(matching:)` returns: those with an occurrence between the two dates.
struct EKEventPredicate {
    foundation::Date start;
    foundation::Date end;
};

// The app's calendar events, kept as one iCalendar file ("<folder>/zova.ics", written whole and
// renamed into place) holding the app's one calendar, so a desktop calendar can subscribe to
// the file. Events keep their title, start, end, link, daily (or weekly, monthly, yearly)
// recurrence without an end, and alarms.
//
// Access is asked once through a prompter the app installs; the answer is kept in the
// standard user defaults under "CalendarAuthorizationStatus". Without a prompter the request
// answers false and the status stays undetermined. Without full access every read finds
// nothing and every change fails. Completions run on the main queue. Errors use the domain
// "EKErrorDomain". An unreadable file is kept aside as "zova.ics.unreadable".
class EKEventStore {
public:
    using Prompter = std::function<void(std::function<void(bool allowed)> answer)>;
    static constexpr std::string_view kStatusKey = "CalendarAuthorizationStatus";
    static constexpr const char* kErrorDomain = "EKErrorDomain";
    enum class ErrorCode {
        eventNotMutable = 0,
        noCalendar = 1,
        datesInverted = 4,
        eventStoreNotAuthorized = 29
    };

    // A store over "<data root>/Library/Calendars".
    EKEventStore();
    explicit EKEventStore(std::filesystem::path folder);

    static EKAuthorizationStatus authorizationStatus(EKEntityType type);
    static void setAuthorizationStatus(EKAuthorizationStatus status);
    static void setPrompter(Prompter prompter);
    void requestFullAccessToEvents(
        std::function<void(bool granted, std::optional<foundation::Error>)> completion);

    EKCalendar defaultCalendarForNewEvents() const;
    EKEventPredicate predicateForEvents(foundation::Date start, foundation::Date end) const {
        return {start, end};
    }
    std::vector<EKEvent> events(const EKEventPredicate& predicate) const;
    std::optional<EKEvent> event(std::string_view eventIdentifier) const;
    std::vector<EKEvent> calendarItems(std::string_view externalIdentifier) const;

    // Saves a new event (it gets its identifiers) or replaces the saved one with its identifier.
    std::expected<void, foundation::Error> save(EKEvent& event, EKSpan span, bool commit = true);
    std::expected<void, foundation::Error> remove(const EKEvent& event, EKSpan span, bool commit = true);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace notifications
