/*
 * Wraps ICU time zones as small values made from an identifier, a fixed offset or an abbreviation,
 * and answers questions about offset and daylight saving for a date. A TimeZone holds its
 * identifier and a shared pointer to constant rules, so copies share one ICU zone. current()
 * returns the override if one is set, otherwise the system zone, which is detected on first need
 * and cached. Both are kept in one process-wide object behind a mutex.
 */
#include "foundation/TimeZone.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <fmt/format.h>
#include <unicode/basictz.h>
#include <unicode/simpletz.h>
#include <unicode/tztrans.h>

#include "IcuSupport.hpp"

namespace foundation {

struct TimeZone::Rules {
    std::unique_ptr<icu::TimeZone> zone;
};

namespace {

// The limit applies in both directions: 64800 seconds is accepted, 64801 is not.
constexpr int kMaximumOffsetSeconds = 18 * 3600;

// For a name it does not know, ICU returns a zone with this special ID that behaves like GMT, not
// null, so the ID must be checked.
bool isUnknown(const icu::TimeZone& zone) {
    icu::UnicodeString id;
    zone.getID(id);
    return id == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID);
}

// A missing or unreadable file gives an empty line, which detectSystemZone() skips.
std::string readFirstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// "/usr/share/zoneinfo/Europe/Berlin" → "Europe/Berlin".
std::string identifierFromZoneinfoPath(const std::string& path) {
    const std::string marker = "zoneinfo/";
    const std::size_t at = path.rfind(marker);
    return at == std::string::npos ? std::string() : path.substr(at + marker.size());
}

// The names the system gives its zone, most specific first.
std::vector<std::string> systemZoneCandidates() {
    std::vector<std::string> candidates;
    if (const char* tz = std::getenv("TZ"); tz != nullptr) {
        std::string value = tz;
        // POSIX allows a leading colon, so ":Europe/Berlin" names the same zone as
        // "Europe/Berlin".
        if (!value.empty() && value.front() == ':') value.erase(0, 1);
        if (value.empty()) return {"UTC"};  // POSIX: an empty TZ means UTC
        if (value.front() == '/') {
            // An absolute path is cut down to the zone name; without a zoneinfo part it yields an
            // empty candidate.
            candidates.push_back(identifierFromZoneinfoPath(value));
        } else {
            candidates.push_back(value);
        }
    }
    std::error_code error;
    // The error code overload does not throw when the path is absent or a plain file. A relative
    // link works too, since only the part after "zoneinfo/" is used.
    const auto link = std::filesystem::read_symlink("/etc/localtime", error);
    if (!error) candidates.push_back(identifierFromZoneinfoPath(link.string()));
    candidates.push_back(readFirstLine("/etc/timezone"));
    return candidates;
}

// The first candidate that ICU recognises wins. GMT is the last resort, so there is always a
// result.
TimeZone detectSystemZone() {
    for (const std::string& candidate : systemZoneCandidates()) {
        if (candidate.empty()) continue;
        if (auto zone = TimeZone::withIdentifier(candidate)) return *zone;
    }
    // Let ICU try what is left (POSIX rule strings such as "EST5EDT").
    std::unique_ptr<icu::TimeZone> detected(icu::TimeZone::detectHostTimeZone());
    if (detected && !isUnknown(*detected)) {
        icu::UnicodeString id;
        detected->getID(id);
        if (auto zone = TimeZone::withIdentifier(detail::fromIcu(id))) return *zone;
    }
    return TimeZone::gmt();
}

// Kept apart so that clearing the override brings back the cached system zone without detecting it
// again.
struct CurrentZone {
    std::mutex mutex;
    std::optional<TimeZone> override;
    std::optional<TimeZone> system;
};

CurrentZone& currentZone() {
    // A function-local static is created on first use, once, even if several threads arrive
    // together.
    static CurrentZone instance;
    return instance;
}

}  // namespace

// The reference stays valid only while some TimeZone sharing these rules is alive.
const icu::TimeZone& detail::TimeZoneAccess::rules(const TimeZone& zone) { return *zone.rules_->zone; }

// A default-made zone is GMT, not the current zone.
TimeZone::TimeZone() : TimeZone(gmt()) {}

TimeZone::TimeZone(std::string identifier, std::shared_ptr<const Rules> rules)
    : identifier_(std::move(identifier)), rules_(std::move(rules)) {}

std::optional<TimeZone> TimeZone::withIdentifier(std::string_view identifier) {
    if (identifier.empty()) return std::nullopt;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(detail::toIcu(identifier)));
    if (!zone || isUnknown(*zone)) return std::nullopt;
    // Keeps the identifier as the caller spelled it.
    return TimeZone(std::string(identifier), std::make_shared<const Rules>(Rules{std::move(zone)}));
}

