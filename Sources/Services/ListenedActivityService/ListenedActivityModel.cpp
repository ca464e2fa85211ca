/*
 * Translates a listening record to and from document fields and derives its listened seconds,
 * document name, equality and hash. dictionary and fromDictionary are two halves of one format, so
 * a key or type changed in one has to change in the other. The listened seconds are worked out
 * from the stretches wherever they are needed; the written "listenedSeconds" is not read back.
 */
#include "Services/ListenedActivityService/ListenedActivityModel.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "cloud/Timestamp.hpp"

namespace zova {
namespace {

// The check has to precede the cast, because converting a NaN or an out-of-range double to an
// integer is undefined. The cast drops the fraction: 12.9 gives 12.
std::int64_t wholeSeconds(double seconds) {
    // Real stretches are far inside the range; anything else counts as nothing.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.0e15) return 0;
    return static_cast<std::int64_t>(seconds);
}

// A missing field and one of another type both come back as nothing, so callers need a single
// test.
std::optional<foundation::Date> timestampDate(const cloud::Value* value) {
    if (!value) return std::nullopt;
    auto timestamp = value->timestampValue();
    if (!timestamp) return std::nullopt;
    return timestamp->dateValue();
}

}  // namespace

void ListenedActivityModel::addNonInterruptibleSession(MindfulNonInterruptibleSessionModel session) {
    nonInterruptibleSessions.push_back(session);
    // Follows the stretch added last, even if an earlier one ended later; dictionary() looks for
    // the latest end itself.
    date = session.endDate;
}

// Truncation comes before the sum, so stretches of 10.6 and 5.7 seconds give 15, not 16.
std::int64_t ListenedActivityModel::nonInterruptibleSeconds() const {
    std::int64_t total = 0;
    for (const auto& session : nonInterruptibleSessions) {
        total +=
            wholeSeconds(session.endDate.timeIntervalSince1970 - session.startDate.timeIntervalSince1970);
    }
    return total;
}

std::int64_t ListenedActivityModel::documentSeconds() const { return cloud::Timestamp(date).seconds(); }

std::string ListenedActivityModel::path(std::int64_t seconds) {
    return "listenedActivity/" + std::to_string(seconds);
}

std::string ListenedActivityModel::path() const { return path(documentSeconds()); }

cloud::DocumentData ListenedActivityModel::dictionary() const {
    // The written date is the latest end among the stretches, whatever their order: ends at 300
    // and then 200 give 300, although the record's own date is 200 after the second was added.
    // Without stretches the record's date is used.
    foundation::Date latest = date;
    if (!nonInterruptibleSessions.empty()) {
        latest =
            std::max_element(nonInterruptibleSessions.begin(), nonInterruptibleSessions.end(),
                             [](const auto& a, const auto& b) {
                                 return a.endDate.timeIntervalSince1970 < b.endDate.timeIntervalSince1970;
                             })
                ->endDate;
    }
    cloud::Value::Array sessions;
    for (const auto& session : nonInterruptibleSessions) {
        sessions.emplace_back(cloud::Value::Map{{"startDate", cloud::Timestamp(session.startDate)},
                                                {"endDate", cloud::Timestamp(session.endDate)}});
    }
    // A missing content id is written as null, and fromDictionary then refuses the document
    // because null is no text.
    cloud::DocumentData data{
        {"date", cloud::Timestamp(latest)},
        {"meditationId", meditationId ? cloud::Value(*meditationId) : cloud::Value(nullptr)},
        {"listenedSeconds", cloud::Value(static_cast<long long>(nonInterruptibleSeconds()))},
        {"completed", completed},
        {"fromDaily", fromDaily},
        {"nonInterruptibleSessions", std::move(sessions)},
    };
    if (setId) data.emplace("setId", *setId);
    return data;
}

std::optional<ListenedActivityModel> ListenedActivityModel::fromDictionary(const cloud::DocumentData& data,
                                                                           foundation::Date now) {
    // Gives a null pointer for an absent key, so presence and type can be checked in one
    // expression.
    auto field = [&](const char* key) -> const cloud::Value* {
        auto found = data.find(key);
        return found == data.end() ? nullptr : &found->second;
    };
    const auto* meditation = field("meditationId");
    const auto* completedValue = field("completed");
    const auto* sessions = field("nonInterruptibleSessions");
    // Each pointer is tested before it is followed, and the dereferences further down rely on this
    // check. An empty array passes: a record may have no stretches.
    if (!meditation || !meditation->stringValue() || !completedValue || !completedValue->boolValue() ||
        !sessions || !sessions->arrayValue()) {
        return std::nullopt;
    }
    ListenedActivityModel record;
    record.meditationId = *meditation->stringValue();
    record.completed = *completedValue->boolValue();
    for (const auto& element : *sessions->arrayValue()) {
        const auto* map = element.mapValue();
        // A malformed element costs only itself; the rest of the record is still read.
        if (!map) continue;
        auto start = map->find("startDate");
        auto end = map->find("endDate");
        auto startDate = timestampDate(start == map->end() ? nullptr : &start->second);
        auto endDate = timestampDate(end == map->end() ? nullptr : &end->second);
        if (startDate && endDate) record.nonInterruptibleSessions.push_back({*startDate, *endDate});
    }
    if (const auto* set = field("setId"); set && set->stringValue()) record.setId = *set->stringValue();
    // Since dictionary() writes the latest end, a record read back can carry a later date than the
    // one that was saved.
    record.date = timestampDate(field("date")).value_or(now);
    if (const auto* daily = field("fromDaily"); daily && daily->boolValue())
        record.fromDaily = *daily->boolValue();
    return record;
}

// Compares total seconds, not the stretches, so 10 + 20 seconds equals a single stretch of 30 when
// the other fields agree. Language and the daily flag don't take part.
bool operator==(const ListenedActivityModel& a, const ListenedActivityModel& b) {
    return a.date.timeIntervalSince1970 == b.date.timeIntervalSince1970 && a.meditationId == b.meditationId &&
           a.setId == b.setId && a.nonInterruptibleSeconds() == b.nonInterruptibleSeconds() &&
           a.completed == b.completed;
}

}  // namespace zova

// Uses the same fields as operator==, which keeps equal records on equal hashes. A field added to
// the hash alone, such as the daily flag, would break lookups in unordered containers.
std::size_t std::hash<zova::ListenedActivityModel>::operator()(
    const zova::ListenedActivityModel& record) const noexcept {
    std::size_t seed = std::hash<double>()(record.date.timeIntervalSince1970);
    auto mix = [&](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    auto optionalText = [&](const std::optional<std::string>& text) {
        // Mixing in the presence first sets an absent id apart from an empty one.
        mix(text.has_value());
        if (text) mix(std::hash<std::string>()(*text));
    };
    optionalText(record.meditationId);
    optionalText(record.setId);
    mix(std::hash<std::int64_t>()(record.nonInterruptibleSeconds()));
    mix(record.completed);
    return seed;
}
