#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/7.Calendar/Presenter/CalendarDataSourceFactory.hpp"
#include "foundation/Calendar.hpp"

namespace zova {

// What the calendar screen shows of the presenter's state.
class ICalendarView {
public:
    // Which of the list's states the screen shows below the month calendar.
    enum class ListState { loading, entries, empty, failed };
    virtual ~ICalendarView() = default;
    virtual void reloadList() = 0;
    virtual void showListState(ListState state) = 0;
};

// Loads the calendar and history and keeps what the screen shows: a failed load keeps the
// entries already shown and says it failed; only a load that found nothing shows the empty state.
class CalendarPresenter : public std::enable_shared_from_this<CalendarPresenter> {
public:
    using Load = std::function<void(const foundation::Calendar&, bool fromCache,
                                    CalendarDataSourceFactory::Completion)>;
    struct Dependencies {
        // The factory's load (`makeSections`) in the app; a stand-in in tests.
        Load load;
        foundation::Calendar calendar;
        // Sent once per load attempt: "Calendar load failed" with the error's text.
        std::function<void(const std::string&)> debugLog;
    };
    using ListState = ICalendarView::ListState;

    static std::shared_ptr<CalendarPresenter> make(Dependencies dependencies);
    explicit CalendarPresenter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::weak_ptr<ICalendarView> view;

    void viewDidLoad() { loadCalendar(false); }
    // `hadData`: the screen already shows entries, so the cached copy may answer first.
    void loadCalendar(bool hadData);

    const std::vector<CalendarDataSourceFactory::SectionData>& calendarDataSource() const {
        return sections_;
    }
    const std::vector<CalendarDataSourceFactory::FeedItem>& historyItems() const { return history_; }
    const foundation::Calendar& calendar() const { return dependencies_.calendar; }
    ListState listState() const { return state_; }

private:
    void loaded(std::expected<CalendarDataSourceFactory::Result, foundation::Error> result);

    Dependencies dependencies_;
    std::vector<CalendarDataSourceFactory::SectionData> sections_;
    std::vector<CalendarDataSourceFactory::FeedItem> history_;
    ListState state_ = ListState::loading;
};

}  // namespace zova
