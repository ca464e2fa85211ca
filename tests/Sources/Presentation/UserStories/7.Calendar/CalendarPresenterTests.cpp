// What the calendar screen shows through a sequence of loads: the loading state only before the
// first entries, a failure that keeps what was shown, and the empty state only for a real empty
// result.
#include <gtest/gtest.h>

#include "Presentation/UserStories/7.Calendar/Presenter/CalendarPresenter.hpp"

namespace {

using namespace zova;
using State = ICalendarView::ListState;
using Result = CalendarDataSourceFactory::Result;

// Records each call in order, so a test can compare the whole sequence of states; a state shown
// twice in a row would appear as an extra element, which checking the last one would miss.
struct RecordingView : ICalendarView {
    std::vector<State> states;
    int reloads = 0;
    void reloadList() override { ++reloads; }
    void showListState(State state) override { states.push_back(state); }
};

Result oneEntry() {
    Result result;
    CalendarDataSourceFactory::CalendarHistoryModel entry;
    entry.title = "Breathe";
    // One group holding one entry, with one section pushed to match, so the two lists keep the
    // same length.
    result.history.push_back({entry});
    result.sections.push_back({});
    return result;
}

// The answers are used from the front, one per load, and fromCache gains one flag per load in the
// same order. A case must supply as many answers as it makes loads, because front() on an empty
// vector is undefined.
struct Scripted {
    std::vector<std::expected<Result, foundation::Error>> answers;
    std::vector<bool> fromCache;
};

std::shared_ptr<CalendarPresenter> presenterFor(const std::shared_ptr<Scripted>& script) {
    return CalendarPresenter::make({
        .load =
            [script](const foundation::Calendar&, bool fromCache,
                     CalendarDataSourceFactory::Completion done) {
                script->fromCache.push_back(fromCache);
                // The answer leaves the script before done runs, so a load started from inside the
                // completion would find the next answer in front. done runs before load returns,
                // which is why the tests never wait.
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
    struct Case {
        const char* name;
        std::vector<std::expected<Result, foundation::Error>> answers;
        std::vector<State> states;
        std::size_t entriesKept;
        int reloads;
    };
    // In "reload fails after entries" the second load adds only State::failed: no second loading
    // state, and reloads stays at 1. After a failed first load nothing is shown yet, so loading
    // appears again. An empty result still reloads the list once, a failure does not.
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
        // viewDidLoad has used the first answer, so counting starts at 1; a case with one answer
        // skips the loop.
        for (std::size_t again = 1; again < test.answers.size(); ++again) {
            // The argument is true once entries are held and false after a failed first load.
            presenter->loadCalendar(!presenter->calendarDataSource().empty());
        }
        EXPECT_EQ(view->states, test.states);
        EXPECT_EQ(presenter->historyItems().size(), test.entriesKept);
        EXPECT_EQ(view->reloads, test.reloads);
        EXPECT_FALSE(script->fromCache.front()) << "the first load asks the back end";
    }
}

TEST(CalendarPresenter, AnswerAfterTheScreenIsGoneIsDropped) {
    CalendarDataSourceFactory::Completion pending;
    auto presenter = CalendarPresenter::make({
        .load = [&pending](const foundation::Calendar&, bool,
                           CalendarDataSourceFactory::Completion done) { pending = std::move(done); },
        .calendar = foundation::Calendar(),
        .debugLog = {},
    });
    presenter->viewDidLoad();
    // The completion is still waiting in pending, so the answer arrives after the test has given
    // up its reference to the presenter.
    presenter.reset();
    pending(oneEntry());  // nothing left to update; must not crash
    SUCCEED();
}

}  // namespace
