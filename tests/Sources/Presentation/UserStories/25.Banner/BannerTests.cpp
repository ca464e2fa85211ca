// A banner's one answer on every path (a tap, the time running out, a swipe), its countdown
// text, and the card it builds for each content.
#include <gtest/gtest.h>

#include "Presentation/UserStories/25.Banner/Controller/BannerViewController.hpp"
#include "ShellTestSupport.hpp"

using namespace zova;

namespace {

using AnswerType = BannerModel::BannerAnswer::BannerAnswerType;

// The fake never fires on its own and drops its delegate, so a test plays the timer by calling
// timerDidUpdate and timerDidFinish on the presenter itself.
struct FakeTimer final : ITimerService {
    std::vector<double> starts;
    int stops = 0;
    TimerState state() const override { return {}; }
    void setDelegate(std::weak_ptr<ITimerServiceDelegate>) override {}
    void start(double duration, TimerDurationSlot, TimerStart) override { starts.push_back(duration); }
    void pause() override {}
    void resume() override {}
    void stop() override { ++stops; }
};

struct Recorder final : IBannerView {
    std::vector<std::string> countdowns;
    int configured = 0;
    int fades = 0;
    void configure(const BannerModel&) override { ++configured; }
    void updateCountdown(const std::string& text, bool) override { countdowns.push_back(text); }
    void fadeIn() override { ++fades; }
};

// The defaults give a five-second banner with a title and a countdown text. Tests that need
// another content replace the content field afterwards.
BannerModel model(std::vector<BannerModel::BannerAnswer> answers, bool countdownDisabled = false) {
    BannerModel made;
    made.content = BannerModel::TextContent{"Title", "5 s", std::nullopt};
    made.answers = std::move(answers);
    made.duration = 5;
    made.countdownDisabled = countdownDisabled;
    return made;
}

// All callbacks write to one log, so a test can compare their order as well as their number. The
// lambdas capture this, so the fixture has to stay where it was built. The presenter is declared
// last and is therefore released first, while the log and the timer still exist.
struct PresenterFixture {
    std::vector<std::string> log;
    std::shared_ptr<FakeTimer> timer = std::make_shared<FakeTimer>();
    std::shared_ptr<Recorder> view = std::make_shared<Recorder>();
    std::vector<std::function<void()>> pendingDismissals;
    std::shared_ptr<BannerPresenter> presenter;

