// The walkthroughs' pages, close rules and events, and the personalisation interlude's phases
// under the manual clock.
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Presentation/UserStories/19.Walkthrough/Controller/BreathingWalkthroughPresentation.hpp"
#include "Presentation/UserStories/19.Walkthrough/Presenter/WalkthroughPresenter.hpp"
#include "Presentation/UserStories/32.Personalisation/Presenter/PersonalisationPresenter.hpp"
#include "Services/PlayerEntry/BreathingWalkthroughFlow.hpp"
#include "ShellTestSupport.hpp"
#include "foundation/DispatchQueue.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/TouchDriver.hpp"

using namespace zova;
using namespace std::chrono_literals;

namespace {

// Keeps what the presenter tells the view so that tests can read it afterwards. Titles and scrolls
// are appended rather than overwritten, so an empty list proves that no such call was made and the
// order of calls stays visible.
struct RecordingView final : IWalkthroughView {
    CloseItem close = CloseItem::none;
    int pages = 0;
    int reloads = 0;
    std::vector<std::string> titles;
    std::vector<int> scrolls;
    int dismissals = 0;
    void showCloseItem(CloseItem item) override { close = item; }
    void showPageControl(int count) override { pages = count; }
    void reloadPages() override { ++reloads; }
    void setContinueTitle(const std::string& title, bool) override { titles.push_back(title); }
    void scrollToPage(int page, bool) override { scrolls.push_back(page); }
    // The completion runs inside the call, with no animation to wait for, so whatever the
    // presenter does after a dismissal has happened by the time close returns. An empty completion
    // is skipped, since calling an empty std::function throws.
    void dismissScreen(std::function<void()> completion) override {
        ++dismissals;
        if (completion) completion();
    }
};

// Each ending is stored as kind, isDismissed, isCompleted, in that order. Keeping a list rather
// than the last value lets a test notice a second ending.
struct RecordingDelegate final : IWalkthroughPresenterDelegate {
    std::vector<std::tuple<WalkthroughKind, bool, bool>> ends;
    void walkthroughDidFinish(WalkthroughKind kind, bool isDismissed, bool isCompleted) override {
        ends.emplace_back(kind, isDismissed, isCompleted);
    }
};

// Ties a presenter to a recording view, a recording delegate and an event log. The metrics
// callback writes through a bare this, so an instance has to stay where it was built and must not
// be copied or moved.
struct Walkthrough {
    // Filled by the presenter's callback, possibly already during the constructor. It is declared
    // before the presenter and is therefore destroyed after it.
    std::vector<std::pair<MetricsEvent, std::vector<std::pair<std::string, std::string>>>> events;
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<WalkthroughPresenter> presenter;

    // A missing goal reaches the presenter as nullopt. The goal is captured by value, so the
    // callback does not depend on the constructor's argument, which is gone once the constructor
    // returns.
    Walkthrough(WalkthroughKind kind, bool manualDismiss, std::optional<std::string> goal = std::nullopt) {
        presenter = WalkthroughPresenter::make(
            {[this](MetricsEvent event, const auto& properties) { events.emplace_back(event, properties); },
             [goal] { return goal; }},
            kind, manualDismiss);
        // View and delegate are attached before viewDidLoad, because the page count, the close
        // item and the titles set there would otherwise have no receiver.
        presenter->view = view;
        presenter->delegate = delegate;
        presenter->viewDidLoad();
    }
};

}  // namespace

