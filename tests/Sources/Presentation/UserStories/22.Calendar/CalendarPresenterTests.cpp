// What the calendar screen shows through a sequence of loads: the loading state only before the
// first entries, a failure that keeps what was shown, and the empty state only for a real empty
// result.
#include <gtest/gtest.h>

#include "Presentation/UserStories/22.Calendar/Presenter/CalendarPresenter.hpp"
#include "foundation/TimeZone.hpp"

namespace {

using namespace zova;
using State = ICalendarView::ListState;
using Result = CalendarDataSourceFactory::Result;

// Keeps the states in the order they were shown, because the tests compare the whole sequence and
// not just the final state.
struct RecordingView : ICalendarView {
    std::vector<State> states;
    int reloads = 0;
    void reloadList() override { ++reloads; }
    void showListState(State state) override { states.push_back(state); }
};

// Fills both the history and the sections, as the presenter exposes the two separately.
Result oneEntry() {
    Result result;
    CalendarDataSourceFactory::CalendarHistoryModel entry;
    entry.title = "Breathe";
    result.history.push_back({entry});
    result.sections.push_back({});
    return result;
}

// Each load uses up one answer from the front, so a script needs at least as many answers as the
// test starts loads.
struct Scripted {
    std::vector<std::expected<Result, foundation::Error>> answers;
    std::vector<bool> fromCache;
};

// The script is shared between the closure and the test, which lets the test read the recorded
// flags afterwards. Answers come synchronously, so all states are recorded by the time a load call
// returns.
std::shared_ptr<CalendarPresenter> presenterFor(const std::shared_ptr<Scripted>& script) {
    return CalendarPresenter::make({
        .load =
            [script](const foundation::Calendar&, bool fromCache,
                     CalendarDataSourceFactory::Completion done) {
                script->fromCache.push_back(fromCache);
                // The answer is taken out and removed before `done` runs, so a load started from
                // within `done` would find the next one.
                auto answer = std::move(script->answers.front());
                script->answers.erase(script->answers.begin());
                done(std::move(answer));
            },
        .calendar = foundation::Calendar(),
        .debugLog = {},
    });
}

TEST(CalendarPresenter, LoadSequencesShowTheRightState) {
    foundation::Error offline;
    offline.localizedDescription = "offline";
    const auto failure = std::unexpected(offline);
    // `entriesKept` is the number of history rows after the last load, and `reloads` counts how
    // often the list was told to redraw.
    struct Case {
        const char* name;
        std::vector<std::expected<Result, foundation::Error>> answers;
        std::vector<State> states;
        std::size_t entriesKept;
        int reloads;
    };
    // An empty result still redraws the list, a failure doesn't. After entries, a failing reload
    // shows no `loading` and keeps the one row. After a failed first load there is nothing on
    // screen, so `loading` appears again before the entries.
    const std::vector<Case> cases{
        {"first load finds entries", {oneEntry()}, {State::loading, State::entries}, 1, 1},
        {"first load finds nothing", {Result{}}, {State::loading, State::empty}, 0, 1},
        {"first load fails", {failure}, {State::loading, State::failed}, 0, 0},
        {"reload fails after entries",
         {oneEntry(), failure},
         {State::loading, State::entries, State::failed},
         1,
         1},
        {"reload after a failure",
         {failure, oneEntry()},
         {State::loading, State::failed, State::loading, State::entries},
         1,
         1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto script = std::make_shared<Scripted>(Scripted{test.answers, {}});
        auto presenter = presenterFor(script);
        auto view = std::make_shared<RecordingView>();
        presenter->view = view;
        presenter->viewDidLoad();
        // Starts at 1 because `viewDidLoad` has already used the first answer. The argument is
        // true only once something has been loaded.
        for (std::size_t again = 1; again < test.answers.size(); ++again) {
            presenter->loadCalendar(!presenter->calendarDataSource().empty());
        }
        EXPECT_EQ(view->states, test.states);
        EXPECT_EQ(presenter->historyItems().size(), test.entriesKept);
        EXPECT_EQ(view->reloads, test.reloads);
        EXPECT_FALSE(script->fromCache.front()) << "the first load asks the back end";
    }
}

TEST(CalendarPresenter, AnswerAfterTheScreenIsGoneIsDropped) {
    // Declared before the presenter and captured by reference: the load only stores its completion
    // here, and the test calls it later.
    CalendarDataSourceFactory::Completion pending;
    auto presenter = CalendarPresenter::make({
        .load = [&pending](const foundation::Calendar&, bool,
                           CalendarDataSourceFactory::Completion done) { pending = std::move(done); },
        .calendar = foundation::Calendar(),
        .debugLog = {},
    });
    presenter->viewDidLoad();
    // Drops the test's only reference while the answer is still open. The completion must neither
    // need the presenter nor assume it is alive.
    presenter.reset();
    pending(oneEntry());  // nothing left to update; must not crash
    SUCCEED();
}

}  // namespace

namespace {

using namespace zova;
using Model = CalendarDataSourceFactory::CalendarHistoryModel;

// Records only scrolling, unfolding and the check-in offer. The list callbacks are left empty
// because the tests using this view check other effects.
struct ScreenLog : ICalendarView {
    std::vector<std::size_t> scrolledTo;
    std::vector<std::size_t> expanded;
    std::vector<bool> offers;
    int toTop = 0;
    void reloadList() override {}
    void showListState(ListState) override {}
    void scrollToHistoryItem(std::size_t index) override { scrolledTo.push_back(index); }
    void scrollListToTop() override { ++toTop; }
    void expandHistoryItem(std::size_t index) override { expanded.push_back(index); }
    void checkInOfferDidChange(bool isOn) override { offers.push_back(isOn); }
};

// Holds on to the callback instead of running it, so a test can look at the state between opening
// the check-in and saving a mood.
struct CheckInRouter : ICalendarRouter {
    std::vector<std::function<void()>> pending;
    void openMoodTracker(std::function<void()> moodSaved) override {
        pending.push_back(std::move(moodSaved));
    }
};

foundation::Calendar london() {
    foundation::Calendar calendar;
    calendar.setTimeZone(*foundation::TimeZone::withIdentifier("Europe/London"));
    calendar.setLocale(foundation::Locale("en_GB"));
    return calendar;
}

// With only year, month and day set, the result is midnight in London, which is the form
// `startOfTheDayDate` is given in below.
foundation::Date on(int year, int month, int day) {
    foundation::DateComponents components;
    components.year = year;
    components.month = month;
    components.day = day;
    return *london().date(components);
}

// Builds four rows, newest day first: 0 and 1 on 20 June with the comment "long", 2 and 3 on 18
// June without a comment. 19 June is left out on purpose so that a tap on an empty day can be
// tried.
Result history() {
    Result result;
    for (const auto& [day, comment] : std::vector<std::pair<foundation::Date, std::string>>{
             {on(2026, 6, 20), "long"}, {on(2026, 6, 18), ""}}) {
        Model entry;
        entry.startOfTheDayDate = day;
        entry.rawMoodModel = MoodTrackerModel{};
        entry.rawMoodModel->comment = comment;
        result.history.push_back({entry});
        // The same entry a second time, so that the first row of a day can be told from a later
        // one, and one row's state from its twin's.
        result.history.push_back({entry});
    }
    result.sections.push_back({});
    return result;
}

// Members are initialised in the order they are declared, so everything the presenter's
// dependencies use has to stand above `presenter`. The load closure also captures `this`, so a
// fixture must stay where it was created.
struct Fixture {
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<CheckInRouter> router = std::make_shared<CheckInRouter>();
    std::shared_ptr<ScreenLog> screen = std::make_shared<ScreenLog>();
    int loads = 0;
    std::vector<bool> fromCache;
    std::shared_ptr<CalendarPresenter> presenter = CalendarPresenter::make({
        .load =
            [this](const foundation::Calendar&, bool cached, CalendarDataSourceFactory::Completion done) {
                ++loads;
                fromCache.push_back(cached);
                done(history());
            },
        .calendar = london(),
        .debugLog = {},
        .locale = foundation::Locale("en_GB"),
        .userSettings = settings,
        .router = router,
        // "long" needs five lines, everything else one.
        .commentLineCount = [](const std::string& comment, double) { return comment == "long" ? 5 : 1; },
        .now = [] { return on(2026, 6, 20) + 15 * 3600; },
    });
    // The view is attached before the first load. That load has already happened when a test
    // begins: `loads` is 1 and `fromCache` holds a single false.
    Fixture() {
        presenter->view = screen;
        presenter->viewDidLoad();
    }
};

TEST(CalendarPresenter, MonthTitlesCarryTheYearOnlyForOtherYears) {
    Fixture fixture;
    // The clock stands at 15:00 on 20 June, so the result shows that the time of day is cut off.
    EXPECT_EQ(fixture.presenter->todayDate(), on(2026, 6, 20));
    // The year is measured against the fixture's 2026: February 2026 goes without it and December
    // 2025 gets it, unless the flag asks for the short form, as in the last check.
    EXPECT_EQ(fixture.presenter->monthTitle(on(2026, 2, 1), false), "Feb");
    EXPECT_EQ(fixture.presenter->monthTitle(on(2025, 12, 1), false), "Dec 2025");
    EXPECT_EQ(fixture.presenter->monthTitle(on(2025, 12, 1), true), "Dec");
}

TEST(CalendarPresenter, ATappedDayScrollsToItsFirstRowOnly) {
    Fixture fixture;
    fixture.presenter->scrollToHistory(on(2026, 6, 18));
    fixture.presenter->scrollToHistory(on(2026, 6, 19));  // nothing that day
    // 18 June has rows 2 and 3, and only 2 is reported. The day without rows adds nothing, not
    // even a scroll to a neighbouring day.
    EXPECT_EQ(fixture.screen->scrolledTo, std::vector<std::size_t>{2});
}

TEST(CalendarPresenter, OnlyAFoldedLongCommentUnfoldsAndOnlyOnce) {
    Fixture fixture;
    // An empty comment counts as one line, so there is nothing to unfold.
    fixture.presenter->didSelectHistoryItem(2, 390);  // a row without a comment
    fixture.presenter->didSelectHistoryItem(0, 390);
    fixture.presenter->didSelectHistoryItem(0, 390);  // already unfolded
    // Far past the four rows: an index out of range is ignored.
    fixture.presenter->didSelectHistoryItem(99, 390);
    EXPECT_EQ(fixture.screen->expanded, std::vector<std::size_t>{0});
    EXPECT_FALSE(fixture.presenter->historyItems()[0].calendar().expandable);
    // Row 1 has the same day and comment as row 0 but stays folded, so unfolding belongs to the
    // row and not to its content.
    EXPECT_TRUE(fixture.presenter->historyItems()[1].calendar().expandable);
}

TEST(CalendarPresenter, SwitchingTheCheckInOfferStoresItAndTellsTheScreen) {
    Fixture fixture;
    // Needs the stored setting to be on at the start. Two switches later it is on again, so the
    // test leaves the store as it found it.
    EXPECT_TRUE(fixture.presenter->isCheckInOfferOn()) << "on until the user switches it off";
    fixture.presenter->toggleCheckInOffer();
    EXPECT_FALSE(fixture.settings->moodTrackerPromoEnabled());
    fixture.presenter->toggleCheckInOffer();
    // Reads through a new settings object, which shows the value went to the store and not just
    // into the fixture's instance.
    EXPECT_TRUE(UserSettings().moodTrackerPromoEnabled()) << "the stored key holds the new value";
    EXPECT_EQ(fixture.screen->offers, (std::vector<bool>{false, true}));
}

TEST(CalendarPresenter, OnlyASavedMoodReloadsTheCalendar) {
    Fixture fixture;
    // Set to a value first, or the check at the end that it was cleared would pass without
    // anything happening.
    fixture.presenter->lastFocusedCalendarContentOffset = ui::CGPoint{780, 0};
    fixture.presenter->openMoodTracker();
    // The callback is taken from the front of this list below, which needs at least one to be
    // there.
    ASSERT_EQ(fixture.router->pending.size(), 1u);
    EXPECT_EQ(fixture.loads, 1) << "opening the check-in loads nothing";
    // Plays the part of the user saving a mood. This call alone brings the second load, the jump
    // to the top and the cleared offset.
    fixture.router->pending.front()();
    EXPECT_EQ(fixture.loads, 2);
    EXPECT_EQ(fixture.screen->toTop, 1);
    EXPECT_EQ(fixture.fromCache, (std::vector<bool>{false, true})) << "the reload may answer from the cache";
    EXPECT_FALSE(fixture.presenter->lastFocusedCalendarContentOffset) << "back to today's month";
}

}  // namespace
