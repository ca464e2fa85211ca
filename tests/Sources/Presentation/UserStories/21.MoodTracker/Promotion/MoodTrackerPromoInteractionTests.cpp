// The mood-tracker offer: when it shows, what each answer does to the caller and to the
// setting that turns it off, and the banner it shows.
#include <gtest/gtest.h>

#include <optional>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "KitFixture.hpp"
#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodTrackerPromoInteraction.hpp"
#include "Presentation/UserStories/21.MoodTracker/Views/MoodTrackerView/MoodTrackerView.hpp"
#include "Presentation/UserStories/25.Banner/Controller/BannerViewController.hpp"
#include "testsupport/FreshSettings.hpp"

using namespace zova;

namespace {

using Action = MoodTrackerPromoAction;
using AnswerType = BannerModel::BannerAnswer::BannerAnswerType;

// The offer with a banner that is only recorded; `answer` plays the user's choice.
struct PromoFixture {
    kittest::KitFixture kit;
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::vector<BannerModel> banners;
    // The banner's way back to the offer, kept until a test answers it.
    BannerAnswerClosure pendingAnswer;
    // When false, the banner is refused, as if there were nowhere to show it.
    bool bannerCanShow = true;
    std::vector<Action> actions;

    // Every fixture starts from a fresh install's setting (absent).
    PromoFixture() { settings->set(std::nullopt, UserSettingsKey::moodTrackerPromoEnabled); }

    // Makes a new offer on each call over the same settings, so a second start shows what the
    // first answer left behind. The offer is released when this returns, so a later answer works
    // only through what the banner's closure keeps.
    void start() {
        MoodTrackerPromoInteraction::Dependencies dependencies;
        dependencies.settings = settings;
        dependencies.showBanner = [this](BannerModel model, BannerAnswerClosure closure) {
            // Refusing drops the model and the closure, so no answer can follow and the offer has
            // to finish by itself.
            if (!bannerCanShow) return false;
            banners.push_back(std::move(model));
            pendingAnswer = std::move(closure);
            return true;
        };
        auto promo = MoodTrackerPromoInteraction::make(std::move(dependencies));
        // Set before the start, which may finish at once when the offer is turned off or no banner
        // can show.
        promo->completion = [this](Action action) { actions.push_back(action); };
        promo->start();
        kit.settle();
    }
    void answer(const std::string& id) {
        // Taken out before the call, so an answer given twice fails the check below instead of
        // repeating the first.
        auto closure = std::exchange(pendingAnswer, nullptr);
        ASSERT_TRUE(closure);
        closure(id, {});
        kit.settle();
    }
    // Reads the raw stored value, so an absent setting stays apart from a stored one. A value that
    // is not a Bool also comes back as nothing.
    std::optional<bool> stored() const {
        auto value = settings->defaults()->object(UserSettingsKey::moodTrackerPromoEnabled);
        return value ? value->asBool() : std::nullopt;
    }
};

TEST(MoodTrackerPromoInteractionTest, ShowsTheBannerUnlessTurnedOff) {
    struct Case {
        const char* name;
        std::optional<foundation::PropertyList> stored;
        bool banner;
    };
    // Only a stored Bool false turns the offer off. A number zero or the text "false" is not read
    // as one, so the banner still shows.
    const std::vector<Case> cases{
        {"absent", std::nullopt, true},
        {"true", foundation::PropertyList(true), true},
        {"false", foundation::PropertyList(false), false},
        {"a number", foundation::PropertyList(std::int64_t(0)), true},
        {"text", foundation::PropertyList(std::string("false")), true},
    };
    for (const auto& c : cases) {
        PromoFixture fixture;
        // Replaces the absent value that the fixture starts with.
        fixture.settings->set(c.stored, UserSettingsKey::moodTrackerPromoEnabled);
        fixture.start();
        EXPECT_EQ(fixture.banners.size(), c.banner ? 1u : 0u) << c.name;
        // With the banner up the caller hears nothing until it is answered; without it the caller
        // is told to continue straight away.
        if (c.banner)
            EXPECT_TRUE(fixture.actions.empty()) << c.name;
        else
            EXPECT_EQ(fixture.actions, std::vector<Action>{Action::continue_}) << c.name;
    }
}

TEST(MoodTrackerPromoInteractionTest, EachAnswerDecidesTheCallerAndOnlyNeverTurnsTheOfferOff) {
    struct Case {
        std::string id;
        Action action;
        bool turnsOff;
    };
    // Tapping the calendar content counts as accepting, and running out of time counts as
    // skipping. Skipping and refusing look the same to the caller and differ only in what is
    // stored.
    const std::vector<Case> cases{
        {"add", Action::showMoodTracker, false}, {"calendar_content_id", Action::showMoodTracker, false},
        {"skip", Action::continue_, false},      {"timer_finished", Action::continue_, false},
        {"never", Action::continue_, true},
    };
    for (const auto& c : cases) {
        PromoFixture fixture;
        fixture.start();
        fixture.answer(c.id);
        EXPECT_EQ(fixture.actions, std::vector<Action>{c.action}) << c.id;
        // The other answers write nothing at all, not even true, so the setting stays absent.
        EXPECT_EQ(fixture.stored(), c.turnsOff ? std::optional<bool>(false) : std::nullopt) << c.id;

        // The next offer: banner again unless turned off.
        fixture.actions.clear();
        fixture.start();
        // After "never" the count stays at the 1 from the first start; otherwise the second start
        // makes it 2.
        EXPECT_EQ(fixture.banners.size(), c.turnsOff ? 1u : 2u) << c.id;
        // Once turned off, the second start has already told the caller to continue; otherwise it
        // is still waiting on its banner.
        EXPECT_EQ(fixture.actions.empty(), !c.turnsOff) << c.id;
    }
}

TEST(MoodTrackerPromoInteractionTest, AnswersOnceAndGoesOnWhenNoBannerCanShow) {
    PromoFixture once;
    once.start();
    // Copied rather than taken, so that the same closure can be called twice.
    auto closure = once.pendingAnswer;
    ASSERT_TRUE(closure);
    ASSERT_EQ(once.banners.size(), 1u);
    closure("add", {});
    // A late second answer, such as the timer running out after a tap, must not reach the caller.
    closure("skip", {});
    EXPECT_EQ(once.actions, std::vector<Action>{Action::showMoodTracker});

    PromoFixture noWindow;
    noWindow.bannerCanShow = false;
    noWindow.start();
    // A banner that cannot show must not hold up the caller, who goes on as if it had been
    // skipped.
    EXPECT_EQ(noWindow.actions, std::vector<Action>{Action::continue_});
}

TEST(MoodTrackerPromoInteractionTest, BannerOffersCheckInSkipAndNeverWithASevenSecondCountdown) {
    kittest::KitFixture kit;
    // The model is built without starting an offer, so its contents can be checked with no
    // settings or screen.
    const auto model = MoodTrackerPromoInteraction::bannerModel();
    EXPECT_EQ(model.type, MetricsBannerType::calendar);
    EXPECT_DOUBLE_EQ(model.duration, 7);
    EXPECT_FALSE(model.countdownDisabled);
    EXPECT_FALSE(model.showsSwipeIndicator);
    EXPECT_FALSE(model.forcesDarkStyle);
    const auto* content = std::get_if<BannerModel::MoodTrackerContent>(&model.content);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->title, localized("alerts_calendarPromo_title"));
    // The text states the same seven seconds as the duration, so the two have to change together.
    EXPECT_EQ(content->countdownText, localized("base_durationInSeconds", 7));
    EXPECT_EQ(content->description, localized("alerts_calendarPromo_description"));
    EXPECT_EQ(content->moodTrackerTitle, localized("moodTracker_title"));
    EXPECT_EQ(content->items.size(), 17u);
    EXPECT_EQ(content->image, ui::UIImage::named("mood_illustration_image"));
    ASSERT_EQ(model.answers.size(), 3u);
    const std::vector<std::pair<std::string, AnswerType>> answers{
        {"add", AnswerType::primary}, {"skip", AnswerType::secondary}, {"never", AnswerType::text}};
    // The order matters as well as the ids, since each answer is compared by its position.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(model.answers[i].id, answers[i].first);
        EXPECT_EQ(model.answers[i].type, answers[i].second);
        EXPECT_FALSE(model.answers[i].image);
    }
    EXPECT_EQ(model.answers[0].title, localized("base_startCheckIn"));
    EXPECT_EQ(model.answers[1].title, localized("alerts_calendarPromo_skip"));
    EXPECT_EQ(model.answers[2].title, localized("alerts_calendarPromo_never"));
}

}  // namespace

