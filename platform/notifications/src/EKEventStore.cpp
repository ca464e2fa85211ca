/*
 * Keeps the app's calendar events in a single iCalendar file and lets callers at them only with
 * full access. The access status lives in the user defaults, and the question to the user goes
 * through a process-wide prompter that has to be set before access is requested. Nothing is
 * cached: a query loads the whole file, and a change loads it, edits the list and writes it all
 * back.
 */
#include "notifications/EKEventStore.hpp"

#include <algorithm>
#include <array>
#include <mutex>

#include "ICalendarFile.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/UUID.hpp"
#include "foundation/UserDefaults.hpp"

namespace notifications {

namespace {

struct PrompterSlot {
    std::mutex mutex;
    EKEventStore::Prompter prompter;
};

PrompterSlot& prompterSlot() {
    static auto* slot = new PrompterSlot;  // never destroyed: queue work may ask during exit
    return *slot;
}

// Indexed by the numeric value of EKAuthorizationStatus in both directions, so the order has to
// follow that enum. The words are what is stored; a changed word makes an earlier answer read as
// notDetermined.
constexpr std::array kStatusNames{"notDetermined", "restricted", "denied", "fullAccess", "writeOnly"};

foundation::Error storeError(EKEventStore::ErrorCode code, std::string description) {
    return {EKEventStore::kErrorDomain, static_cast<long>(code), std::move(description), {}};
}

bool hasFullAccess() {
    return EKEventStore::authorizationStatus(EKEntityType::event) == EKAuthorizationStatus::fullAccess;
}

// The file's events; an unreadable file is kept aside so that the next save starts afresh.
std::vector<EKEvent> load(const std::filesystem::path& file, const EKCalendar& calendar) {
    // A missing file comes back as an empty list and is not renamed. Only a file that cannot be
    // understood moves aside, from zova.ics to zova.ics.unreadable, and a failed rename is
    // ignored.
    if (auto events = readICalendar(file, calendar)) return *events;
    std::error_code ignored;
    std::filesystem::rename(file, std::filesystem::path(file).concat(".unreadable"), ignored);
    return {};
}

}  // namespace

EKEventStore::EKEventStore() : EKEventStore(foundation::FileManager::dataRoot() / "Library" / "Calendars") {}

EKEventStore::EKEventStore(std::filesystem::path folder) : file_(std::move(folder) / "zova.ics") {}

EKAuthorizationStatus EKEventStore::authorizationStatus(EKEntityType) {
    const auto stored = foundation::UserDefaults::standard()->string(kStatusKey);
    if (!stored) return EKAuthorizationStatus::notDetermined;
    for (std::size_t index = 0; index < kStatusNames.size(); ++index) {
        if (*stored == kStatusNames[index]) return static_cast<EKAuthorizationStatus>(index);
    }
    // An unknown word counts as never asked, so the user can be asked again.
    return EKAuthorizationStatus::notDetermined;
}

void EKEventStore::setAuthorizationStatus(EKAuthorizationStatus status) {
    foundation::UserDefaults::standard()->set(
        kStatusKey, foundation::PropertyList(std::string(kStatusNames[static_cast<std::size_t>(status)])));
}

void EKEventStore::setPrompter(Prompter prompter) {
    std::lock_guard lock(prompterSlot().mutex);
    prompterSlot().prompter = std::move(prompter);
}

void EKEventStore::requestFullAccessToEvents(
    std::function<void(bool granted, std::optional<foundation::Error>)> completion) {
    // The completion is posted to the main queue on each path, even when the status is already
    // known. A refusal arrives as false without an error.
    auto answer = [completion = std::move(completion)](bool granted) {
        foundation::DispatchQueue::main()->async([completion, granted] {
            if (completion) completion(granted, std::nullopt);
        });
    };
    const auto status = authorizationStatus(EKEntityType::event);
    // Once there is a status the user is not asked again. Only fullAccess gives true; restricted,
    // denied and writeOnly give false.
    if (status != EKAuthorizationStatus::notDetermined)
        return answer(status == EKAuthorizationStatus::fullAccess);
    Prompter prompter;
    {
        std::lock_guard lock(prompterSlot().mutex);
        // Copied out so that the lock is not held while the user decides.
        prompter = prompterSlot().prompter;
    }
    if (!prompter) return answer(false);  // nobody to ask: no, and ask again next time
    // Shared by all copies of the callback, so a prompter that answers twice has only its first
    // answer stored and reported.
    auto answered = std::make_shared<std::once_flag>();
    prompter([answer, answered](bool allowed) {
        std::call_once(*answered, [&] {
            // Stored before the answer is posted, so the completion already finds the new status
            // when it queries the store.
            setAuthorizationStatus(allowed ? EKAuthorizationStatus::fullAccess
                                           : EKAuthorizationStatus::denied);
            answer(allowed);
        });
    });
}

EKCalendar EKEventStore::defaultCalendarForNewEvents() const { return {"zova", "Zova"}; }

std::vector<EKEvent> EKEventStore::events(const EKEventPredicate& predicate) const {
    if (!hasFullAccess()) return {};
    std::vector<EKEvent> found;
    for (auto& event : load(file_, defaultCalendarForNewEvents())) {
        // A series without an end has an occurrence in every window after its start.
        const bool occurs = event.hasRecurrenceRules()
                                ? event.startDate <= predicate.end
                                : event.startDate <= predicate.end && event.endDate >= predicate.start;
        if (occurs) found.push_back(std::move(event));
    }
    return found;
}

std::optional<EKEvent> EKEventStore::event(std::string_view eventIdentifier) const {
    if (!hasFullAccess()) return std::nullopt;
    for (auto& event : load(file_, defaultCalendarForNewEvents())) {
        if (event.eventIdentifier == eventIdentifier) return event;
    }
    return std::nullopt;
}

std::vector<EKEvent> EKEventStore::calendarItems(std::string_view externalIdentifier) const {
    if (!hasFullAccess()) return {};
    auto events = load(file_, defaultCalendarForNewEvents());
    std::erase_if(events, [&](const EKEvent& event) {
        return event.calendarItemExternalIdentifier != externalIdentifier;
    });
    return events;
}

// Adds the event, or replaces the one with the same identifier. It works on a copy, so the
// caller's event gets its identifiers and calendar only after the file has been written. The span
// and the flag are ignored: a save covers the whole series and is written at once.
std::expected<void, foundation::Error> EKEventStore::save(EKEvent& event, EKSpan, bool) {
    if (!hasFullAccess())
        return std::unexpected(storeError(ErrorCode::eventStoreNotAuthorized, "No calendar access."));
    // Equal dates pass, so an event may have no length.
    if (event.endDate < event.startDate)
        return std::unexpected(storeError(ErrorCode::datesInverted, "The event ends before it starts."));
    auto events = load(file_, defaultCalendarForNewEvents());
    auto saved = event;
    if (!saved.calendarItemExternalIdentifier)
        saved.calendarItemExternalIdentifier = foundation::UUID().uuidString();
    // The file holds one UID for an event, and reading fills both identifiers from it; making them
    // equal here keeps a saved event the same after reloading.
    saved.eventIdentifier = saved.calendarItemExternalIdentifier;
    saved.calendar = defaultCalendarForNewEvents();
    std::erase_if(events, [&](const EKEvent& old) { return old.eventIdentifier == saved.eventIdentifier; });
    events.push_back(saved);
    if (!writeICalendar(file_, events, defaultCalendarForNewEvents()))
        return std::unexpected(storeError(ErrorCode::noCalendar, "The calendar file could not be written."));
    event = std::move(saved);
    return {};
}

// Both spans remove the whole event: this store keeps no exceptions to a series.
std::expected<void, foundation::Error> EKEventStore::remove(const EKEvent& event, EKSpan, bool) {
    if (!hasFullAccess())
        return std::unexpected(storeError(ErrorCode::eventStoreNotAuthorized, "No calendar access."));
    auto events = load(file_, defaultCalendarForNewEvents());
    const auto removed = std::erase_if(events, [&](const EKEvent& old) {
        // Without the first test, an event that was never saved would compare equal to an old one
        // without an identifier, as two empty optionals are equal.
        return event.eventIdentifier && old.eventIdentifier == event.eventIdentifier;
    });
    // Nothing matched, so the file is not rewritten.
    if (removed == 0)
        return std::unexpected(storeError(ErrorCode::eventNotMutable, "The event is not in this calendar."));
    if (!writeICalendar(file_, events, defaultCalendarForNewEvents()))
        return std::unexpected(storeError(ErrorCode::noCalendar, "The calendar file could not be written."));
    return {};
}

}  // namespace notifications
