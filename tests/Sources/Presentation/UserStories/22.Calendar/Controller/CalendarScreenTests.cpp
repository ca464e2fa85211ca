// The calendar screen in a window: the history shown under the month calendar, the empty
// state placed below the calendar, a tapped day's rows scrolled into view, and Escape going
// back unless a sheet is over the screen.
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/22.Calendar/Controller/CalendarViewController.hpp"
#include "ShellTestSupport.hpp"
#include "foundation/TimeZone.hpp"
#include "ui/HostInputRouter.hpp"
#include "ui/UIKeyboard.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;
using Factory = CalendarDataSourceFactory;

// Fixes the zone and locale so that day boundaries don't depend on the machine running the tests.
// The zone lookup is dereferenced unchecked, so the identifier has to be one the time zone data
// knows.
foundation::Calendar london() {
    foundation::Calendar calendar;
    calendar.setTimeZone(*foundation::TimeZone::withIdentifier("Europe/London"));
    calendar.setLocale(foundation::Locale("en_GB"));
    return calendar;
}

// `days` days of one session each, newest first, ending today.
Factory::Result history(foundation::Date today, int days) {
    Factory::Result result;
    Factory::SectionData::Items items;
    // Day 0 is today and higher numbers go back in time, so with one session a day the loop index
    // is also the row's index in the list.
    for (int day = 0; day < days; ++day) {
        Factory::CalendarHistoryModel entry;
        // Stepping back in whole 86400-second days can land an hour after midnight when a clock
        // change lies in between; startOfDay brings that back to the start of the day.
        entry.startOfTheDayDate = london().startOfDay(today - day * 86400.0);
        entry.preciseDate = entry.startOfTheDayDate + 3600;
        entry.title = "Session " + std::to_string(day);
        entry.dateFullString = "DAY " + std::to_string(day);
        // Every day is marked as a run of its own, with a single entry in it.
        entry.datePosition = entry.elementPosition = Factory::RangleSelectionState::full;
        // The two collections end up in opposite orders: for three days `history` holds 0, 1, 2
        // while `items` runs 2, 1, 0, oldest first.
        result.history.push_back({entry});
        items.insert(items.begin(), {entry.startOfTheDayDate, {{entry}}});
    }
    // The calendar section is added even for zero days, so it is section 0 in both the filled and
    // the empty case.
    result.sections.push_back(
        {.kind = Factory::SectionData::Kind::calendar, .title = {}, .description = {}, .items = items});
    // History becomes section 1 only when there is at least one day; leaving it out is what puts
    // the screen into its empty state.
    if (days > 0)
        result.sections.push_back(
            {.kind = Factory::SectionData::Kind::history, .title = {}, .description = {}, .items = items});
    return result;
}

// Puts a calendar screen with a chosen number of history days in a window. The closures below
// capture `this`, so the fixture must stay in place and outlive the presenter's use of them.
struct ScreenFixture : shelltest::AppFixture {
    foundation::Date today = london().startOfDay(foundation::Date::now());
    int days = 0;
    std::shared_ptr<CalendarPresenter> presenter;
    std::shared_ptr<CalendarViewController> screen;
    std::shared_ptr<NavigationController> navigation;

    // The order matters: the presenter exists before the screen that takes it, and the screen is
    // pushed only once the navigation controller is showing.
    explicit ScreenFixture(int historyDays) : days(historyDays) {
        // The loader calls its completion before returning, so no test has to wait for data. The
        // clock is pinned to noon of `today`, well inside the day.
        presenter = CalendarPresenter::make({
            .load = [this](const foundation::Calendar&, bool,
                           Factory::Completion done) { done(history(today, days)); },
            .calendar = london(),
            .debugLog = {},
            .locale = foundation::Locale("en_GB"),
            .userSettings = std::make_shared<UserSettings>(),
            .router = nullptr,
            .commentLineCount = {},
            .now = [this] { return today + 12 * 3600.0; },
        });
        screen = CalendarViewController::make(
            {.presenter = presenter, .isPad = false, .personalGoal = {}, .range = [this] {
                 // Forty days is longer than any month, so the range always reaches at least one
                 // earlier month, which the paging test needs. For 31 March it starts around 19
                 // February.
                 return std::pair{today - 40 * 86400.0, today};
             }});
        // A plain root controller lies beneath the screen, giving Escape something to go back to.
        navigation = NavigationController::make(std::make_shared<ui::UIViewController>());
        show(navigation);
        navigation->pushViewController(screen, false);
        // The tests read frames and offsets straight after construction, so the push and the
        // layout have to be finished here.
        settle();
        settle();
    }
};