// Runs the same short visit for each kind: load, move from page 0 to page 1, close. The table then
// decides which page count, close item and event names must come out.
TEST(Walkthrough, EachKindHasItsPagesCloseItemAndEvents) {
    struct Case {
        WalkthroughKind kind;
        std::size_t pages;
        IWalkthroughView::CloseItem close;
        MetricsEvent shown, closed, pageChanged;
    };
    const Case cases[] = {
        {WalkthroughKind::selling, 3, IWalkthroughView::CloseItem::none, MetricsEvent::sellingShown,
         MetricsEvent::sellingClosed, MetricsEvent::sellingPageChanged},
        {WalkthroughKind::moodTracker, 2, IWalkthroughView::CloseItem::left,
         MetricsEvent::walkthroughMoodShown, MetricsEvent::walkthroughMoodClosed,
         MetricsEvent::walkthroughMoodPageChanged},
        {WalkthroughKind::breathing, 2, IWalkthroughView::CloseItem::right,
         MetricsEvent::walkthroughBreathingShown, MetricsEvent::walkthroughBreathingClosed,
         MetricsEvent::walkthroughBreathingPageChanged},
    };
    for (const auto& test : cases) {
        Walkthrough run(test.kind, true);
        EXPECT_EQ(run.presenter->items().size(), test.pages);
        EXPECT_EQ(run.view->pages, static_cast<int>(test.pages));
        EXPECT_EQ(run.view->close, test.close);
        run.presenter->pageChanged(0, 1);
        run.presenter->close(false);
        // The visit yields exactly three events, and the assertion stops the test before the
        // indexing below could run past a shorter log.
        ASSERT_EQ(run.events.size(), 3u);
        EXPECT_EQ(run.events[0].first, test.shown);
        EXPECT_EQ(run.events[1].first, test.pageChanged);
        // Page numbers travel as zero-based strings, the page left under "from" and the page
        // reached under "to".
        EXPECT_EQ(run.events[1].second,
                  (std::vector<std::pair<std::string, std::string>>{{"from", "0"}, {"to", "1"}}));
        EXPECT_EQ(run.events[2].first, test.closed);
        // Only the mood and breathing walkthroughs say "Start" on their last page.
        EXPECT_EQ(run.view->titles.empty(), test.kind == WalkthroughKind::selling);
        // Calling back() on an empty vector is undefined, and the selling walkthrough leaves the
        // titles empty.
        if (!run.view->titles.empty()) {
            EXPECT_EQ(run.view->titles.back(), localized("base_start"));
        }
    }
}

// Three presenters cover three ways to end: continuing past the last page, closing, and an
// interactive dismissal. The delegate's two flags tell them apart.
TEST(Walkthrough, ContinueWalksThePagesAndTheLastEndsItOnce) {
    Walkthrough selling(WalkthroughKind::selling, true);
    // With three pages, continuing on page 0 scrolls to 1 and on page 1 scrolls to 2. Page 2 has
    // no successor, so the next tap ends the walkthrough instead of scrolling.
    selling.presenter->continueTapped(0);
    selling.presenter->continueTapped(1);
    EXPECT_EQ(selling.view->scrolls, (std::vector<int>{1, 2}));
    selling.presenter->continueTapped(2);
    // A repeated tap and a later close must change nothing: the single recorded ending keeps
    // isCompleted true, although close was called with false.
    selling.presenter->continueTapped(2);
    selling.presenter->close(false);
    ASSERT_EQ(selling.delegate->ends.size(), 1u) << "the first close wins";
    // This presenter was made with manualDismiss true, so it reports isDismissed false and leaves
    // the removal of the screen to its delegate.
    EXPECT_EQ(selling.delegate->ends[0], std::tuple(WalkthroughKind::selling, false, true));
    EXPECT_EQ(selling.view->dismissals, 0) << "the onboarding removes the page itself";

    // With manualDismiss false the presenter dismisses the view itself, once, and the delegate
    // then hears isDismissed true. Closing early leaves isCompleted false.
    Walkthrough breathing(WalkthroughKind::breathing, false);
    breathing.presenter->close(false);
    EXPECT_EQ(breathing.view->dismissals, 1);
    EXPECT_EQ(breathing.delegate->ends[0], std::tuple(WalkthroughKind::breathing, true, false));
    // Here manualDismiss is true, yet isDismissed is reported as true, because the interactive
    // gesture has already taken the screen away.
    Walkthrough swiped(WalkthroughKind::moodTracker, true);
    swiped.presenter->viewWasDismissedInteractively();
    EXPECT_EQ(swiped.delegate->ends[0], std::tuple(WalkthroughKind::moodTracker, true, false));
}

