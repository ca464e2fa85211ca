// The rating card: the sheet it opens (stars, tags by kind, an unsent rating kept), the record
// a sent rating makes, and the lock afterwards.
#include <gtest/gtest.h>

#include "Core/Settings/UserSettings.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/RateSession/MeditationOverviewRateSessionPresenter.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIViewController.hpp"

namespace zova {
namespace {

// Stands in for the card. stars starts at -1, a value no test sends, so a later 0 or 4 proves that
// a call reached the view.
struct Card final : IMeditationOverviewRateSessionView {
    double stars = -1;
    bool locked = false;
    int hides = 0;
    void configure(const RateSessionConfiguration& configuration) override {
        stars = configuration.rateModel.rating;
    }
    void setStars(double rating) override { stars = rating; }
    void lockStars() override { locked = true; }
    // The completion runs inside the call, so work the presenter leaves to it is finished by the
    // time the test makes its next check.
    void hideRateButton(std::function<void()> completion) override {
        ++hides;
        completion();
    }
};

struct Overview final : IMeditationOverviewRateSessionPresenterDelegate {
    PlayerItem item;
    // Empty until a rating is handed over, which tells "never set" apart from a rating of 0.
    std::optional<RateSessionModel> model;
    int rowReloads = 0;
    const PlayerItem& meditation() const override { return item; }
    void setRateModel(const RateSessionModel& rating) override { model = rating; }
    void updateRateSessionRow() override { ++rowReloads; }
};

// Every dependency of the presenter is a closure that writes into these fields, so a test acts on
// the presenter and then reads them. The closures capture this, so a presenter must not be used
// after the fixture is gone.
struct RateSessionTest : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::vector<RateSessionModel> sheets;
    std::vector<std::vector<RateSessionTag>> offered;
    std::vector<std::function<void()>> shown;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    std::vector<std::optional<std::string>> marked;
    int haptics = 0;
    std::shared_ptr<Card> card = std::make_shared<Card>();
    std::shared_ptr<Overview> overview = std::make_shared<Overview>();

    // The same meditation goes into the configuration and into the delegate's item, so both
    // sources agree. Card and overview belong to the fixture, and a second presenter from here
    // would share them with the first.
    std::shared_ptr<MeditationOverviewRateSessionPresenter> make(
        MeditationKind kind = MeditationKind::regular()) {
        RateSessionConfiguration configuration;
        configuration.meditation.itemLongId = "s-1";
        configuration.meditation.title = "Morning Clarity";
        configuration.meditation.kind = kind;
        configuration.cardTitle = "Morning Clarity";
        // Designated initializers have to follow the order in which Dependencies declares its
        // members.
        MeditationOverviewRateSessionPresenter::Dependencies dependencies{
            .settings = settings,
            .makeRatingSheet =
                [this](std::weak_ptr<IRatePresenterDelegate>, RateSessionModel model,
                       std::vector<RateSessionTag> tags) {
                    // The delegate argument is dropped and a plain controller returned, so no real
                    // sheet ever answers. Tests play its part by calling didSendRating or
                    // setTempRateModel themselves.
                    sheets.push_back(std::move(model));
                    offered.push_back(std::move(tags));
                    return ui::UIViewController::make();
                },
            .present =
                [this](std::shared_ptr<ui::UIViewController>, std::function<void()> done) {
                    // Held instead of run, so a test decides when the sheet counts as shown and
                    // can change the card before that.
                    shown.push_back(std::move(done));
                    return true;
                },
            .track =
                [this](std::string_view name, const std::map<std::string, std::string>& properties) {
                    events.emplace_back(std::string(name), properties);
                },
            .markRated = [this](const std::optional<std::string>& id) { marked.push_back(id); },
            .haptic = [this] { ++haptics; }};
        auto presenter =
            std::make_shared<MeditationOverviewRateSessionPresenter>(configuration, dependencies);
        presenter->view = card;
        overview->item = configuration.meditation;
        presenter->delegate = overview;
        return presenter;
    }
};

TEST_F(RateSessionTest, TheSheetStartsFromTheButtonOrTheStarsAndTheCardGoesBackToItsRating) {
    auto presenter = make();
    presenter->rate(0, true);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets.back().rating, 0);
    // Nothing was sent or kept after the first sheet, so the second one takes its stars from the
    // touch: 4, not 0.
    presenter->rate(4, false);
    EXPECT_EQ(sheets.back().rating, 4);
    // Puts the touched value on the card by hand, so the 0 checked after the completion can only
    // come from the presenter resetting it.
    card->stars = 4;
    shown.back()();
    EXPECT_EQ(card->stars, 0) << "the card does not keep the touched value";
    // Stops the test here when nothing was reported, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().first, "rating_shown");
    EXPECT_EQ(events.back().second.at("from"), "conclusion");
}

TEST_F(RateSessionTest, AnUnsentRatingIsOfferedAgainWithTheNewStars) {
    auto presenter = make();
    presenter->rate(0, true);
    // Plays the sheet closing with an unsent draft of 3 stars. Reopening with 5 replaces only the
    // stars, while the comment and the tag come back from the draft.
    presenter->setTempRateModel({3, "calm voice", {RateSessionTag::voiceFlow}});
    presenter->rate(5, false);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets.back(), (RateSessionModel{5, "calm voice", {RateSessionTag::voiceFlow}}));
}

