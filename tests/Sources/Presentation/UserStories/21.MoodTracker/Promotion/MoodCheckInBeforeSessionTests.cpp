// The mood check-in before a session: which sessions are offered one, and when the session
// opens after the offer's answer.
#include <gtest/gtest.h>

#include <optional>

#include "Core/Settings/UserSettings.hpp"
#include "KitFixture.hpp"
#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodCheckInBeforeSession.hpp"
#include "Services/ContentItems/PlayerItem.hpp"

using namespace zova;

namespace {

using Content = AppDomain::Content;

// Only the id and the content are filled in; the rest keeps its defaults.
AppDomain::Card card(Content content) {
    AppDomain::Card made;
    made.documentId = "card";
    made.content = std::move(content);
    return made;
}

// An item opened from a set: only the set's card is present.
PlayerItem entryOf(Content set) {
    PlayerItem item;
    item.setCard = card(std::move(set));
    return item;
}

// An item opened on its own: the content is in the single card and there is no set.
PlayerItem single(Content content) {
    PlayerItem item;
    item.singleCard = card(std::move(content));
    return item;
}

// The offer depends on the set's card alone. Session content is offered one as a set entry but not
// as a single card, and an item with no card at all is simply refused.
TEST(MoodCheckInBeforeSessionTest, OnlyEntriesOfCourseAndSessionSetsAreOffered) {
    struct Case {
        const char* name;
        PlayerItem item;
        bool offered;
    };
    const std::vector<Case> cases{
        {"course entry", entryOf(Content::course({})), true},
        {"session set entry", entryOf(Content::session({})), true},
        {"sound set entry", entryOf(Content::soundSet({})), false},
        {"bedtime story entry", entryOf(Content::bedtimeStory({})), false},
        {"breathing entry", entryOf(Content::breathing()), false},
        {"session card", single(Content::session({})), false},
        {"bedtime story card", single(Content::bedtimeStory({})), false},
        {"breathing card", single(Content::breathing()), false},
        {"no card", PlayerItem{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(offersMoodCheckIn(c.item), c.offered) << c.name;
}

// A flow that answers as told (or not at all).
struct ScriptedFlow final : IMoodTrackerFlow {
    // Handed to the completion as it is; it has no effect when the flow is told not to answer.
    std::optional<bool> answer;
    bool answers = true;
    // Not owned: it points into the fixture, which must outlive the flow.
    int* starts;
    ScriptedFlow(std::optional<bool> a, bool gives, int* counter)
        : answer(a), answers(gives), starts(counter) {}
    // Counts the start even if no answer follows, and answers before returning, so the caller's
    // completion can run inside its own call to start.
    void start(std::function<void(std::optional<bool>)> completion) override {
        ++*starts;
        if (answers) completion(answer);
    }
};

// Puts the real offer behind a recorded banner and a scripted tracker, then counts the offers, the
// tracker starts and the sessions opened.
struct OpenFixture {
    kittest::KitFixture kit;
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    // The closure of the banner now waiting; empty once it has been answered.
    BannerAnswerClosure banner;
    int offers = 0;
    int flowStarts = 0;
    int opened = 0;

    // Clears the setting, because an earlier "never" would stop the banner from being offered.
    OpenFixture() { settings->set(std::nullopt, UserSettingsKey::moodTrackerPromoEnabled); }

    // Without a tracker the flow maker stays empty, which is how the gate learns that there is
    // none. The closures point back to this fixture, so it must outlive anything they start.
    MoodCheckInBeforeSession gate(bool withTracker, bool flowAnswers) {
        MoodCheckInBeforeSession made;
        made.makeOffer = [this] {
            MoodTrackerPromoInteraction::Dependencies dependencies;
            dependencies.settings = settings;
            dependencies.showBanner = [this](BannerModel, BannerAnswerClosure closure) {
                ++offers;
                banner = std::move(closure);
                // Tells the offer that its banner is up, so it waits for an answer instead of
                // going on.
                return true;
            };
            return MoodTrackerPromoInteraction::make(std::move(dependencies));
        };
        if (withTracker)
            made.makeFlow = [this, flowAnswers](std::weak_ptr<ui::UIViewController>, MetricsFrom) {
                return std::make_shared<ScriptedFlow>(true, flowAnswers, &flowStarts);
            };
        return made;
    }
    // Tests pass the gate as a temporary that is gone before the banner is answered, so whatever
    // waits for the answer must not depend on the gate itself.
    void open(const MoodCheckInBeforeSession& gate, const PlayerItem& item) {
        gate.open(item, kit.controller, MetricsFrom::set, [this] { ++opened; });
        kit.settle();
    }
    void answer(const std::string& id) {
        ASSERT_TRUE(banner);
        // The stored closure is emptied before it is called, so one banner is answered once and a
        // new banner put up during the call would not be lost.
        std::exchange(banner, nullptr)(id, {});
        kit.settle();
    }
};

TEST(MoodCheckInBeforeSessionTest, TheSessionOpensAfterTheAnswerOrTheCheckIn) {
    struct Case {
        const char* name;
        std::string answer;
        bool flowAnswers;
        int flowStarts;
        int opened;
    };
    // Skipping or refusing opens the session without the tracker. Accepting opens it only when the
    // tracker reports back: in the last case the tracker has started once and the session stays
    // closed.
    const std::vector<Case> cases{
        {"skip", "skip", true, 0, 1},
        {"never", "never", true, 0, 1},
        {"check in, then the tracker closes", "add", true, 1, 1},
        {"check in, the tracker never reports", "add", false, 1, 0},
    };
    for (const auto& c : cases) {
        OpenFixture fixture;
        fixture.open(fixture.gate(true, c.flowAnswers), entryOf(Content::session({})));
        EXPECT_EQ(fixture.offers, 1) << c.name;
        // The session must wait while the banner is up.
        EXPECT_EQ(fixture.opened, 0) << c.name;
        fixture.answer(c.answer);
        EXPECT_EQ(fixture.flowStarts, c.flowStarts) << c.name;
        EXPECT_EQ(fixture.opened, c.opened) << c.name;
    }
}

TEST(MoodCheckInBeforeSessionTest, OpensAtOnceWithoutAnOfferWhenNoneIsDueOrNoTrackerExists) {
    struct Case {
        const char* name;
        bool withTracker;
        PlayerItem item;
    };
    // The second case uses content that would be offered a check-in, so the missing tracker is the
    // only reason to skip the offer.
    const std::vector<Case> cases{
        {"not offered for this content", true, entryOf(Content::soundSet({}))},
        {"no mood tracker", false, entryOf(Content::session({}))},
    };
    for (const auto& c : cases) {
        OpenFixture fixture;
        fixture.open(fixture.gate(c.withTracker, true), c.item);
        EXPECT_EQ(fixture.offers, 0) << c.name;
        // Opened without any answer being given.
        EXPECT_EQ(fixture.opened, 1) << c.name;
    }
}

}  // namespace
