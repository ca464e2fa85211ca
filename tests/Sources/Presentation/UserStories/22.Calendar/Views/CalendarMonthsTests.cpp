// The month calendar's grid and pages: which days each month shows in which column, across a
// daylight-saving change and for either first weekday, the day a cell shows, and the titles
// and taps it hands to its delegate.
#include <gtest/gtest.h>

#include "Presentation/UserStories/22.Calendar/Views/CalendarMonthGrid.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarView.hpp"
#include "Presentation/UserStories/22.Calendar/Views/HistoryDateView.hpp"
#include "foundation/TimeZone.hpp"

namespace zova {
namespace {

using foundation::Date;
using Model = CalendarDataSourceFactory::CalendarHistoryModel;

// Weekdays are numbered from 1 for Sunday, so 2 makes a Monday-first calendar.
foundation::Calendar berlin(int firstWeekday) {
    foundation::Calendar calendar;
    calendar.setTimeZone(*foundation::TimeZone::withIdentifier("Europe/Berlin"));
    calendar.setLocale(foundation::Locale("en_GB"));
    calendar.setFirstWeekday(firstWeekday);
    return calendar;
}

// Builds a date from local calendar parts, at midnight unless an hour is given. The result is
// dereferenced unchecked, so pass only parts that form a real date.
Date at(const foundation::Calendar& calendar, int year, int month, int day, int hour = 0) {
    foundation::DateComponents components;
    components.year = year;
    components.month = month;
    components.day = day;
    components.hour = hour;
    return *calendar.date(components);
}

TEST(CalendarMonthGrid, DaysStartOnTheCalendarsFirstWeekdayAcrossADaylightSavingChange) {
    for (const int first : {1, 2}) {
        SCOPED_TRACE(first == 1 ? "Sunday first" : "Monday first");
        const auto calendar = berlin(first);
        // March 2026 starts on a Sunday; clocks go forward on the 29th.
        const auto march = at(calendar, 2026, 3, 1);
        // The leading days are the cells before the 1st. A month starting on a Sunday has none
        // when weeks begin on Sunday and six when they begin on Monday.
        EXPECT_EQ(CalendarMonthGrid::leadingDays(calendar, march), first == 1 ? 0 : 6);
        const int leading = CalendarMonthGrid::leadingDays(calendar, march);
        for (int dayOfMonth = 1; dayOfMonth <= 31; ++dayOfMonth) {
            // Cells count from 0, so with Monday first the 10th is cell 6 + 10 - 1 = 15.
            const auto shown = CalendarMonthGrid::day(calendar, march, leading + dayOfMonth - 1);
            // The expected value is local midnight. The 29th lasts only 23 hours, so counting in
            // steps of 86400 seconds would put the 30th and 31st at one in the morning and fail
            // here.
            EXPECT_EQ(shown, at(calendar, 2026, 3, dayOfMonth)) << "day " << dayOfMonth;
            EXPECT_TRUE(CalendarMonthGrid::isInMonth(calendar, march, shown));
        }
        // The cell right after the 31st. The grid still gives it a real date, so callers need
        // isInMonth to tell it apart.
        const auto after = CalendarMonthGrid::day(calendar, march, leading + 31);
        EXPECT_EQ(after, at(calendar, 2026, 4, 1));
        EXPECT_FALSE(CalendarMonthGrid::isInMonth(calendar, march, after)) << "next month's days stay hidden";
    }
}

TEST(CalendarMonthGrid, MonthsRunFromTheFirstToTheLastDate) {
    const auto calendar = berlin(2);
    // The range begins at three in the afternoon in mid-month, yet the first entry must be
    // midnight on the 1st. November, December, January and February make four.
    const auto months =
        CalendarMonthGrid::monthStarts(calendar, at(calendar, 2025, 11, 20, 15), at(calendar, 2026, 2, 3));
    ASSERT_EQ(months.size(), 4u);
    EXPECT_EQ(months.front(), at(calendar, 2025, 11, 1));
    EXPECT_EQ(months.back(), at(calendar, 2026, 2, 1));
    // Both ends count, so a range of a single day still yields its month.
    EXPECT_EQ(
        CalendarMonthGrid::monthStarts(calendar, at(calendar, 2026, 2, 3), at(calendar, 2026, 2, 3)).size(),
        1u);
}

// Keeps the tapped days in order and answers every title request with the same text. The visible
// month is read from a member it inherits.
struct RecordingDelegate : CalendarViewDelegate {
    std::vector<Date> tapped;
    std::string monthTitle(Date, bool) override { return "month"; }
    void scrollToHistory(Date day) override { tapped.push_back(day); }
};

// An entry with an emoji stands for a mood and one without for a session; the day's start is
// derived from the precise time so that the two can't disagree.
Model entry(const foundation::Calendar& calendar, Date when, std::optional<std::string> emoji) {
    Model model;
    model.preciseDate = when;
    model.startOfTheDayDate = calendar.startOfDay(when);
    model.moodEmoji = std::move(emoji);
    // Reads the member because the parameter has already been moved from.
    model.title = model.moodEmoji ? "mood" : "session";
    return model;
}

TEST(CalendarView, ADayShowsItsLastMoodAndATapAsksForItsHistory) {
    const auto calendar = berlin(2);
    const auto today = at(calendar, 2026, 3, 20, 12);
    const auto listenedDay = at(calendar, 2026, 3, 10);
    const auto twoMoods = at(calendar, 2026, 3, 12);
    // Each entry sits in a group of its own, oldest first within the day. On the first day the
    // mood lies between two sessions, so taking simply the first or the last entry would miss it.
    CalendarDataSourceFactory::SectionData::Items items{
        {listenedDay,
         {{entry(calendar, listenedDay + 3600, std::nullopt)},
          {entry(calendar, listenedDay + 7200, "🙂")},
          {entry(calendar, listenedDay + 9000, std::nullopt)}}},
        {twoMoods, {{entry(calendar, twoMoods + 3600, "😣")}, {entry(calendar, twoMoods + 7200, "😍")}}},
    };
    auto delegate = std::make_shared<RecordingDelegate>();
    auto view = CalendarView::make({{0, 0}, {390, 326}}, {.isPad = false, .screenWidth = 390});
    // From 5 January to 20 March gives three pages, January to March, so March is section 2 in the
    // taps below.
    view->configure({.fromDate = at(calendar, 2026, 1, 5),
                     .toDate = today,
                     .anchorDate = today,
                     .calendar = calendar,
                     .calendarDataSource = items,
                     .delegate = delegate,
                     .offset = std::nullopt,
                     .personalGoal = std::nullopt});
    EXPECT_EQ(view->dayModel(listenedDay).moodEmoji, "🙂") << "the mood wins over a later session";
    EXPECT_EQ(view->dayModel(twoMoods).moodEmoji, "😍") << "the later of two moods";
    // A day without entries still gets a model with its number and its place relative to today.
    const auto blank = view->dayModel(at(calendar, 2026, 3, 25));
    EXPECT_EQ(blank.dateNumberText, "25");
    EXPECT_EQ(blank.state, Model::PresentRelativeState::future);
    // Midnight on the 20th is earlier than the noon passed in as today, so the comparison has to
    // be by day and not by instant.
    EXPECT_EQ(view->dayModel(at(calendar, 2026, 3, 20)).state, Model::PresentRelativeState::now);
    EXPECT_EQ(view->monthStarts().size(), 3u);
    EXPECT_EQ(delegate->currentMonthDate, at(calendar, 2026, 3, 1)) << "opens on today's month";
    // The header row follows the calendar's first weekday, here Monday.
    EXPECT_EQ(view->weekdayLabels().front()->text(), "M");

    // March 2026 starts on a Sunday: with Monday first, the 1st is the seventh cell.
    auto& months = *view->calendarCollectionView();
    // Six leading cells plus nine more reach the 10th.
    view->didSelectItemAt(months, foundation::IndexPath(6 + 9, 2));
    view->didSelectItemAt(months, foundation::IndexPath(0, 2));  // 23 February: not this month's
    // Two cells were selected but only one tap arrives, so the hidden day was ignored.
    ASSERT_EQ(delegate->tapped.size(), 1u);
    EXPECT_EQ(delegate->tapped.front(), at(calendar, 2026, 3, 10));
}

// Fills a row with a mood and then reuses it for a session, so anything the mood leaves behind
// would show up in the second half.
TEST(HistoryDateView, ShowsTagsAndCommentOfAMoodAndForgetsThemOnReuse) {
    auto row = HistoryDateView::make({{0, 0}, {390, 48}});
    Model mood;
    mood.title = "Calm";
    mood.moodEmoji = "🙂";
    mood.dateFullString = "TODAY";
    mood.rawMoodModel = MoodTrackerModel{};
    mood.rawMoodModel->tags = {RateSessionTag::work};
    // Nothing but spaces and a line break: the text is trimmed to empty, yet the label stays
    // because a comment was given.
    mood.rawMoodModel->comment = "  \n ";
    row->configure(mood);
    EXPECT_FALSE(row->tagListView()->isHidden());
    EXPECT_EQ(row->tagListView()->tagViews().size(), 1u);
    EXPECT_FALSE(row->commentLabel()->isHidden()) << "a comment of blanks leaves an empty, visible label";
    EXPECT_EQ(row->commentLabel()->text(), "");
    EXPECT_FALSE(row->emojiCover()->isHidden());
    EXPECT_TRUE(row->subtitleLabel()->isHidden());

    row->prepareForReuse();
    // This model has no mood, comment, emoji or date text, so every view that depended on them has
    // to be hidden again.
    Model session;
    session.title = "Morning Clarity";
    session.subtitle = "Start the day";
    // The type label is shown for a row that has a card type.
    session.cardType = "session";
    row->configure(session);
    EXPECT_TRUE(row->tagListView()->isHidden());
    EXPECT_TRUE(row->commentLabel()->isHidden());
    EXPECT_TRUE(row->emojiCover()->isHidden());
    EXPECT_TRUE(row->bigCircleView()->isHidden()) << "an undated row has no day circle";
    EXPECT_EQ(row->subtitleLabel()->text(), "Start the day");
    EXPECT_FALSE(row->typeLabel()->isHidden());
}

TEST(HistoryDateView, ALongCommentFoldsUntilTheRowIsTapped) {
    // Six hundred letters without a space, so the text is sure to need many lines at this width.
    const std::string longComment(600, 'a');
    const auto lines = HistoryDateView::commentLineCount(longComment + " " + longComment, 390, false);
    EXPECT_GT(lines, HistoryDateView::foldedCommentLines);
    EXPECT_EQ(HistoryDateView::commentLineCount("Short.", 390, false), 1);
    auto row = HistoryDateView::make({{0, 0}, {390, 48}});
    Model mood;
    mood.title = "Calm";
    mood.rawMoodModel = MoodTrackerModel{};
    mood.rawMoodModel->comment = std::string(400, 'b') + " " + std::string(400, 'c');
    row->configure(mood);
    // The folded height is kept as the baseline for the unfolded row further down.
    const auto folded = row->sizeThatFits({390, 48}).height;
    EXPECT_TRUE(row->isCommentFolded());
    // Turning off `expandable` is how the model says the row is already open; the row is then
    // reused and configured again, as a list would do it.
    mood.expandable = false;
    row->prepareForReuse();
    row->configure(mood);
    EXPECT_FALSE(row->isCommentFolded()) << "a row already unfolded shows its whole comment";
    // The comment is the same both times, so the extra height can only come from unfolding.
    EXPECT_GT(row->sizeThatFits({390, 48}).height, folded);
}

}  // namespace
}  // namespace zova
