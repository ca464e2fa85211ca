#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Services/ListenedActivityService/MindfulNonInterruptibleSessionModel.hpp"
#include "cloud/Value.hpp"
#include "foundation/Date.hpp"

namespace zova {

// The listening record of one item: what was listened to, from which set, whether it came from
// the daily practice, whether it was listened in full, and its uninterrupted stretches. Stored
// as the document "listenedActivity/<whole seconds of date>" under the user's document.
struct ListenedActivityModel {
    std::optional<std::string> meditationId;
    std::optional<std::string> language;
    std::optional<std::string> setId;
    foundation::Date date;
    bool fromDaily = false;
    bool completed = false;
    std::vector<MindfulNonInterruptibleSessionModel> nonInterruptibleSessions;

    // Appends the stretch; the record's date moves to its end.
    void addNonInterruptibleSession(MindfulNonInterruptibleSessionModel session);
    void markCompleted() { completed = true; }

    // The whole seconds of every stretch (each truncated toward zero first), summed.
    std::int64_t nonInterruptibleSeconds() const;
    // "listenedActivity/" and the whole seconds of `date` since 1970, rounded down.
    std::string path() const;
    static std::string path(std::int64_t seconds);
    std::int64_t documentSeconds() const;

    // The document's fields ("language" is never written; "setId" only when present).
    cloud::DocumentData dictionary() const;
    // The record in a document's fields; nothing when "meditationId" is no text, "completed" no
    // boolean or "nonInterruptibleSessions" no array. Malformed stretches are dropped, a missing
    // "date" reads as `now`, a missing "fromDaily" as false.
    static std::optional<ListenedActivityModel> fromDictionary(
        const cloud::DocumentData& data, foundation::Date now = foundation::Date::now());

    // The same listening: equal dates, ids and listened seconds, and the same completion. Every
    // record equals itself; `sameCompletedListening` is the stricter rule that also asks both
    // to be completed.
    friend bool operator==(const ListenedActivityModel& a, const ListenedActivityModel& b);
    static bool sameCompletedListening(const ListenedActivityModel& a, const ListenedActivityModel& b) {
        return a.completed && b.completed && a == b;
    }
};

}  // namespace zova

template <>
struct std::hash<zova::ListenedActivityModel> {
    std::size_t operator()(const zova::ListenedActivityModel& record) const noexcept;
};
