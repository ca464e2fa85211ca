#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodTrackerPromoInteraction.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/MetricsManager/BannerAnswerIds.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

namespace {

using AnswerType = BannerModel::BannerAnswer::BannerAnswerType;

// Carried with the mood card for whoever wants a row of moods; the card does not draw them.
const std::vector<std::string>& decorativeEmojis() {
    static const std::vector<std::string> emojis{"😀", "😊", "😌", "🥰", "😎", "🤩", "😴", "🤔", "😐",
                                                 "😕", "😔", "😢", "😭",    "😤", "😡",    "😰", "🥱"};
    return emojis;
}

}  // namespace

std::shared_ptr<MoodTrackerPromoInteraction> MoodTrackerPromoInteraction::make(Dependencies dependencies) {
    return std::make_shared<MoodTrackerPromoInteraction>(std::move(dependencies));
}

BannerModel MoodTrackerPromoInteraction::bannerModel() {
    BannerModel model;
    model.type = MetricsBannerType::calendar;
    model.content = BannerModel::MoodTrackerContent{
        .title = localized("alerts_calendarPromo_title"),
        .countdownText = localized("base_durationInSeconds", static_cast<std::int64_t>(duration)),
        .description = localized("alerts_calendarPromo_description"),
        .moodTrackerTitle = localized("moodTracker_title"),
        .items = decorativeEmojis(),
        .image = ui::UIImage::named("mood_illustration_image"),
    };
    model.answers = {
        {addId, localized("base_startCheckIn"), std::nullopt, AnswerType::primary},
        {skipId, localized("alerts_calendarPromo_skip"), std::nullopt, AnswerType::secondary},
        {neverId, localized("alerts_calendarPromo_never"), std::nullopt, AnswerType::text},
    };
    model.maskedCorners = ui::CACornerMask(15);
    model.showsSwipeIndicator = false;
    model.forcesDarkStyle = false;
    model.duration = duration;
    return model;
}

void MoodTrackerPromoInteraction::start() {
    if (!dependencies_.settings->moodTrackerPromoEnabled()) {
        finish(Action::continue_);
        return;
    }
    // The offer keeps itself until the banner is up, and the banner keeps it until it answers,
    // so a caller need not hold it.
    foundation::DispatchQueue::main()->async([self = shared_from_this()] {
        // The banner keeps the offer alive until it answers.
        auto shown = self->dependencies_.showBanner &&
                     self->dependencies_.showBanner(
                         bannerModel(), [self](const std::string& id, const std::any&) { self->answer(id); });
        // With no banner on screen nobody could answer: the user goes on as if skipping.
        if (!shown) self->finish(Action::continue_);
    });
}

void MoodTrackerPromoInteraction::answer(const std::string& id) {
    if (id == addId || id == bannerMoodTrackerId) {
        finish(Action::showMoodTracker);
        return;
    }
    if (id == neverId)
        dependencies_.settings->set(foundation::PropertyList(false),
                                    UserSettingsKey::moodTrackerPromoEnabled);
    finish(Action::continue_);
}

void MoodTrackerPromoInteraction::finish(Action action) {
    // The caller hears one answer; a second report (a late banner callback) is ignored.
    auto done = std::move(completion);
    completion = nullptr;
    if (done) done(action);
}

}  // namespace zova