    explicit PresenterFixture(BannerModel banner, bool longCountdown = false) {
        BannerPresenter::Dependencies dependencies;
        dependencies.logShown = [this](MetricsBannerType type) {
            log.push_back("shown " + std::string(rawValue(type)));
        };
        dependencies.logAnswer = [this](MetricsBannerType, const std::string& id) {
            log.push_back("answer " + id);
        };
        // The completion is kept instead of run. That opens a gap between asking for the dismissal
        // and its end, in which a test can check what has not happened yet.
        dependencies.dismissEntry = [this](const std::string& name, std::function<void()> done) {
            log.push_back("dismiss " + name);
            pendingDismissals.push_back(std::move(done));
        };
        dependencies.makeTimer = [this] { return timer; };
        dependencies.countdownText = [](std::int64_t seconds) { return std::to_string(seconds) + " s"; };
        dependencies.longCountdown = longCountdown;
        presenter = std::make_shared<BannerPresenter>(
            std::move(banner),
            [this](const std::string& id, const std::any&) { log.push_back("closure " + id); },
            std::move(dependencies));
        presenter->view = view;
    }
    // Plays the end of the dismissal animation. The loop walks the vector itself, so a completion
    // must not queue another dismissal while it runs.
    void endDismissals() {
        for (auto& done : pendingDismissals)
            if (done) done();
        pendingDismissals.clear();
    }
};

// One primary and one secondary answer: the swipe test relies on "later" being the secondary one.
const std::vector<BannerModel::BannerAnswer> kAnswers{
    {"open", "Open", std::nullopt, AnswerType::primary},
    {"later", "Later", std::nullopt, AnswerType::secondary}};

TEST(BannerPresenter, ATapAnswersOnceAfterTheEntryHasGone) {
    PresenterFixture fixture(model(kAnswers));
    fixture.presenter->viewDidLoad();
    fixture.presenter->viewDidAppear();
    // The second appearance is deliberate: starts must still hold a single 5 and the view must
    // have faded in once.
    fixture.presenter->viewDidAppear();
    EXPECT_EQ(fixture.timer->starts, std::vector<double>{5})
        << "the countdown starts on the first appearance";
    EXPECT_EQ(fixture.view->fades, 1);
    fixture.presenter->answer("open");
    // This answer arrives while the first dismissal is still pending and has to be ignored, so the
    // log has no "answer later".
    fixture.presenter->answer("later");
    // There is no "closure open" yet, because the caller is told only when the held completion
    // runs.
    EXPECT_EQ(fixture.log, (std::vector<std::string>{"shown calendar", "answer open", "dismiss calendar"}));
    fixture.endDismissals();
    // Without the earlier answer this would count as a swipe and report "later"; here it must add
    // nothing.
    fixture.presenter->viewDidDisappear();
    EXPECT_EQ(fixture.log.back(), "closure open") << "answering, then disappearing, calls back once";
    EXPECT_EQ(std::count(fixture.log.begin(), fixture.log.end(), "closure open"), 1);
}

TEST(BannerPresenter, ATimeOutRecordsItsAnswerBeforeTheEntryLeaves) {
    PresenterFixture fixture(model(kAnswers));
    fixture.presenter->viewDidLoad();
    fixture.presenter->viewDidAppear();
    // 6.9 becomes 6 and then "6 s", where rounding to nearest would give "7 s".
    fixture.presenter->timerDidUpdate(6.9);
    EXPECT_EQ(fixture.view->countdowns, std::vector<std::string>{"6 s"}) << "whole seconds, cut toward zero";
    // Unlike a tap, a time-out reports to the closure before it asks for the dismissal, and it
    // writes no "answer" line.
    fixture.presenter->timerDidFinish();
    // The dismissal makes the entry disappear at once: no swipe answer may follow.
    fixture.presenter->viewDidDisappear();
    // Running the held completion must not report a second time, so the log compared below still
    // has three lines.
    fixture.endDismissals();
    EXPECT_EQ(fixture.log,
              (std::vector<std::string>{"shown calendar", "closure timer_finished", "dismiss calendar"}));
    // The time-out and the disappearance together stop the timer once, not once each.
    EXPECT_EQ(fixture.timer->stops, 1);
}

TEST(BannerPresenter, ASwipeAnswersWithTheSecondaryAnswerOrNothing) {
    struct Case {
        std::vector<BannerModel::BannerAnswer> answers;
        std::vector<std::string> closures;
    };
    // A swipe takes the secondary answer, so kAnswers gives "closure later". A lone primary answer
    // is not used as a substitute, and a banner without answers reports nothing either.
    const std::vector<Case> cases{
        {kAnswers, {"closure later"}},
        {{{"open", "Open", std::nullopt, AnswerType::primary}}, {}},
        {{}, {}},
    };
    for (const auto& each : cases) {
        PresenterFixture fixture(model(each.answers, true));
        fixture.presenter->viewDidLoad();
        fixture.presenter->viewDidAppear();
        EXPECT_TRUE(fixture.timer->starts.empty()) << "no countdown when it is off";
        fixture.presenter->viewDidDisappear();
        // A repeated disappearance must not report the swipe again.
        fixture.presenter->viewDidDisappear();
        std::vector<std::string> closures;
        // Only the closure lines matter here; others, such as "shown calendar", are left out of
        // the comparison.
        for (const auto& line : fixture.log)
            if (line.starts_with("closure")) closures.push_back(line);
        EXPECT_EQ(closures, each.closures) << each.answers.size();
    }
    // Here true is the fixture's longCountdown, not the model's countdownDisabled as in the loop
    // above. The timer therefore does start, with the long duration in place of the model's 5
    // seconds.
    PresenterFixture debugging(model(kAnswers), true);
    debugging.presenter->viewDidAppear();
    EXPECT_EQ(debugging.timer->starts, std::vector<double>{BannerPresenter::longCountdownSeconds});
}

TEST(BannerScreen, TheCardShowsItsTextsAndOneButtonPerAnswer) {
    shelltest::AppFixture app;
    auto noCountdown = model(kAnswers);
    noCountdown.content = BannerModel::TextContent{"Only a title", std::nullopt, std::nullopt};
    auto withoutTitle = model({});
    withoutTitle.content = BannerModel::TextContent{"", "3 s", std::nullopt};
    // The numbers are labels, countdown present, and buttons. Title plus countdown makes 2 labels;
    // dropping the countdown leaves 1. An empty title gets no label, so the third card also has 1,
    // its countdown. Buttons follow the answers: 2, 2 and 0.
    const std::vector<std::tuple<BannerModel, std::size_t, bool, std::size_t>> cases{
        {model(kAnswers), 2, true, 2}, {noCountdown, 1, false, 2}, {withoutTitle, 1, true, 0}};
    for (const auto& [banner, labels, hasCountdown, buttons] : cases) {
        auto screen = BannerAssembly::build(banner, nullptr, {});
        app.show(screen);
        EXPECT_EQ(screen->textStackView()->arrangedSubviews().size(), labels);
        EXPECT_EQ(screen->textStackView()->viewWithTag(BannerViewController::countdownTag) != nullptr,
                  hasCountdown);
        EXPECT_EQ(screen->buttonsStackView()->arrangedSubviews().size(), buttons);
        // This also runs for the card that has no countdown label, where the update must simply
        // have nothing to change.
        screen->updateCountdown("1 s", false);
    }
}

}  // namespace
