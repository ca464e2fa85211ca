// What a card's status and novelty badges show, decided from the card and what the stores
// answer, and the badges' texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/SharedElements/Cards/CardBadgeRules.hpp"
#include "Presentation/SharedElements/Cards/CardBadgeViews.hpp"
#include "foundation/StringFormat.hpp"

namespace zova {
namespace {

using AppDomain::Card;
using AppDomain::Content;
using AppDomain::CourseItem;
using Articles = CardBadgeRules::CourseArticles;

// Only the id is filled in, since listenedAmong looks at nothing else.
CourseItem session(std::string longId) {
    AppDomain::CourseSession made;
    made.itemLongId = std::move(longId);
    return CourseItem::session(made);
}

CourseItem article(std::string longId) {
    AppDomain::CourseArticle made;
    made.itemLongId = std::move(longId);
    return CourseItem::article(made);
}

// A null content is a valid input: noveltyStatus still decides on such a card, while statusModel
// gives no model for it.
Card cardWith(std::optional<Content> content, bool comingSoon = false) {
    Card card;
    card.documentId = "card";
    card.content = std::move(content);
    card.comingSoon = comingSoon;
    return card;
}

// A null duration makes a recording without a length, a different case from Content::session({}),
// which has no recording at all; both end in an empty text.
Content recordingsOf(std::optional<double> duration) {
    AppDomain::Recording recording;
    recording.duration = duration;
    return Content::session({recording});
}

// Every listened id of the course's counted items.
CardBadgeRules::ListenedCount listenedAmong(std::vector<std::string> listened) {
    // The ids are captured by value because the returned function runs after the parameter is
    // gone.
    return [listened](const std::vector<CourseItem>& items) {
        std::int64_t count = 0;
        for (const auto& item : items) {
            // An item that is not a session is read as an article without a check, so the caller
            // may pass only sessions and articles. The unknown item in the course below must be
            // dropped before the count is asked for.
            const auto* id = item.asSession() ? &item.asSession()->itemLongId : &item.asArticle()->itemLongId;
            if (*id && std::find(listened.begin(), listened.end(), **id) != listened.end()) ++count;
        }
        return count;
    };
}

TEST(CardStatus, ACourseCountsItsSessionsAndArticlesUnlessArticlesAreHidden) {
    // Three sessions, two articles and one unknown item: the expected totals are 3 + 2 = 5 with
    // articles counted and 3 without, so the unknown item adds to neither.
    const auto course = cardWith(Content::course(
        {session("s1"), session("s2"), session("s3"), article("a1"), article("a2"), CourseItem::unknown()}));
    struct Case {
        Articles articles;
        std::vector<std::string> listened;
        CardStatusModel::Course expected;
    } cases[] = {
        {Articles::counted, {}, {5, 0}},
        {Articles::hidden, {}, {3, 0}},
        {Articles::counted, {"s1", "a1"}, {5, 2}},
        // A hidden article that was read counts for nothing.
        {Articles::hidden, {"s1", "a1"}, {3, 1}},
    };
    for (const auto& [articles, listened, expected] : cases) {
        const auto model = CardBadgeRules::statusModel(course, listenedAmong(listened), articles);
        ASSERT_TRUE(model);
        // std::get throws if the status holds another kind, so a wrong kind fails the test as well
        // as wrong numbers.
        EXPECT_EQ(std::get<CardStatusModel::Course>(model->status), expected) << listened.size();
    }
}

TEST(CardStatus, EachKindGetsItsStatusAndPlayState) {
    AppDomain::Article reading;
    // Lengths are cut to whole numbers, not rounded: 7.9 gives Article{7}, 12.8 gives a text for
    // 12, and 0.4 gives Sound{0}.
    reading.duration = 7.9;
    AppDomain::Sound sound;
    sound.duration = 0.4;
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    // Rows without a usable length expect an empty text, not a missing status. 1e300 is finite but
    // beyond every integer type, so a check for finite values alone would let it through to an
    // undefined conversion.
    struct Case {
        const char* name;
        Card card;
        CardStatusModel::StatusType expected;
        CardPlayState state = CardPlayState::ready;
    } cases[] = {
        {"session", cardWith(recordingsOf(12.8)),
         CardStatusModel::Session{localized("base_meditationLength", 12)}},
        {"no duration", cardWith(recordingsOf(std::nullopt)), CardStatusModel::Session{std::string()}},
        {"not finite", cardWith(recordingsOf(nan)), CardStatusModel::Session{std::string()}},
        {"huge", cardWith(recordingsOf(1e300)), CardStatusModel::Session{std::string()}},
        {"no recording", cardWith(Content::session({})), CardStatusModel::Session{std::string()}},
        {"story", cardWith(Content::bedtimeStory({})), CardStatusModel::Session{std::string()}},
        {"breathing", cardWith(Content::breathing()),
         CardStatusModel::Session{localized("time_from_2_minutes")}},
        {"article", cardWith(Content::article(reading)), CardStatusModel::Article{7}},
        {"sound", cardWith(Content::sound(sound)), CardStatusModel::Sound{0}},
        {"sound set", cardWith(Content::soundSet({{}, {}})), CardStatusModel::SoundSet{2}},
        {"coming soon", cardWith(Content::soundSet({}), true), CardStatusModel::SoundSet{0},
         CardPlayState::comingSoon},
    };
    for (const auto& c : cases) {
        // A null count function will do because no card in this table is a course.
        const auto model = CardBadgeRules::statusModel(c.card, nullptr, Articles::counted);
        ASSERT_TRUE(model) << c.name;
        EXPECT_EQ(model->status, c.expected) << c.name;
        EXPECT_EQ(model->playState, c.state) << c.name;
    }
    EXPECT_FALSE(CardBadgeRules::statusModel(cardWith(std::nullopt), nullptr, Articles::counted));
}

TEST(CardStatus, BadgeIconTextAndProgress) {
    using Model = CardStatusModel;
    // Progress is listened / total, here 1 / 10 = 0.1, and is missing instead of 0 when nothing
    // was listened to. Course{0, 0} has no progress either, so no division by zero may show up as
    // a value.
    struct Case {
        Model::StatusType status;
        std::optional<std::string> icon;
        std::optional<std::string> text;
        std::optional<double> progress;
    } cases[] = {
        {Model::Course{10, 0}, std::nullopt, localized("day_plural", 10), std::nullopt},
        {Model::Course{10, 1}, std::nullopt, foundation::formatString(localized("main_progress"), 1, 10),
         0.1},
        {Model::Course{0, 0}, std::nullopt, localized("day_plural", 0), std::nullopt},
        {Model::Session{"12 min"}, "play.fill", "12 min", std::nullopt},
        {Model::Session{std::string()}, "play.fill", std::string(), std::nullopt},
        {Model::SoundSet{4}, std::nullopt, localized("track_plural", 4), std::nullopt},
        {Model::Sound{0}, "play.fill", std::string(), std::nullopt},
        {Model::Sound{3}, "play.fill", localized("base_meditationLength", 3), std::nullopt},
        {Model::Article{5}, "book.fill", localized("base_meditationLength", 5), std::nullopt},
    };
    for (const auto& c : cases) {
        // Icon, text and progress depend on the status alone: each row must give the same answers
        // in both play states.
        for (const auto state : {CardPlayState::ready, CardPlayState::comingSoon}) {
            const Model model{state, c.status};
            EXPECT_EQ(model.icon(), c.icon) << c.status.index();
            EXPECT_EQ(model.text(), c.text) << c.status.index();
            EXPECT_EQ(model.courseProgress(), c.progress) << c.status.index();
        }
    }
}

TEST(CardNovelty, DailyPracticeThenNewMarksThenComingSoon) {
    const auto now = foundation::Date::fromTimeIntervalSince1970(1772884800);
    const auto daily = AppDomain::SectionSpecial::dailyPractice;
    const auto recents = AppDomain::SectionSpecial::recents;
    // Coming soon is set in all rows but the last, so that each stronger claim is seen to win over
    // it. The first row is also new for the user and still shows the date.
    struct Case {
        std::optional<AppDomain::SectionSpecial> section;
        NewContentType novelty;
        bool comingSoon;
        std::optional<CardNoveltyStatus> expected;
    } cases[] = {
        {daily, NewContentType::newForUser, true, CardNoveltyStatus::dated(now)},
        {std::nullopt, NewContentType::newForUser, true, CardNoveltyStatus::redNew()},
        {recents, NewContentType::topOfLastPublished, true, CardNoveltyStatus::whiteNew()},
        {std::nullopt, NewContentType::notNew, true, CardNoveltyStatus::soon()},
        {std::nullopt, NewContentType::notNew, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            CardBadgeRules::noveltyStatus(cardWith(std::nullopt, c.comingSoon), c.section, c.novelty, now),
            c.expected)
            << int(c.novelty);
}

TEST(CardNovelty, ADateReadsAsDayAndMonthInTheAppsLanguage) {
    // The instant lies half a day into its UTC day (1772884800 / 86400 = 20519.5), so a time zone
    // less than twelve hours off reads the same day.
    const auto seventhOfMarch = foundation::Date::fromTimeIntervalSince1970(1772884800);
    // The language is set through a static call and outlasts the test. The checks are EXPECT,
    // which carry on after a failure, so the switch back to English further down is still reached.
    AppConfiguration::setLanguage(Language::english);
    EXPECT_EQ(CardNoveltyStatusView::text(CardNoveltyStatus::dated(seventhOfMarch)), "7 March");
    AppConfiguration::setLanguage(Language::german);
    EXPECT_EQ(CardNoveltyStatusView::text(CardNoveltyStatus::dated(seventhOfMarch)), "7 März");
    // Months that are numbers: the day after the month, never "73月".
    AppConfiguration::setLanguage(Language::japanese);
    EXPECT_EQ(CardNoveltyStatusView::text(CardNoveltyStatus::dated(seventhOfMarch)), "3月7日");
    AppConfiguration::setLanguage(Language::english);
    // Both new marks must read the same; only their equality is checked, not the wording.
    EXPECT_EQ(CardNoveltyStatusView::text(CardNoveltyStatus::redNew()),
              CardNoveltyStatusView::text(CardNoveltyStatus::whiteNew()));
}

}  // namespace
}  // namespace zova
