#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Settings/UserSettings.hpp"
#include "Presentation/UserStories/22.Calendar/Presenter/CalendarDataSourceFactory.hpp"
#include "Presentation/UserStories/22.Calendar/Presenter/CalendarViewDelegate.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/DateFormatter.hpp"

namespace zova {

// What the calendar screen shows of the presenter's state.
class ICalendarView {
public:
    // Which of the list's states the screen shows below the month calendar.
    enum class ListState { loading, entries, empty, failed };
    virtual ~ICalendarView() = default;
    virtual void reloadList() = 0;
    virtual void showListState(ListState state) = 0;
    // Scrolls the list so that history row `index` sits just under the visible top.
    virtual void scrollToHistoryItem(std::size_t /*index*/) {}
    virtual void scrollListToTop() {}
    // Lets history row `index` grow to its whole comment.
    virtual void expandHistoryItem(std::size_t /*index*/) {}
    // The mood check-in offer was switched: the menu changes and the explainer says so.
    virtual void checkInOfferDidChange(bool /*isOn*/) {}
};

// Where the calendar screen leads: the mood check-in, whose `moodSaved` runs once a mood was
// stored.
class ICalendarRouter {
public:
    virtual ~ICalendarRouter() = default;
    virtual void openMoodTracker(std::function<void()> moodSaved) = 0;
};

// Loads the calendar and history and keeps what the screen shows: a failed load keeps the
// entries already shown and says it failed; only a load that found nothing shows the empty state.
class CalendarPresenter : public CalendarViewDelegate,
                          public std::enable_shared_from_this<CalendarPresenter> {
public:
    using Load = std::function<void(const foundation::Calendar&, bool fromCache,
                                    CalendarDataSourceFactory::Completion)>;
    struct Dependencies {
        // The factory's load (`makeSections`) in the app; a stand-in in tests.
        Load load;
        foundation::Calendar calendar;
        // Sent once per load attempt: "Calendar load failed" with the error's text.
        std::function<void(const std::string&)> debugLog;
        // The app language's locale, for the month titles.
        foundation::Locale locale = foundation::Locale("en_GB");
        std::shared_ptr<UserSettings> userSettings{};
        std::shared_ptr<ICalendarRouter> router{};
        // How many lines a mood comment takes in a history row at a width.
        std::function<int(const std::string& comment, double width)> commentLineCount{};
        std::function<foundation::Date()> now = [] { return foundation::Date::now(); };
    };
    // A comment longer than this is folded until its row is tapped.
    static constexpr int foldedCommentLines = 3;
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
    // The start of today in the screen's calendar, taken once.
    foundation::Date todayDate();

    std::string monthTitle(foundation::Date date, bool alwaysShort) override;
    void scrollToHistory(foundation::Date day) override;

    void openMoodTracker();
    // A tap on history row `index` of a list `width` points wide: a folded comment unfolds.
    void didSelectHistoryItem(std::size_t index, double width);
    bool isCheckInOfferOn() const;
    void toggleCheckInOffer();

private:
    void loaded(std::expected<CalendarDataSourceFactory::Result, foundation::Error> result);

    Dependencies dependencies_;
    std::vector<CalendarDataSourceFactory::SectionData> sections_;
    std::vector<CalendarDataSourceFactory::FeedItem> history_;
    ListState state_ = ListState::loading;
    std::optional<foundation::Date> todayDate_;
    std::unique_ptr<foundation::DateFormatter> defaultMonthFormatter_;
    std::unique_ptr<foundation::DateFormatter> yearMonthFormatter_;
};

}  // namespace zova