// Three goals have a title of their own. No goal, "notAnswered" and a string the presenter does
// not know all fall back to the general title, so an unexpected goal still gives a complete page.
TEST(Walkthrough, TheSecondSellingPageSpeaksToTheGoal) {
    const std::vector<std::pair<std::optional<std::string>, std::string_view>> cases = {
        {"sleep", "selling_result_sleep_title"}, {"selfEsteem", "selling_result_selfEsteem_title"},
        {"gambling", "selling_gambling_title"},  {std::nullopt, "selling_result_title"},
        {"notAnswered", "selling_result_title"}, {"somethingElse", "selling_result_title"},
    };
    for (const auto& [goal, title] : cases) {
        Walkthrough run(WalkthroughKind::selling, true, goal);
        EXPECT_EQ(run.presenter->items()[1].title, localized(title)) << goal.value_or("none");
    }
    // The keys are not simply built from the goal's name: "smoking" takes its subtitle from the
    // breakingHabits key, just as "gambling" above has a title key without "result". The second
    // member of the pair is the subtitle.
    EXPECT_EQ(WalkthroughPresenter::goalResultKeys("smoking").second,
              "selling_result_breakingHabits_subtitle");
}

namespace {

// Replaces the animations with delayed work on the main queue, so the manual clock decides when
// each one completes. The queued closures hold a bare this, so the view must live until they have
// run.
struct PhaseView final : IPersonalisationView {
    std::vector<std::string> captions;
    std::vector<float> phaseEnds;
    float progress = 0;
    int reloads = 0;
    int movements = 0;
    bool forbidden = false;
    void setProgressTitle(const std::string& title) override { captions.push_back(title); }
    // The value does not grow gradually; it is set in one step once delay and duration have both
    // passed, just before the completion runs.
    void animateProgress(float value, double duration, double delay,
                         std::function<void()> completion) override {
        after(duration + delay, [this, value, completion] {
            progress = value;
            completion();
        });
    }
    void reloadCards() override { ++reloads; }
    void startCardsMovement() override { ++movements; }
    // Appearance and disappearance take 3 and 1.3 seconds of manual time, and their completions
    // come back through the queue rather than inside the call.
    void animateAppearance(std::function<void()> completion) override { after(3.0, std::move(completion)); }
    void animateDisappearance(std::function<void()> completion) override {
        after(1.3, std::move(completion));
    }
    // Chains three waits: the pause, the animation, and the animation's length once more before
    // the completion. With wait 1, duration 2 and delay 0.5, the value lands at 3.5 seconds and
    // the completion runs at 6.
    void continueProgress(double wait, double duration, double delay, float value,
                          std::function<void()> completion) override {
        after(wait, [this, duration, delay, value, completion] {
            animateProgress(value, duration, delay, [this, duration, delay, value, completion] {
                // Ends are recorded here and not in animateProgress, so a bar movement requested
                // directly does not count as a phase.
                phaseEnds.push_back(value);
                after(duration + delay, completion);
            });
        });
    }
    void setCardsMovementForbidden(bool value) override { forbidden = value; }
    // The double is cast explicitly to the queue's duration type, which lets callers pass
    // fractions such as 1.3 seconds.
    static void after(double seconds, std::function<void()> work) {
        foundation::DispatchQueue::main()->asyncAfter(
            std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(seconds)),
            std::move(work));
    }
};

// A counter rather than a flag, so that finishing twice would fail the test.
struct FinishCounter final : IPersonalisationPresenterDelegate {
    int finished = 0;
    void personalisationDidFinish() override { ++finished; }
};

}  // namespace

