/*
 * Drives the coordinator through complete transitions and compares what it tells its delegate, its
 * plugin and its completion callback. The fixture registers a recording plugin, whose duration
 * decides the kind of run: a finite one plays on the manual clock, an infinite one waits for the
 * caller. Tests adjust the plugin's record or the delegate after building the fixture and before
 * begin(), as building it resets both. Time moves only when a test runs the clock, so anything
 * seen without that happened within the call itself. The closing tests cover tab bars, screen
 * callbacks and the plugin registry.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "RecordingPlugin.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/Engine/HeroTransitionNotifications.hpp"
#include "Transitions/Engine/HeroViewExtension.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UITabBarController.hpp"
#include "ui/UIViewController.hpp"

using namespace zova;
using namespace std::chrono_literals;
using enginetest::RecordingPlugin;
using ViewPtr = std::shared_ptr<ui::UIView>;

namespace {

// Keeps the states in the order they arrive, so that a test can check the sequence as well as the
// last one.
struct StateLog final : HeroTransitionDelegate {
    std::vector<HeroTransitionState> states;
    std::vector<double> progresses;
    void heroTransitionDidUpdateState(HeroTransition&, HeroTransitionState state) override {
        states.push_back(state);
    }
    void heroTransitionDidUpdateProgress(HeroTransition&, double progress) override {
        progresses.push_back(progress);
    }
};

// Two screens with a matched card, run through the coordinator inside a plain container.
struct Screens {
    testsupport::ManualTime time;
    std::shared_ptr<HeroTransition> coordinator = HeroTransition::make();
    std::shared_ptr<StateLog> log = std::make_shared<StateLog>();
    ViewPtr host = ui::UIView::make({0, 0, 400, 800});
    std::shared_ptr<ui::UIViewController> from = ui::UIViewController::make();
    std::shared_ptr<ui::UIViewController> to = ui::UIViewController::make();
    ViewPtr fromCard = ui::UIView::make({20, 20, 100, 100});
    ViewPtr toCard = ui::UIView::make({0, 0, 400, 300});
    ViewPtr label = ui::UIView::make({20, 400, 200, 40});
    // Gets one entry per call of the completion callback. Comparing the whole vector therefore
    // also catches a callback that fires twice or not at all.
    std::vector<bool> outcomes;

    explicit Screens(double duration = 0.5) {
        // The record is shared by all tests, so it is emptied before the new duration goes in.
        // Anything a test puts there must be set after the fixture is built, or this line wipes
        // it.
        RecordingPlugin::record() = {};
        RecordingPlugin::record().duration = duration;
        HeroPlugin::enable<RecordingPlugin>();
        coordinator->delegate = log;
        coordinator->defaultAnimation = HeroDefaultAnimationType::none();  // the screens themselves stay put
        for (auto& [controller, child] : {std::pair{from, fromCard}, std::pair{to, toCard}}) {
            controller->view()->setFrame({0, 0, 400, 800});
            hero(*child).setID("card");
            hero(*child).setModifiers(HeroModifiers{HeroModifier::fade()});
            controller->view()->addSubview(child);
        }
        // An alpha other than 1 lets expectPutBack() tell a restored value from a default one.
        label->setAlpha(0.7);
        hero(*label).setModifiers(HeroModifiers{HeroModifier::translate(0, 50, 0)});
        // The to screen now has two views with modifiers, the card and this label, and the from
        // screen has one. The counts of claimed views and the three snapshots below follow from
        // this.
        to->view()->addSubview(label);
        host->addSubview(from->view());
    }
    // The callback captures this, so the fixture has to outlive the transition.
    void begin() {
        coordinator->transition(from, to, host, [this](bool finished) { outcomes.push_back(finished); });
    }
    // Nothing of the transition is left: the container is gone, every view is shown as before.
    void expectPutBack(const ViewPtr& shownRoot) {
        // The last subview is the frontmost one, so this checks which screen the user ends up
        // seeing.
        EXPECT_EQ(host->subviews().back(), shownRoot);
        for (const auto& view : host->subviews()) EXPECT_NE(view, coordinator->container);
        EXPECT_FLOAT_EQ(label->alpha(), 0.7f);
        EXPECT_EQ(fromCard->alpha(), 1);
        EXPECT_EQ(toCard->alpha(), 1);
        EXPECT_EQ(to->view()->alpha(), 1);
        EXPECT_EQ(fromCard->superview(), from->view());
        EXPECT_EQ(coordinator->state(), HeroTransitionState::possible);
        EXPECT_FALSE(coordinator->context());
    }
};

}  // namespace

TEST(HeroTransition, ATimedTransitionRunsThroughItsStatesAndEndsOnTheClock) {
    Screens run(0.5);
    std::vector<bool> begins;
    run.coordinator->beginCallback = [&](bool animating) { begins.push_back(animating); };
    run.begin();
    EXPECT_EQ(run.coordinator->state(), HeroTransitionState::animating);
    EXPECT_EQ(RecordingPlugin::record().claimedFrom, 1u);
    EXPECT_EQ(RecordingPlugin::record().claimedTo, 2u);
    EXPECT_EQ(run.coordinator->totalDuration, 0.5);
    EXPECT_FALSE(run.coordinator->interactive());
    EXPECT_EQ(run.fromCard->alpha(), 0) << "the real view hides behind its snapshot";
    EXPECT_EQ(run.coordinator->context()->snapshotViews().size(), 3u);
    // At 0.45 of 0.5 seconds the transition must still be running. The next 100 ms carry the clock
    // to 0.55, past the end.
    run.time.run(450ms);
    EXPECT_EQ(run.coordinator->state(), HeroTransitionState::animating);
    EXPECT_TRUE(RecordingPlugin::record().seeks.empty()) << "animators are not sought while the clock runs";
    run.time.run(100ms);
    EXPECT_EQ(run.outcomes, std::vector<bool>{true});
    EXPECT_EQ(begins, std::vector<bool>{true});
    // Compares just the opening three states and, below, the last one, so the states passed
    // through while ending are left open.
    EXPECT_EQ((std::vector<HeroTransitionState>(run.log->states.begin(), run.log->states.begin() + 3)),
              (std::vector{HeroTransitionState::notified, HeroTransitionState::starting,
                           HeroTransitionState::animating}));
    EXPECT_EQ(run.log->states.back(), HeroTransitionState::possible);
    EXPECT_EQ(RecordingPlugin::record().cleans, 1);
    run.expectPutBack(run.to->view());
}

TEST(HeroTransition, InteractiveProgressIsClampedSoughtAndRefusedWhenNotANumber) {
    Screens run(std::numeric_limits<double>::infinity());
    run.begin();
    ASSERT_EQ(run.coordinator->state(), HeroTransitionState::animating);
    EXPECT_TRUE(run.coordinator->interactive());
    EXPECT_TRUE(std::isfinite(run.coordinator->totalDuration))
        << "an interactive animator's length does not count";
    struct Case {
        double asked, expected;
    };
    // The order matters. NAN comes right after a value that left the progress at 1, so 1 here
    // means that the call changed nothing; the 0.5 after it shows that updates still work.
    for (auto [asked, expected] :
         {Case{0.25, 0.25}, Case{1.7, 1}, Case{-0.2, 0}, Case{INFINITY, 1}, Case{NAN, 1}, Case{0.5, 0.5}}) {
        run.coordinator->update(asked);
        EXPECT_EQ(run.coordinator->progress(), expected) << asked;
    }
    // One seek at the start and five for 0.25, 1.7, -0.2, INFINITY and 0.5 make six. NAN adds
    // none.
    EXPECT_EQ(RecordingPlugin::record().seeks.size(), 6u) << "the start at 0 and each accepted value seek";
    run.time.run(2s);
    EXPECT_TRUE(run.outcomes.empty()) << "nothing ends an interactive transition but its caller";
}

TEST(HeroTransition, ScrubThenFinishOrCancelPlaysToTheEndAndPutsEveryViewBack) {
    for (bool finishing : {true, false}) {
        Screens run(std::numeric_limits<double>::infinity());
        run.begin();
        run.coordinator->update(0.4);
        if (finishing)
            run.coordinator->finish();
        else
            run.coordinator->cancel();
        ASSERT_EQ(RecordingPlugin::record().resumes.size(), 1u);
        // Finishing plays the animators on from 0.4 to 1 and cancelling plays them back to 0.
        EXPECT_EQ(RecordingPlugin::record().resumes[0].second,
                  finishing ? HeroAnimator::Direction::forward : HeroAnimator::Direction::reverse);
        EXPECT_FALSE(run.coordinator->interactive()) << "the clock plays the rest";
        run.time.run(3s);
        EXPECT_EQ(run.outcomes, std::vector<bool>{finishing});
        run.expectPutBack(finishing ? run.to->view() : run.from->view());
    }
}

TEST(HeroTransition, TimedCompletionEndsAtOnceBelowAFrameAndRaisesTinyRemainders) {
    Screens run(std::numeric_limits<double>::infinity());
    run.begin();
    run.coordinator->update(0.995);
    run.coordinator->complete(0.3, true);
    // Only 0.005 of the progress is left, which counts as 0.01, so the whole length becomes 0.3 /
    // 0.01 = 30 seconds rather than 60. The time passed is 0.995 × 30 = 29.85, which keeps the
    // progress where it was.
    EXPECT_DOUBLE_EQ(run.coordinator->progressRunner().duration, 30);
    EXPECT_DOUBLE_EQ(run.coordinator->progressRunner().timePassed, 29.85);
    EXPECT_FALSE(run.coordinator->progressRunner().isReversed);
    run.coordinator->update(0);
    // With 9 ms the runner starts, and with 8 ms the transition ends inside the call, as the clock
    // is never run in this test. The limit lies between the two. The second call also shows that a
    // completion already under way can be replaced by another.
    run.coordinator->complete(0.009, false);
    EXPECT_TRUE(run.coordinator->progressRunner().isRunning());
    run.coordinator->complete(0.008, false);
    EXPECT_EQ(run.outcomes, std::vector<bool>{false});
    run.expectPutBack(run.from->view());
}

TEST(HeroTransition, ASecondTransitionWhileOneRunsIsRefused) {
    Screens run(0.5);
    run.begin();
    auto other = ui::UIViewController::make();
    bool otherCompleted = false;
    run.coordinator->transition(run.to, other, run.host, [&](bool) { otherCompleted = true; });
    // While a transition runs, the presentation hooks return null, so no animator is offered for
    // the second one.
    EXPECT_FALSE(run.coordinator->animationControllerForPresented(other, run.to, run.to));
    EXPECT_FALSE(run.coordinator->animationControllerForDismissed(other));
    EXPECT_EQ(run.coordinator->toViewController, run.to);
    run.time.run(1s);
    // The refused caller's completion is never called, not even with false. A caller cannot wait
    // for it to learn of the refusal.
    EXPECT_FALSE(otherCompleted);
    EXPECT_EQ(run.outcomes, std::vector<bool>{true});
}

TEST(HeroTransition, OutcomesAndProgressAskedForEarlyAreHonouredWhenAnimatingBegins) {
    {
        Screens run(0.5);
        // Asks for progress while the transition is still being prepared. The value is kept,
        // clamped to 1 and applied once animating begins, and it makes the run interactive
        // although the plugin's duration is finite.
        RecordingPlugin::record().duringProcess = [](HeroTransition& hero) { hero.update(1.4); };
        run.begin();
        EXPECT_EQ(run.coordinator->progress(), 1);
        EXPECT_TRUE(run.coordinator->interactive());
        // Ends within the call, without the clock being run.
        run.coordinator->finish(HeroTransition::Animation::immediate);
        EXPECT_EQ(run.outcomes, std::vector<bool>{true});
    }
    {
        Screens run(0.5);
        struct Canceller final : HeroTransitionDelegate {
            void heroTransitionDidUpdateState(HeroTransition& hero, HeroTransitionState state) override {
                // Gives the outcome at the first state, before the animators exist. It is held
                // back until they have started and then ends the transition, so begin() returns
                // with everything already put back.
                if (state == HeroTransitionState::notified) hero.complete(false);
            }
            void heroTransitionDidUpdateProgress(HeroTransition&, double) override {}
        };
        auto canceller = std::make_shared<Canceller>();
        run.coordinator->delegate = canceller;
        run.begin();
        EXPECT_EQ(run.outcomes, std::vector<bool>{false});
        EXPECT_EQ(RecordingPlugin::record().claimedTo, 2u) << "the animators still started";
        run.expectPutBack(run.from->view());
    }
}

TEST(HeroTransition, TabSwitchesGoForwardByChildOrderAndTheSelectedTabIsRefused) {
    testsupport::ManualTime time;
    auto hero = HeroTransition::make();
    auto tabs = std::make_shared<ui::UITabBarController>();
    std::vector<std::shared_ptr<ui::UIViewController>> children{
        ui::UIViewController::make(), ui::UIViewController::make(), ui::UIViewController::make()};
    tabs->setViewControllers(children);
    // The first tab is the selected one, and choosing it again gives nothing to animate.
    EXPECT_FALSE(hero->shouldSelect(*tabs, *children[0]));
    EXPECT_TRUE(hero->shouldSelect(*tabs, *children[2]));
    EXPECT_TRUE(hero->animationController(*tabs, *children[2], *children[0]));
    // Going from index 2 to index 0 counts as backwards; the opposite switch below counts as
    // presenting.
    EXPECT_FALSE(hero->isPresenting);
    EXPECT_TRUE(hero->inTabBarController);
    // The switch was only asked for and never played. It is ended and both controllers are cleared
    // by hand, so that the next request starts afresh.
    hero->animationEnded(true);
    hero->fromViewController = nullptr;
    hero->toViewController = nullptr;
    EXPECT_TRUE(hero->animationController(*tabs, *children[0], *children[2]));
    EXPECT_TRUE(hero->isPresenting);
    EXPECT_EQ(hero->transitionDuration(nullptr), 0.375);
}

TEST(HeroTransition, ScreensThatListenHearOnlyWhatTheyImplementFromSideFirst) {
    std::vector<std::string> heard;
    // Overrides a single callback. It can still be constructed, so the others have bodies in the
    // base and a screen need not implement them.
    struct EndOnly final : ui::UIViewController, HeroViewControllerDelegate {
        std::vector<std::string>* heard;
        std::string name;
        void heroDidEndTransition() override { heard->push_back(name + " ended"); }
    };
    Screens run(0.5);
    auto from = std::make_shared<EndOnly>();
    auto to = std::make_shared<EndOnly>();
    // Both screens write to one list, so the order across the two can be compared.
    from->heard = to->heard = &heard;
    from->name = "from";
    to->name = "to";
    run.coordinator->transition(from, to, run.host);
    run.time.run(1s);
    EXPECT_EQ(heard, (std::vector<std::string>{"from ended", "to ended"}));
}

TEST(HeroPlugin, TheRegistryHoldsEachTypeOnceInEnablingOrder) {
    struct Other : HeroPlugin {};
    // The registry outlives each test, so entries from earlier ones are cleared before counting.
    HeroPlugin::enabledPlugins().clear();
    HeroPlugin::enable<RecordingPlugin>();
    HeroPlugin::enable<Other>();
    // Enabling a type again adds no second entry but moves it to the end: the order goes from
    // RecordingPlugin, Other to Other, RecordingPlugin.
    HeroPlugin::enable<RecordingPlugin>();
    ASSERT_EQ(HeroPlugin::enabledPlugins().size(), 2u);
    EXPECT_EQ(HeroPlugin::enabledPlugins().back().type, std::type_index(typeid(RecordingPlugin)));
    // Entries are matched by their exact type. Naming the base class removes nothing, although
    // both plugins derive from it.
    HeroPlugin::disable<HeroPlugin>();
    EXPECT_EQ(HeroPlugin::enabledPlugins().size(), 2u);
    HeroPlugin::setEnabled<Other>(false);
    EXPECT_FALSE(HeroPlugin::isEnabled<Other>());
    EXPECT_TRUE(HeroPlugin::isEnabled<RecordingPlugin>());
}