// offeredTags depends on the kind alone and is called without a presenter. The lists are compared
// as vectors, so the order of the three tags counts as well as their presence.
TEST_F(RateSessionTest, OnlySpokenSessionsOfferTheSessionTags) {
    const std::vector<RateSessionTag> spoken{RateSessionTag::mentorVoice, RateSessionTag::voiceFlow,
                                             RateSessionTag::sessionContent};
    const std::vector<std::pair<MeditationKind, bool>> cases{{MeditationKind::regular(), true},
                                                             {MeditationKind::sleepStory(), true},
                                                             {MeditationKind::tutorial(), true},
                                                             {MeditationKind::music(), false},
                                                             {MeditationKind::soundscape(), false},
                                                             {MeditationKind::breathing(), false},
                                                             {MeditationKind::soundscapeMeditation(), false},
                                                             {MeditationKind::timed(600), false},
                                                             {MeditationKind::open(600), false}};
    for (const auto& [kind, tagged] : cases) {
        // Names the kind in a failure message, since all nine cases share one check.
        SCOPED_TRACE(std::string(kind.rawValue()));
        EXPECT_EQ(MeditationOverviewRateSessionPresenter::offeredTags(kind),
                  tagged ? spoken : std::vector<RateSessionTag>{});
    }
}

TEST_F(RateSessionTest, ASentRatingIsRecordedOnceAndLocksTheCard) {
    auto presenter = make();
    // Taken first so that the check is for growth and does not depend on what the settings already
    // hold.
    const auto before = settings->allMeditationRatings().size();
    // Called directly, without opening a sheet. This one call has to reach the event, the
    // settings, the rated mark, the overview and the card, each checked below.
    presenter->didSendRating(4, "lovely", {RateSessionTag::voiceFlow});
    ASSERT_EQ(events.size(), 1u);
    const auto& sent = events.front().second;
    EXPECT_EQ(events.front().first, "rating_send");
    EXPECT_EQ(sent.at("rating"), "4");
    // voiceFlow is reported as tag_manner, not as tag_voice. Tags that were not chosen go out as
    // "false" and are not left out.
    EXPECT_EQ(sent.at("tag_voice"), "false");
    EXPECT_EQ(sent.at("tag_manner"), "true");
    EXPECT_EQ(sent.at("tag_content"), "false");
    EXPECT_EQ(sent.at("comment"), "lovely");
    EXPECT_EQ(sent.at("meditation_number"), "-1") << "a session without a set";
    EXPECT_EQ(sent.at("audio_length"), "0");
    // These two keys are missing from the map altogether, while the number and the length above
    // are sent with the fallbacks -1 and 0.
    EXPECT_FALSE(sent.contains("set_title"));
    EXPECT_FALSE(sent.contains("dictor_id"));
    EXPECT_GT(settings->allMeditationRatings().size(), before);
    EXPECT_EQ(settings->allMeditationRatings().back(), 4);
    // Comparing the whole vector checks both the id and that it was marked just once.
    EXPECT_EQ(marked, (std::vector<std::optional<std::string>>{"s-1"}));
    ASSERT_TRUE(overview->model);
    EXPECT_EQ(overview->model->rating, 4);
    EXPECT_TRUE(card->locked);
    EXPECT_EQ(card->stars, 4);
    EXPECT_EQ(card->hides, 1);
    EXPECT_EQ(overview->rowReloads, 1);

    // Locked: no haptic, no sheet, and a second send records nothing.
    presenter->touchedStars();
    presenter->rate(3, false);
    presenter->didSendRating(2, "", {});
    EXPECT_EQ(haptics, 0);
    // No sheet was opened before the lock either, so an entry here could only come from the
    // rate(3, false) call above.
    EXPECT_TRUE(sheets.empty());
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(marked.size(), 1u);
}

// A tag is passed in on purpose: at 5 stars it is ignored, and all three keys are still present
// but empty. At 4 stars the same keys carry "true" or "false". at() throws on a missing key, so
// leaving one out would fail too.
TEST_F(RateSessionTest, FiveStarsSendNoTagAnswers) {
    auto presenter = make();
    presenter->didSendRating(5, "", {RateSessionTag::mentorVoice});
    ASSERT_EQ(events.size(), 1u);
    for (const char* key : {"tag_voice", "tag_manner", "tag_content"})
        EXPECT_EQ(events.front().second.at(key), "");
}

// insertTag answers whether the tag was new, and a repeat leaves the size at 1. removeTag returns
// the tag it took out, or nullopt when there was none, in which case the other tags stay.
TEST(RateSessionModel, TagsAreASetAndRemovingAnAbsentOneSaysSo) {
    RateSessionModel model;
    EXPECT_TRUE(model.insertTag(RateSessionTag::work));
    EXPECT_FALSE(model.insertTag(RateSessionTag::work));
    EXPECT_EQ(model.tags.size(), 1u);
    EXPECT_EQ(model.removeTag(RateSessionTag::food), std::nullopt);
    EXPECT_EQ(model.removeTag(RateSessionTag::work), RateSessionTag::work);
    EXPECT_TRUE(model.tags.empty());
}

}  // namespace
}  // namespace zova