// Repeats the whole interlude with the random draws replaced by a fixed share of each range: the
// lower end, the middle and almost the upper end. For a range from 2 to 4, a draw of 0.5 gives 3.
TEST(Personalisation, FourPhasesFillTheBarToTheirEndsAndFinishOnce) {
    for (const double draw : {0.0, 0.5, 0.999999}) {
        // Each draw gets a clock of its own, declared first so that it outlives the view and the
        // presenter whose work it runs.
        testsupport::ManualTime time;
        auto view = std::make_shared<PhaseView>();
        auto delegate = std::make_shared<FinishCounter>();
        auto presenter = PersonalisationPresenter::make(
            {std::make_shared<PersonalisationDataSourceFactory>(), {}, [draw](double low, double high) {
                 return low + (high - low) * draw;
             }});
        presenter->view = view;
        presenter->delegate = delegate;
        presenter->viewDidLoad();
        // Runs the work already due without moving time forward. The cards are in place after
        // this, which startPersonalisation depends on.
        time.run(0s);
        EXPECT_EQ(view->reloads, 1);
        ASSERT_EQ(presenter->sections().size(), 1u);
        EXPECT_EQ(presenter->sections()[0].items.size(), 12u);
        // The sections come from a second factory, so the presenter has to compare them by content
        // to see that nothing changed.
        presenter->setState(PersonalisationPresenter::State::data,
                            PersonalisationDataSourceFactory().makeSections());
        EXPECT_EQ(view->reloads, 1) << "equal cards are not shown again";
        presenter->startPersonalisation();
        // Nineteen seconds must be too short even for the smallest draws, and the further ten, 29
        // in all, must be enough for the largest.
        time.run(std::chrono::seconds(19));
        EXPECT_EQ(delegate->finished, 0) << "the four phases take at least twenty seconds";
        time.run(std::chrono::seconds(10));
        // Exact float comparison works because the view stores the values it is given without
        // computing on them. The phases fill 0.15, 0.30, 0.34 and 0.21 of the bar, which add up to
        // 1.
        EXPECT_EQ(view->phaseEnds, (std::vector<float>{0.15F, 0.45F, 0.79F, 1.0F})) << draw;
        EXPECT_EQ(view->captions,
                  (std::vector<std::string>{localized("onboarding_personalisation_analysingPhase"),
                                            localized("onboarding_personalisation_searchingPhase"),
                                            localized("onboarding_personalisation_diversifyingPhase"),
                                            localized("onboarding_personalisation_personalisationPhase")}));
        EXPECT_EQ(delegate->finished, 1);
        EXPECT_TRUE(view->forbidden);
        EXPECT_EQ(view->progress, 1.0F);
    }
}

// viewDidLoad is deliberately left out, so the state is still none when the start is requested.
// Thirty seconds is longer than the complete run in the test above, so a phase that was merely
// late would show up too.
TEST(Personalisation, NoPhaseStartsBeforeTheCardsAreBuilt) {
    testsupport::ManualTime time;
    auto view = std::make_shared<PhaseView>();
    auto presenter =
        PersonalisationPresenter::make({std::make_shared<PersonalisationDataSourceFactory>(), {}, {}});
    presenter->view = view;
    presenter->startPersonalisation();
    time.run(std::chrono::seconds(30));
    EXPECT_TRUE(view->captions.empty());
    EXPECT_EQ(presenter->state(), PersonalisationPresenter::State::none);
}

