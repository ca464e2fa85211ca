// Which milestone a finished listening reaches, and the session count it is judged by.
#include <gtest/gtest.h>

#include <limits>

#include "Presentation/UserStories/MilestonePopups/Presenter/MilestonePopupType.hpp"

namespace zova {
namespace {

// The sessions get the ids session-0, session-1 and so on, and finished() gives its item the id
// session-0, so the finished listening is the first session of this course. The size matters to
// the cases: course(1) is a set with a single item, while course(2) and course(3) can earn the
// course milestone.
AppDomain::Card course(int items) {
    AppDomain::Card card;
    card.documentId = "course-1";
    card.title = "Foundations of Stillness";
    card.type = AppDomain::CardType::course;
    std::vector<AppDomain::CourseItem> sessions;
    for (int index = 0; index < items; ++index) {
        AppDomain::CourseSession session;
        session.itemLongId = "session-" + std::to_string(index);
        session.title = "Step " + std::to_string(index + 1);
        sessions.push_back(AppDomain::CourseItem::session(std::move(session)));
    }
    card.content = AppDomain::Content::course(std::move(sessions));
    return card;
}

PlayerItem finished(MeditationKind kind, std::optional<AppDomain::Card> set = std::nullopt) {
    PlayerItem item;
    item.itemLongId = "session-0";
    item.title = "Evening calm";
    item.kind = kind;
    item.setCard = std::move(set);
    return item;
}

// The rows show the order of precedence. A course completed just now wins over the tenth session.
// If it was offered before, or was complete at opening, the session count decides instead: 4
// sessions then give nothing, 50 give fiftySessions. Music and plain soundscapes give nothing even
// at 10 or 50.
TEST(MilestonePopupType, WhichMilestoneAFinishedListeningReaches) {
    using Kind = MilestonePopupType::Kind;
    struct Case {
        const char* name;
        PlayerItem item;
        std::int64_t sessions;
        bool setFinished;
        bool courseOffered;
        bool finishedAtStart;
        std::optional<Kind> expected;
    };
    const auto regular = MeditationKind::regular();
    const Case cases[] = {
        {"the tenth session", finished(regular), 10, false, false, false, Kind::tenSessions},
        {"the fiftieth session", finished(MeditationKind::timed(600)), 50, false, false, false,
         Kind::fiftySessions},
        {"the eleventh session", finished(regular), 11, false, false, false, std::nullopt},
        {"the ninth session", finished(MeditationKind::open(300)), 9, false, false, false, std::nullopt},
        {"a course just completed", finished(regular, course(3)), 10, true, false, false,
         Kind::completedCourse},
        {"a course not yet complete", finished(regular, course(3)), 10, false, false, false,
         Kind::tenSessions},
        {"a single-item set falls back to the count", finished(regular, course(1)), 10, true, false, false,
         Kind::tenSessions},
        {"a course offered before in this player", finished(regular, course(2)), 4, true, true, false,
         std::nullopt},
        {"a course already complete at opening", finished(regular, course(2)), 50, true, false, true,
         Kind::fiftySessions},
        {"music never", finished(MeditationKind::music()), 10, false, false, false, std::nullopt},
        {"a soundscape never, not even its course", finished(MeditationKind::soundscape(), course(2)), 50,
         true, false, false, std::nullopt},
        {"a soundscape meditation counts", finished(MeditationKind::soundscapeMeditation()), 10, false, false,
         false, Kind::tenSessions},
        {"a breathing exercise counts", finished(MeditationKind::breathing()), 50, false, false, false,
         Kind::fiftySessions},
        {"a bedtime story counts", finished(MeditationKind::sleepStory()), 10, false, false, false,
         Kind::tenSessions},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MilestonePopupType::Check check;
        check.courseAlreadyOffered = c.courseOffered;
        check.setFinishedAtStart = c.finishedAtStart;
        // The check on the card runs only if due() asks about the set. It proves that the right
        // card is passed, not that the question is asked.
        check.isSetFinished = [&c](const AppDomain::Card& card) {
            EXPECT_EQ(card.documentId, "course-1");
            return c.setFinished;
        };
        check.sessionCount = [&c] { return c.sessions; };
        const auto due = MilestonePopupType::due(c.item, check);
        // Both sides must agree on having a value before either is dereferenced. After this line,
        // a non-empty due means that c.expected holds a kind too.
        ASSERT_EQ(due.has_value(), c.expected.has_value());
        if (!due) continue;
        EXPECT_EQ(due->kind(), *c.expected);
        // The payload depends on the kind: a completed course carries the set's card, a session
        // milestone carries the finished item. The pointers are asserted non-null before they are
        // read.
        if (due->kind() == Kind::completedCourse) {
            ASSERT_NE(due->course(), nullptr);
            EXPECT_EQ(*due->course(), *c.item.setCard);
        } else {
            ASSERT_NE(due->item(), nullptr);
            EXPECT_EQ(*due->item(), c.item);
        }
    }
}

// The listening and its two-session course would qualify, but an empty Check supplies neither the
// course state nor a count, so due() has to answer nothing.
TEST(MilestonePopupType, NoStoresNoMilestone) {
    EXPECT_FALSE(MilestonePopupType::due(finished(MeditationKind::regular(), course(2)), {}));
}

TEST(MilestonePopupType, TheCountAddsTheDevicesSessionsAndAnUncountedFinishedOne) {
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::optional<std::int64_t> fetched;
        std::int64_t temporary;
        bool pending;
        std::int64_t expected;
    };
    // A count that was not fetched adds 0, so nullopt, 9 and a pending one give 0 + 9 + 1 = 10.
    // Near the limit the sum stops at the largest value: top + 1 + 1 stays top, where plain signed
    // addition would overflow, and top - 1 + 1 reaches top exactly.
    const Case cases[] = {
        {std::nullopt, 9, true, 10}, {7, 3, false, 10},   {49, 0, true, 50},
        {std::nullopt, 0, false, 0}, {top, 1, true, top}, {top - 1, 0, true, top},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MilestonePopupType::sessionCount(c.fetched, c.temporary, c.pending), c.expected)
            << c.fetched.value_or(-1) << " + " << c.temporary << (c.pending ? " + pending" : "");
}

}  // namespace
}  // namespace zova
