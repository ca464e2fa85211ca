#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/17.Rate/Presenter/IRatePresenterDelegate.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "foundation/URL.hpp"

namespace zova {

class UserSettings;

// What the rating card shows and rates.
struct RateSessionConfiguration {
    std::optional<foundation::URL> imageURL;
    std::string cardTitle;
    std::string cardInfo;
    std::string cardType;
    PlayerItem meditation;
    std::optional<PlayerAudio> currentMeditationAudio;
    RateSessionModel rateModel;
};

// The overview's side of the card: the session, its current rating and the row to re-measure.
class IMeditationOverviewRateSessionPresenterDelegate {
public:
    virtual ~IMeditationOverviewRateSessionPresenterDelegate() = default;
    virtual const PlayerItem& meditation() const = 0;
    virtual void setRateModel(const RateSessionModel& model) = 0;
    virtual void updateRateSessionRow() = 0;
};

class IMeditationOverviewRateSessionView {
public:
    virtual ~IMeditationOverviewRateSessionView() = default;
    virtual void configure(const RateSessionConfiguration& configuration) = 0;
    virtual void setStars(double rating) = 0;
    virtual void lockStars() = 0;
    virtual void hideRateButton(std::function<void()> completion) = 0;
};

// Opens the rating sheet from the card, records a sent rating (analytics, the settings' list
// of ratings, the rated sessions, the overview's model) and locks the card for good.
class MeditationOverviewRateSessionPresenter final
    : public IRatePresenterDelegate,
      public std::enable_shared_from_this<MeditationOverviewRateSessionPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<UserSettings> settings;
        RatingSheetMaker makeRatingSheet;
        // Presents the sheet from the overview screen (false when that screen is gone), and runs
        // the completion once it is shown.
        std::function<bool(std::shared_ptr<ui::UIViewController>, std::function<void()>)> present;
        std::function<void(std::string_view, const std::map<std::string, std::string>&)> track;
        // Adds the session's long id to the rated sessions.
        std::function<void(const std::optional<std::string>&)> markRated;
        std::function<void()> haptic;
    };

    MeditationOverviewRateSessionPresenter(RateSessionConfiguration model, Dependencies dependencies)
        : model_(std::move(model)), dependencies_(std::move(dependencies)) {}

    std::weak_ptr<IMeditationOverviewRateSessionView> view;
    std::weak_ptr<IMeditationOverviewRateSessionPresenterDelegate> delegate;

    const RateSessionConfiguration& model() const { return model_; }
    const std::optional<RateSessionModel>& tempRateModel() const { return tempRateModel_; }
    bool ratingLocked() const { return ratingLocked_; }

    // The tags the sheet offers for a kind of session.
    static std::vector<RateSessionTag> offeredTags(const MeditationKind& kind);
    // The properties of "rating_send" for a sent rating.
    static std::map<std::string, std::string> sendProperties(const RateSessionConfiguration& model);

    void touchedStars();
    // From the stars (`fromButton` false, the value under the finger) or the button (0, true).
    void rate(double value, bool fromButton);

    void setTempRateModel(const RateSessionModel& model) override { tempRateModel_ = model; }
    void didSendRating(double rating, const std::string& comment,
                       const std::set<RateSessionTag>& tags) override;

private:
    RateSessionConfiguration model_;
    Dependencies dependencies_;
    std::optional<RateSessionModel> tempRateModel_;
    bool ratingLocked_ = false;
};

}  // namespace zova