// Runs the flow twice for each way of leaving the walkthrough. Both ways mark it as shown, but on
// the first run the exercise opens only after the last page.
TEST(BreathingWalkthrough, ShownOnceAndTheExerciseOpensOnlyAfterItsEnd) {
    struct Case {
        const char* name;
        bool throughToTheEnd;
        int opened;
    };
    const Case cases[] = {{"continued to the end", true, 1}, {"closed", false, 0}};
    for (const auto& test : cases) {
        shelltest::AppFixture app;
        auto settings = std::make_shared<UserSettings>();
        // Clears the stored flag, so each case begins with an unseen walkthrough whatever was
        // stored before.
        settings->set(std::nullopt, UserSettingsKey::breathingWalkthroughShown);
        auto from = std::make_shared<ui::UIViewController>();
        app.show(from);
        // Set only by the flow's callback. It gives the test access to the screen and, once reset,
        // reveals whether the flow has presented again.
        std::shared_ptr<BreathingWalkthroughPresentation> shown;
        auto flow = std::make_shared<BreathingWalkthroughFlow>(settings, [&](std::function<void()> finished) {
            shown = BreathingWalkthroughPresentation::present(from, settings, nullptr, std::move(finished));
        });
        int opened = 0;
        flow->start([&] { ++opened; });
        app.settle();
        ASSERT_TRUE(shown) << test.name;
        EXPECT_EQ(from->presentedViewController(), shown->module().navigationController) << test.name;
        const auto& screen = shown->module().viewController;
        if (test.throughToTheEnd) {
            // There are two pages, so the first tap moves on and the second one ends. Settling in
            // between lets the page change finish before the second tap is judged.
            screen->continueTapped();
            app.settle();
            screen->continueTapped();
        } else {
            screen->closeButtonAction();
        }
        app.settle();
        EXPECT_EQ(from->presentedViewController(), nullptr) << test.name;
        EXPECT_TRUE(settings->breathingWalkthroughShown()) << test.name;
        EXPECT_EQ(opened, test.opened) << test.name;
        // Without this reset the check at the end could not tell the old presentation from a new
        // one.
        shown = nullptr;
        // No settling follows, so the callback must run inside start. The count goes from 1 to 2
        // after a completed walkthrough and from 0 to 1 after a closed one.
        flow->start([&] { ++opened; });
        EXPECT_EQ(opened, test.opened + 1) << test.name << ": seen once, the next exercise opens at once";
        EXPECT_FALSE(shown) << test.name;
    }
}

// Drives the real paging view with touches in three steps: forward to page 1, a small pull that
// must spring back, and a swipe back to page 0.
TEST(BreathingWalkthrough, ASwipeMovesOneWholePageEvenWhenFlungFar) {
    shelltest::AppFixture app;
    ui::TouchDriver touch{app.window};
    auto settings = std::make_shared<UserSettings>();
    auto from = std::make_shared<ui::UIViewController>();
    app.show(from);
    auto shown = BreathingWalkthroughPresentation::present(from, settings, nullptr, [] {});
    app.settle();
    const auto& screen = shown->module().viewController;
    const auto& pages = screen->pagesView();
    // One page is as wide as the visible area, so an offset equal to this width means page 1
    // exactly.
    const auto width = pages->bounds().size.width;
    // The touches are given in window coordinates, so the paging area is converted from its own
    // coordinate space first.
    const auto frame = pages->convert(pages->bounds(), app.window.get());
    const auto y = frame.origin.y + frame.size.height / 2;
    // A fast fling across nearly the whole screen still moves a single page.
    touch.swipe({frame.maxX() - 10, y}, {frame.minX() + 10, y});
    touch.wait(2);
    EXPECT_DOUBLE_EQ(pages->contentOffset().x, width);
    EXPECT_EQ(screen->currentPage(), 1);
    EXPECT_EQ(screen->continueButton()->titleLabel()->text(), localized("base_start"))
        << "the last page starts the exercise";
    // A short, slow drag back settles on the nearest page.
    touch.drag({frame.minX() + 100, y}, {frame.minX() + 130, y}, 1.0, 10);
    touch.wait(2);
    EXPECT_DOUBLE_EQ(pages->contentOffset().x, width);
    touch.swipe({frame.minX() + 10, y}, {frame.maxX() - 10, y});
    touch.wait(2);
    EXPECT_DOUBLE_EQ(pages->contentOffset().x, 0);
    EXPECT_EQ(screen->currentPage(), 0);
}