TEST(CalendarScreen, ShowsTheHistoryUnderTheCalendarOrTheEmptyStateBelowIt) {
    ScreenFixture withHistory(12);
    const auto& list = withHistory.screen->calendarHistoryCollectionView();
    EXPECT_EQ(list->alpha(), 1) << "revealed once the first data arrived";
    EXPECT_EQ(list->numberOfItemsInSection(1), 12);
    ASSERT_TRUE(withHistory.screen->calendarView());
    EXPECT_EQ(withHistory.screen->calendarView()->frame().size.height,
              CalendarViewController::phoneCalendarHeight);
    // Both views are checked for being detached from the hierarchy, not merely hidden.
    EXPECT_FALSE(withHistory.screen->emptyStateView()->superview());
    EXPECT_FALSE(withHistory.screen->loadingView()->superview());

    ScreenFixture empty(0);
    const auto& state = empty.screen->emptyStateView();
    ASSERT_TRUE(state->superview());
    // The empty state's top edge sits exactly where the calendar's height ends, so the two neither
    // overlap nor leave a gap.
    EXPECT_EQ(state->frame().minY(), CalendarViewController::phoneCalendarHeight);
    EXPECT_EQ(empty.screen->emptyStateLabel()->text(), localized("calendar_noActivity"));
}

TEST(CalendarScreen, ATappedDayBringsItsRowsJustUnderTheTop) {
    ScreenFixture fixture(30);
    const auto& list = fixture.screen->calendarHistoryCollectionView();
    fixture.presenter->scrollToHistory(fixture.today - 20 * 86400.0);
    fixture.settle();
    // Rows are newest first with one per day, so the day 20 days ago is item 20 of the history
    // section.
    const auto row = list->layoutAttributesForItem(foundation::IndexPath(20, 1));
    ASSERT_TRUE(row);
    // Adding the list's own inset back leaves only the system's share of the adjusted inset to
    // subtract, so this measures the gap below the safe area. A row at 1400 with offset 1317,
    // adjusted inset 59 and own inset 0 gives 1400 - 1317 - 59 + 0 = 24.
    EXPECT_NEAR(row->frame().minY() - list->contentOffset().y - list->adjustedContentInset().top +
                    list->contentInset().top,
                24, 0.5);
    // Taken after the first scroll, so a jump back to the top would show up as a change too.
    const auto before = list->contentOffset();
    fixture.presenter->scrollToHistory(fixture.today + 5 * 86400.0);  // a day without history
    fixture.settle();
    EXPECT_EQ(list->contentOffset(), before);
}

TEST(CalendarScreen, TheWheelScrollsTheHistoryAndPagesTheMonthsSideways) {
    ScreenFixture fixture(60);
    ui::HostInputRouter input(fixture.app->windowScene());
    const auto& list = fixture.screen->calendarHistoryCollectionView();
    const auto& months = fixture.screen->calendarView()->calendarCollectionView();
    // Converting to a null view gives window coordinates, which is where the router is told the
    // pointer is.
    const auto overGrid = fixture.screen->calendarView()->convert(ui::CGPoint{195, 150}, nullptr);
    const auto listTop = list->contentOffset().y;
    const auto page = months->contentOffset().x;
    // A negative sideways delta lowers the offset, towards earlier months. On a page 390 points
    // wide the halfway mark is 195, so 250 is enough to turn it.
    EXPECT_TRUE(input.scroll(overGrid, {-250, 0}, true));
    fixture.settle();
    EXPECT_EQ(months->contentOffset().x, page - months->bounds().size.width)
        << "past half a page, one month back, resting on its page";
    EXPECT_EQ(list->contentOffset().y, listTop);

    EXPECT_TRUE(input.scroll(overGrid, {0, 120}, true)) << "up and down over the months moves the list";
    fixture.settle();
    EXPECT_GT(list->contentOffset().y, listTop);
}

TEST(CalendarScreen, EscapeGoesBackUnlessASheetIsOverTheScreen) {
    ScreenFixture covered(3);
    // The sheet is presented over the navigation controller and leaves its stack alone, so the
    // calendar remains the top controller and has to decline the key itself.
    covered.navigation->present(std::make_shared<ui::UIViewController>(), false);
    covered.settle();
    EXPECT_FALSE(covered.screen->pressKey(ui::UIKey::escape, ui::UIKeyModifierFlags::none));
    EXPECT_EQ(covered.navigation->topViewController(), covered.screen) << "Escape is the sheet's";

    ScreenFixture open(3);
    // Here the key goes through the keyboard instead of straight to the screen, so its delivery to
    // the screen is tested as well.
    EXPECT_TRUE(ui::UIKeyboard::sendKey(ui::UIKey::escape));
    open.settle();
    EXPECT_NE(open.navigation->topViewController(), open.screen);
}

}  // namespace
}  // namespace zova