namespace {

// The banner screen itself: a tap on its mood card is the check-in answer.
TEST(MoodTrackerPromoInteractionTest, TappingTheBannersMoodCardChecksIn) {
    kittest::KitFixture kit;
    MoodTrackerPromoInteraction::Dependencies dependencies;
    dependencies.settings = std::make_shared<UserSettings>();
    std::shared_ptr<BannerViewController> shown;
    // The real banner is built and presented here, and kept in a local so that the test can search
    // its views.
    dependencies.showBanner = [&shown](BannerModel model, BannerAnswerClosure closure) {
        shown =
            BannerAssembly::build(std::move(model), std::move(closure),
                                  BannerAssembly::defaults(nullptr, nullptr, testsupport::freshSettings()));
        return BannerAssembly::present(shown);
    };
    std::vector<Action> actions;
    auto promo = MoodTrackerPromoInteraction::make(std::move(dependencies));
    promo->completion = [&actions](Action action) { actions.push_back(action); };
    promo->start();
    // Lets go of the offer while the banner is still up: the tap below must get through on what
    // the banner holds.
    promo.reset();
    // Shown, and its content faded in (taps wait for that).
    kit.time.run(std::chrono::seconds(3));
    ASSERT_TRUE(shown);
    std::shared_ptr<MoodTrackerView> card;
    // Walks the view tree depth first. It is a named std::function because a plain lambda cannot
    // call itself, and it captures itself by reference, so it must not outlive this scope.
    std::function<void(const std::shared_ptr<ui::UIView>&)> find =
        [&](const std::shared_ptr<ui::UIView>& view) {
            if (auto found = std::dynamic_pointer_cast<MoodTrackerView>(view)) card = found;
            for (const auto& subview : view->subviews()) find(subview);
        };
    find(shown->view());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->titleLabel()->text(), localized("moodTracker_title"));
    // A card without a size would give the tap below no area to hit.
    EXPECT_GT(card->bounds().width(), 0);
    EXPECT_GT(card->bounds().height(), 0);
    // The banner is an entry of its own window over the app's.
    auto entryWindow = card->window();
    ASSERT_TRUE(entryWindow);
    ui::TouchDriver fingers(entryWindow);
    const auto bounds = card->bounds();
    // The touch is given in window coordinates, so the middle of the card is converted from the
    // card's own.
    const auto point = card->convert(ui::CGPoint{bounds.midX(), bounds.midY()}, entryWindow.get());
    fingers.tap(point);
    kit.settle();
    // The tap alone gives the same result as the "add" answer, and it is reported once.
    EXPECT_EQ(actions, std::vector<Action>{Action::showMoodTracker});
}

}  // namespace