std::optional<TimeZone> TimeZone::withSecondsFromGMT(int seconds) {
    if (std::abs(seconds) > kMaximumOffsetSeconds) return std::nullopt;
    // The name carries hours and minutes only: -19800 seconds is 330 minutes, giving "GMT-0530".
    const int minutes = std::abs(seconds) / 60;
    const std::string identifier =
        seconds == 0 ? "GMT"
                     : fmt::format("GMT{}{:02}{:02}", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    // ICU wants milliseconds; the range check above keeps the product at 64,800,000 or less, well
    // inside an int. This zone has no daylight saving.
    auto zone = std::make_unique<icu::SimpleTimeZone>(seconds * 1000, detail::toIcu(identifier));
    return TimeZone(identifier, std::make_shared<const Rules>(Rules{std::move(zone)}));
}

std::optional<TimeZone> TimeZone::withAbbreviation(std::string_view abbreviation) {
    if (abbreviation == "UTC" || abbreviation == "GMT") return withIdentifier(abbreviation);
    // Looked up before the tz database because short names are ambiguous: "IST" means India here
    // and "CST" Chicago. "PST" and "PDT" both give the full Los Angeles zone, which switches with
    // the date and is not a fixed offset.
    static const std::pair<const char*, const char*> kCommon[] = {
        {"PST", "America/Los_Angeles"}, {"PDT", "America/Los_Angeles"}, {"MST", "America/Denver"},
        {"MDT", "America/Denver"},      {"CST", "America/Chicago"},     {"CDT", "America/Chicago"},
        {"EDT", "America/New_York"},    {"BST", "Europe/London"},       {"CEST", "Europe/Paris"},
        {"MSK", "Europe/Moscow"},       {"JST", "Asia/Tokyo"},          {"IST", "Asia/Kolkata"},
    };
    for (const auto& [name, identifier] : kCommon) {
        if (abbreviation == name) return withIdentifier(identifier);
    }
    // Abbreviations that are zone names of their own in the tz database ("CET", "EST").
    return withIdentifier(abbreviation);
}

TimeZone TimeZone::gmt() {
    static const TimeZone zone = [] {
        // ICU owns the object behind getGMT(), so a clone is taken for the unique_ptr to delete.
        auto rules = std::make_shared<const Rules>(
            Rules{std::unique_ptr<icu::TimeZone>(icu::TimeZone::getGMT()->clone())});
        return TimeZone("GMT", std::move(rules));
    }();
    return zone;
}

TimeZone TimeZone::current() {
    CurrentZone& state = currentZone();
    std::lock_guard lock(state.mutex);
    if (state.override) return *state.override;
    // Detection runs with the mutex held, so nothing it calls may use current(), which would lock
    // the same mutex again. A later change on the host is seen only after resetSystemTimeZone().
    if (!state.system) state.system = detectSystemZone();
    return *state.system;
}

// Passing an empty optional removes the override.
void TimeZone::setCurrentOverride(std::optional<TimeZone> zone) {
    CurrentZone& state = currentZone();
    std::lock_guard lock(state.mutex);
    state.override = std::move(zone);
}

void TimeZone::resetSystemTimeZone() {
    CurrentZone& state = currentZone();
    std::lock_guard lock(state.mutex);
    // Drops only the cached zone; an override stays in force, and detection waits for the next
    // current() that needs it.
    state.system.reset();
}

int TimeZone::secondsFromGMT(Date date) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The false argument says the date is UTC, not local time. Both results are in milliseconds,
    // and raw excludes daylight saving, so they are added: 3,600,000 + 3,600,000 gives 7200
    // seconds.
    rules_->zone->getOffset(detail::toUDate(date), false, raw, dst, status);
    if (U_FAILURE(status)) return 0;
    return static_cast<int>(std::lround((raw + dst) / 1000.0));
}

bool TimeZone::isDaylightSavingTime(Date date) const { return daylightSavingTimeOffset(date) != 0; }

TimeInterval TimeZone::daylightSavingTimeOffset(Date date) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    rules_->zone->getOffset(detail::toUDate(date), false, raw, dst, status);
    // In seconds, usually 3600 in summer and 0 otherwise; a failed lookup also gives 0 and so
    // reads as standard time.
    return U_FAILURE(status) ? 0 : dst / 1000.0;
}

std::string TimeZone::abbreviation(Date date) const {
    icu::UnicodeString name;
    const bool daylight = isDaylightSavingTime(date);
    // The names come from the US English locale whatever the user's language. Where ICU has no
    // short name there, it gives an offset form such as "GMT+2".
    rules_->zone->getDisplayName(daylight, icu::TimeZone::SHORT, icu::Locale::getUS(), name);
    return detail::fromIcu(name);
}

std::optional<Date> TimeZone::nextDaylightSavingTimeTransition(Date after) const {
    // Only BasicTimeZone offers transitions, so any other kind of ICU zone has no answer here.
    const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(rules_->zone.get());
    if (basic == nullptr) return std::nullopt;
    icu::TimeZoneTransition transition;
    // The false argument leaves out a transition falling exactly at the given date. Fixed-offset
    // zones have none ahead and give nothing.
    if (!basic->getNextTransition(detail::toUDate(after), false, transition)) return std::nullopt;
    return detail::fromUDate(transition.getTime());
}

}  // namespace foundation
