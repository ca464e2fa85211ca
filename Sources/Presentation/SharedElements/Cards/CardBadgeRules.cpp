/*
 * Derives a card's two badges from its data without keeping any state. `statusModel` picks the
 * status by the kind of content, leaving courses and recordings to the helpers above it and taking
 * durations through `wholeDuration`. `noveltyStatus` works separately, as a chain in which the
 * first matching rule wins.
 */
#include "Presentation/SharedElements/Cards/CardBadgeRules.hpp"

#include <cmath>

#include "Core/Constants/StringLocalization.hpp"

namespace zova {
namespace {

using AppDomain::Content;

// Sessions count at all times, articles only when `articles` says so, and other items never. With
// five sessions and two articles the total is 7 when articles are counted and 5 when they are
// hidden.
CardStatusModel::StatusType courseStatus(const std::vector<AppDomain::CourseItem>& items,
                                         const CardBadgeRules::ListenedCount& listened,
                                         CardBadgeRules::CourseArticles articles) {
    std::vector<AppDomain::CourseItem> counted;
    for (const auto& item : items) {
        const bool keep =
            item.asSession() != nullptr ||
            (item.asArticle() != nullptr && articles == CardBadgeRules::CourseArticles::counted);
        if (keep) counted.push_back(item);
    }
    // The listened count is asked about the filtered items, so it refers to the same set as the
    // total. Without a callback it is 0.
    const auto heard = listened ? listened(counted) : 0;
    return CardStatusModel::Course{static_cast<std::int64_t>(counted.size()), heard};
}

// Only the first recording's duration is used. A missing list, an empty one and an absent duration
// all end as 0.
CardStatusModel::StatusType recordingStatus(const std::vector<AppDomain::Recording>* recordings) {
    const auto minutes = CardBadgeRules::wholeDuration(
        recordings && !recordings->empty() ? recordings->front().duration : std::nullopt);
    // Durations are cut to whole units first, so 0.8 also lands here and gets an empty text
    // instead of a length of 0.
    if (minutes == 0) return CardStatusModel::Session{std::string()};
    return CardStatusModel::Session{localized("base_meditationLength", minutes)};
}

}  // namespace

std::int64_t CardBadgeRules::wholeDuration(std::optional<double> duration) {
    if (!duration || !std::isfinite(*duration)) return 0;
    // Cuts toward zero: 12.9 becomes 12 and -3.7 becomes -3.
    const double whole = std::trunc(*duration);
    // The largest double below 2^63, so the cast below is always defined.
    constexpr double limit = 9.2233720368547748e18;
    if (whole >= limit || whole <= -limit) return 0;
    return static_cast<std::int64_t>(whole);
}

std::optional<CardStatusModel> CardBadgeRules::statusModel(const AppDomain::Card& card,
                                                           const ListenedCount& listened,
                                                           CourseArticles articles) {
    // No content means no badge at all, even for a card that is coming soon.
    if (!card.content) return std::nullopt;
    const auto& content = *card.content;
    CardStatusModel model;
    model.playState = card.comingSoon ? CardPlayState::comingSoon : CardPlayState::ready;
    switch (content.kind()) {
        case Content::Kind::course:
            // The item list may be absent; an empty one stands in, giving a course of 0 items.
            model.status = courseStatus(
                content.courseItems() ? *content.courseItems() : std::vector<AppDomain::CourseItem>{},
                listened, articles);
            break;
        case Content::Kind::session:
        case Content::Kind::bedtimeStory:
            model.status = recordingStatus(content.recordings());
            break;
        case Content::Kind::article:
            model.status = CardStatusModel::Article{
                wholeDuration(content.asArticle() ? content.asArticle()->duration : std::nullopt)};
            break;
        case Content::Kind::soundSet:
            model.status = CardStatusModel::SoundSet{
                content.soundSetItems() ? static_cast<std::int64_t>(content.soundSetItems()->size()) : 0};
            break;
        case Content::Kind::sound:
            model.status = CardStatusModel::Sound{
                wholeDuration(content.asSound() ? content.asSound()->duration : std::nullopt)};
            break;
        case Content::Kind::breathing:
            // Breathing content shows a fixed localised text; no duration is read from it.
            model.status = CardStatusModel::Session{localized("time_from_2_minutes")};
            break;
    }
    return model;
}

std::optional<CardNoveltyStatus> CardBadgeRules::noveltyStatus(
    const AppDomain::Card& card, std::optional<AppDomain::SectionSpecial> section, NewContentType novelty,
    foundation::Date now) {
    // Comes before the other rules: in this section the badge shows the `now` passed in, whatever
    // the card or its new-mark says.
    if (section == AppDomain::SectionSpecial::dailyPractice) return CardNoveltyStatus::dated(now);
    switch (novelty) {
        case NewContentType::newForUser:
            return CardNoveltyStatus::redNew();
        case NewContentType::topOfLastPublished:
            return CardNoveltyStatus::whiteNew();
        case NewContentType::notNew:
            break;
    }
    // Reached only without a new-mark, so a card that is both new and coming soon shows the
    // new-mark.
    if (card.comingSoon) return CardNoveltyStatus::soon();
    return std::nullopt;
}

}  // namespace zova
