/*
 * Decides whether a finished listening reached a milestone and gives each kind its texts, number
 * and banner. The factories set the kind and its payload together, a card for a course and a
 * player item for sessions, and the accessors rely on that pairing. due() keeps no memory between
 * calls: what was offered before has to come in through its Check.
 */
#include "Presentation/UserStories/MilestonePopups/Presenter/MilestonePopupType.hpp"

#include <limits>

#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/SetItem.hpp"

namespace zova {
namespace {

constexpr std::int64_t kTenSessions = 10;
constexpr std::int64_t kFiftySessions = 50;

// Music and soundscapes play in the background of other things; they celebrate nothing.
bool reachesMilestones(const MeditationKind& kind) {
    const auto which = kind.kindCase();
    return which != MeditationKind::Case::music && which != MeditationKind::Case::soundscape;
}

}  // namespace

MetricsBannerMilestoneType MilestonePopupType::bannerType() const {
    // In these switches the fifty-session kind leaves through the break, so a kind added without
    // its own case would also get the fifty-session value.
    switch (kind_) {
        case Kind::completedCourse:
            return MetricsBannerMilestoneType::milestoneCourseCompleted;
        case Kind::tenSessions:
            return MetricsBannerMilestoneType::milestoneSessions10;
        case Kind::fiftySessions:
            break;
    }
    return MetricsBannerMilestoneType::milestoneSessions50;
}

const std::string& MilestonePopupType::coverURL() const {
    // The payload is one of two types, so when there is no card, item() is not null. The returned
    // reference lives only as long as this object.
    if (const auto* card = course()) return card->cover.url;
    return item()->cover.url;
}

int MilestonePopupType::count() const {
    switch (kind_) {
        case Kind::completedCourse:
            return 0;
        case Kind::tenSessions:
            return int(kTenSessions);
        case Kind::fiftySessions:
            break;
    }
    return int(kFiftySessions);
}

std::string_view MilestonePopupType::titleKey() const {
    switch (kind_) {
        case Kind::completedCourse:
            return "popup_course_title";
        case Kind::tenSessions:
            return "popup_10session_title";
        case Kind::fiftySessions:
            break;
    }
    return "popup_50session_title";
}

std::string_view MilestonePopupType::subtitleKey() const {
    // The fiftieth session says what the tenth says under its own title.
    return kind_ == Kind::completedCourse ? "popup_course_subtitle" : "popup_10sessions_subtitle";
}

std::string_view MilestonePopupType::shareTitleKey() const {
    switch (kind_) {
        case Kind::completedCourse:
            return "share_course_title";
        case Kind::tenSessions:
            return "share_10sessions_title";
        case Kind::fiftySessions:
            break;
    }
    return "share_50sessions_title";
}

std::optional<MilestonePopupType> MilestonePopupType::due(const PlayerItem& finished, const Check& check) {
    if (!reachesMilestones(finished.kind)) return std::nullopt;
    const auto& set = finished.setCard;
    // The callback is tested before it is called, and it is called last, only for sets of two or
    // more items. A course wins over a session count: when the tenth session also completes a
    // course, the course is returned and the sessions are not asked for. A set of one item goes on
    // to the session check.
    if (set && !check.courseAlreadyOffered && !check.setFinishedAtStart && check.isSetFinished &&
        AppDomain::setItems(*set).size() >= 2 && check.isSetFinished(*set))
        return completedCourse(*set);
    if (!check.sessionCount) return std::nullopt;
    const auto sessions = check.sessionCount();
    // The match is exact, so a total that jumps from 9 to 11 reaches nothing, while asking twice
    // at 10 gives the milestone twice.
    if (sessions == kFiftySessions) return fiftySessions(finished);
    if (sessions == kTenSessions) return tenSessions(finished);
    return std::nullopt;
}

std::int64_t MilestonePopupType::sessionCount(std::optional<std::int64_t> fetched, std::int64_t temporary,
                                              bool pendingCompletedSession) {
    // Counters far beyond any real count are left as they are rather than wrapped.
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    // A count that was not fetched adds 0. For example, 8 fetched, 1 temporary and a pending
    // session give 10.
    std::int64_t total = fetched.value_or(0);
    // The limit is compared by subtraction because adding first could overflow, which is undefined
    // for signed integers. The test for a positive value comes first, since subtracting a negative
    // one from the maximum would overflow too.
    total = temporary > 0 && total > top - temporary ? top : total + temporary;
    if (pendingCompletedSession && total < top) ++total;
    return total;
}

}  // namespace zova
