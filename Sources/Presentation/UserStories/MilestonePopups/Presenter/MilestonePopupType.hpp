#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"

namespace zova {

// A milestone a listening can reach: a finished course (with its set card) or the tenth or
// fiftieth session (with the item just finished). It names what the pop-up and its share card
// show and the banner kind analytics hears.
class MilestonePopupType {
public:
    enum class Kind { completedCourse, tenSessions, fiftySessions };

    static MilestonePopupType completedCourse(AppDomain::Card course) {
        return MilestonePopupType(Kind::completedCourse, std::move(course));
    }
    static MilestonePopupType tenSessions(PlayerItem item) {
        return MilestonePopupType(Kind::tenSessions, std::move(item));
    }
    static MilestonePopupType fiftySessions(PlayerItem item) {
        return MilestonePopupType(Kind::fiftySessions, std::move(item));
    }

    Kind kind() const { return kind_; }
    // The course card of `completedCourse`; none for the session kinds.
    const AppDomain::Card* course() const { return std::get_if<AppDomain::Card>(&payload_); }
    // The finished item of the session kinds; none for a course.
    const PlayerItem* item() const { return std::get_if<PlayerItem>(&payload_); }

    MetricsBannerMilestoneType bannerType() const;
    // The address text of the course's or the item's cover.
    const std::string& coverURL() const;
    // The number on the plate: 10 or 50; 0 for a course (the plate shows a check mark).
    int count() const;
    // Text keys of the pop-up and of its share card.
    std::string_view titleKey() const;
    std::string_view subtitleKey() const;
    std::string_view shareTitleKey() const;

    // What decides whether a finished listening reached a milestone.
    struct Check {
        // A course pop-up was offered before in this player (a course is celebrated once).
        bool courseAlreadyOffered = false;
        // The course was already complete when the player opened: finishing it again is no
        // milestone.
        bool setFinishedAtStart = false;
        // Whether every item of a set card is listened; absent: no course milestone.
        std::function<bool(const AppDomain::Card&)> isSetFinished;
        // The user's sessions so far, this one included; absent: no session milestone.
        std::function<std::int64_t()> sessionCount;
    };
    // The milestone `finished` (an item that played to its end) reached, if any: a course of two
    // or more items now complete, else exactly 50 sessions, else exactly 10. Music and sounds
    // reach none.
    static std::optional<MilestonePopupType> due(const PlayerItem& finished, const Check& check);

    // The sessions the account counted (when it was read), the ones this device counted since,
    // and the session still open when it is already complete and not yet counted.
    static std::int64_t sessionCount(std::optional<std::int64_t> fetched, std::int64_t temporary,
                                     bool pendingCompletedSession);

    friend bool operator==(const MilestonePopupType&, const MilestonePopupType&) = default;

private:
    MilestonePopupType(Kind kind, std::variant<AppDomain::Card, PlayerItem> payload)
        : kind_(kind), payload_(std::move(payload)) {}

    Kind kind_;
    std::variant<AppDomain::Card, PlayerItem> payload_;
};

}  // namespace zova
