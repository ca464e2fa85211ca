/*
 * Takes a session's rating from the stars to the sheet and on to metrics, settings and the
 * overview. `rate` opens the sheet with a draft and leaves the saved model alone; `didSendRating`
 * is what stores a rating, and it locks the presenter so that only the first one sent counts.
 * After that, touches, new sheets and further sends are ignored. The screen, the overview and the
 * sheet's callback are reached through weak pointers, so each is checked before use.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/RateSession/MeditationOverviewRateSessionPresenter.hpp"

#include <cmath>

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/MetricsManager/OverviewEventNames.hpp"

namespace zova {
namespace {

// Drops the fraction, so 4.5 becomes "4". NaN and infinity are caught first, because converting
// them to an integer is undefined behaviour.
std::string wholeNumber(double value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<std::int64_t>(value));
}

// The 1-based place of the session among its set's items; -1 without a set or when absent.
std::int64_t placeInSet(const PlayerItem& item) {
    // Without an id the search could match a set item that has none either.
    if (!item.setCard || !item.itemLongId) return -1;
    const auto items = AppDomain::playerItems(*item.setCard);
    for (std::size_t index = 0; index < items.size(); ++index)
        if (items[index].itemLongId == item.itemLongId) return static_cast<std::int64_t>(index) + 1;
    return -1;
}

}  // namespace

// Kinds that fall to the default get no tags, and the sheet is then made with an empty list.
std::vector<RateSessionTag> MeditationOverviewRateSessionPresenter::offeredTags(const MeditationKind& kind) {
    using Case = MeditationKind::Case;
    switch (kind.kindCase()) {
        case Case::regular:
        case Case::sleepStory:
        case Case::tutorial:
            return {RateSessionTag::mentorVoice, RateSessionTag::voiceFlow, RateSessionTag::sessionContent};
        default:
            return {};
    }
}

std::map<std::string, std::string> MeditationOverviewRateSessionPresenter::sendProperties(
    const RateSessionConfiguration& model) {
    const auto& rating = model.rateModel;
    // At 5 the three tag properties are sent as empty strings, not "false". A rating of 4 with
    // only the voice tag chosen sends "true" for `tag_voice` and "false" for the other two.
    const bool top = rating.rating == 5;
    auto tag = [&](RateSessionTag which) {
        return top ? std::string() : std::string(rating.contains(which) ? "true" : "false");
    };
    const auto& item = model.meditation;
    std::map<std::string, std::string> properties{
        {"rating", wholeNumber(rating.rating)},
        {"tag_voice", tag(RateSessionTag::mentorVoice)},
        {"tag_manner", tag(RateSessionTag::voiceFlow)},
        {"tag_content", tag(RateSessionTag::sessionContent)},
        {"comment", rating.comment},
        {"meditation_id", item.itemLongId.value_or("")},
        {"meditation_title", item.title},
        {"meditation_number", std::to_string(placeInSet(item))},
        {"audio_length",
         model.currentMeditationAudio ? std::to_string(model.currentMeditationAudio->length) : "0"}};
    if (item.setCard) {
        properties[std::string(OverviewEventNames::setTitle)] = item.setCard->title;
        properties[std::string(OverviewEventNames::setId)] = item.setCard->documentId;
    }
    if (model.currentMeditationAudio && model.currentMeditationAudio->mentor) {
        properties["dictor_id"] = model.currentMeditationAudio->mentor->documentId;
        properties["dictor_name"] = model.currentMeditationAudio->mentor->name;
    }
    return properties;
}

void MeditationOverviewRateSessionPresenter::touchedStars() {
    if (!ratingLocked_ && dependencies_.haptic) dependencies_.haptic();
}

// `value` counts only when the stars were used; from the button the sheet starts from the draft or
// the saved rating.
void MeditationOverviewRateSessionPresenter::rate(double value, bool fromButton) {
    if (ratingLocked_ || !dependencies_.makeRatingSheet || !dependencies_.present) return;
    // Works on a copy, so closing the sheet without sending leaves the saved rating as it was.
    auto copy = model_.rateModel;
    if (!fromButton) {
        copy.setRating(value);
        // An existing draft takes the new star value but keeps the rest of its contents. A value
        // of 0 doesn't overwrite it.
        if (value > 0 && tempRateModel_) tempRateModel_->setRating(value);
    }
    // The draft wins over the copy when there is one. With no draft and a tap on the fourth star,
    // the sheet opens at 4.
    auto sheet = dependencies_.makeRatingSheet(weak_from_this(), tempRateModel_.value_or(copy),
                                               offeredTags(model_.meditation.kind));
    if (!sheet) return;
    std::weak_ptr<MeditationOverviewRateSessionPresenter> weak = weak_from_this();
    dependencies_.present(std::move(sheet), [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->dependencies_.track) self->dependencies_.track("rating_shown", {{"from", "conclusion"}});
        // Puts the stars back to the saved rating, since the tapped value hasn't been sent. If 0
        // is saved and 4 was tapped, they return to 0.
        if (auto screen = self->view.lock()) screen->setStars(self->model_.rateModel.rating);
    });
}

void MeditationOverviewRateSessionPresenter::didSendRating(double rating, const std::string& comment,
                                                           const std::set<RateSessionTag>& tags) {
    if (ratingLocked_) return;
    // Must come before the tracking call, which reads the rating, comment and tags from `model_`.
    model_.rateModel = RateSessionModel{rating, comment, tags};
    if (dependencies_.track) dependencies_.track("rating_send", sendProperties(model_));
    if (dependencies_.settings) dependencies_.settings->recordRating(rating);
    // The rating is now saved, so the draft has served its purpose.
    tempRateModel_.reset();
    auto screen = view.lock();
    if (screen) {
        screen->configure(model_);
        screen->lockStars();
    }
    // Set even when the screen has gone, and before the overview is told, so a call back into
    // `rate` or `didSendRating` from there returns at once.
    ratingLocked_ = true;
    if (auto overview = delegate.lock()) {
        overview->setRateModel(model_.rateModel);
        // Reached only while the overview is alive; the id passed may be empty.
        if (dependencies_.markRated) dependencies_.markRated(model_.meditation.itemLongId);
    }
    if (!screen) return;
    std::weak_ptr<IMeditationOverviewRateSessionPresenterDelegate> overview = delegate;
    // The overview updates the row from the hide callback, not straight away. The callback holds
    // the overview weakly, so it does nothing if that has gone by then.
    screen->hideRateButton([overview] {
        if (auto strong = overview.lock()) strong->updateRateSessionRow();
    });
}

}  // namespace zova
