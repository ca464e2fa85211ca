// The mood check-in before a session: go on at once, after the mood tracker's answer, or not.
#include <gtest/gtest.h>

#include "Presentation/UserStories/1.Onboarding/MoodCheckIn/MoodTrackerPromoHandling.hpp"
#include "ui/UIViewController.hpp"

namespace zova {
namespace {

// Keeps the completion instead of calling it, so the test decides when the tracker answers and
// with what.
struct Flow : IMoodTrackerFlow {
    std::function<void(std::optional<bool>)> completion;
    void start(std::function<void(std::optional<bool>)> done) override { completion = std::move(done); }
};

struct Fixture : ::testing::Test {
    std::shared_ptr<ui::UIViewController> screen = std::make_shared<ui::UIViewController>();
    // Weak on purpose of the check: the test does not keep the flow alive, so lock() succeeds only
    // while something else holds it.
    std::weak_ptr<Flow> made;
    int flows = 0;
    std::vector<bool> opened;
    // The presenting screen must still be alive when a flow is made.
    MoodTrackerFlowMaker maker = [this](std::weak_ptr<ui::UIViewController> presenting, MetricsFrom) {
        EXPECT_FALSE(presenting.expired());
        ++flows;
        auto flow = std::make_shared<Flow>();
        made = flow;
        return flow;
    };
    void handle(MoodTrackerPromoAction action, std::weak_ptr<ui::UIViewController> from) {
        handleMoodTrackerPromoAction(
            action, from, MetricsFrom::set, [this](bool value) { opened.push_back(value); }, maker);
    }
};

TEST_F(Fixture, ContinueOpensTheSessionAtOnceWithoutTheTracker) {
    handle(MoodTrackerPromoAction::continue_, screen);
    EXPECT_EQ(opened, std::vector<bool>{true});
    EXPECT_EQ(flows, 0);
}

TEST_F(Fixture, TheTrackerRunsAndItsAnswerOpensTheSession) {
    handle(MoodTrackerPromoAction::showMoodTracker, screen);
    ASSERT_EQ(flows, 1);
    auto flow = made.lock();
    ASSERT_NE(flow, nullptr) << "the flow is kept while it runs";
    EXPECT_TRUE(opened.empty());
    // false is an answer and is passed on as it is; only a missing answer, tested below, opens
    // nothing.
    flow->completion(false);
    EXPECT_EQ(opened, std::vector<bool>{false});
}

TEST_F(Fixture, NoAnswerOrNoScreenOpensNothing) {
    handle(MoodTrackerPromoAction::showMoodTracker, screen);
    made.lock()->completion(std::nullopt);
    EXPECT_TRUE(opened.empty());

    std::weak_ptr<ui::UIViewController> gone;
    {
        auto passing = std::make_shared<ui::UIViewController>();
        gone = passing;
    }
    // The screen died with the block above, so the maker must not be called; the one flow counted
    // comes from the first half.
    handle(MoodTrackerPromoAction::showMoodTracker, gone);
    EXPECT_EQ(flows, 1);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace zova
