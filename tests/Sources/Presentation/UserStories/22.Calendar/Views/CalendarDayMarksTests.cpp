// How a day of the month calendar and a row of the history draw their marks: the band of a run
// of listened days, its fades at week-row and month ends, the ring, the timeline, and the habit
// mark for users with a habit goal.
#include <gtest/gtest.h>

#include "Presentation/UserStories/22.Calendar/Views/CalendarDateView.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarHabitIndicator.hpp"
#include "Presentation/UserStories/22.Calendar/Views/HistoryDateView.hpp"

namespace zova {
namespace {

using Model = CalendarDataSourceFactory::CalendarHistoryModel;
using Position = Model::RangleSelectionState;
using Edge = CalendarDateView::BandEdge;
using Stop = CalendarDateView::Fill::Stop;
using ui::CACornerMask;

// Every flag defaults to false, so a case names only the edges it is about.
struct Flags {
    bool firstWeekday = false;
    bool lastWeekday = false;
    bool firstOfMonth = false;
    bool lastOfMonth = false;
};

// Sets only what the band and fill depend on in these tables; the rest of the model keeps its
// defaults.
Model day(Position position, Flags flags = {}) {
    Model model;
    model.datePosition = position;
    model.firstWeekday = flags.firstWeekday;
    model.lastWeekday = flags.lastWeekday;
    model.firstDayOfTheMonth = flags.firstOfMonth;
    model.lastDayOfTheMonth = flags.lastOfMonth;
    return model;
}

// Layer corners are named by axis: minX is the left side and maxX the right, each with a top and a
// bottom corner.
constexpr auto kLeftCorners = CACornerMask::layerMinXMinYCorner | CACornerMask::layerMinXMaxYCorner;
constexpr auto kRightCorners = CACornerMask::layerMaxXMinYCorner | CACornerMask::layerMaxXMaxYCorner;
constexpr ui::CGFloat kExt = CalendarDateView::rangeExtension;

// Checks the band's geometry alone; the colours that fade it out are covered by the next test.
TEST(CalendarDateView, BandReachesIntoTheNeighbouringDaysOfItsRun) {
    struct Case {
        const char* name;
        Model model;
        // The values read left edge, right edge, left extension, right extension, rounded corners.
        // An edge at the circle is an end of the run: it is rounded and gets no extension. An edge
        // at the view continues the run, and extends by kExt where a row or month boundary falls
        // on that side. So a middle day that is both first weekday and last of its month gets kExt
        // twice, while a one-day run with both weekday flags set still gets 0 and 0.
        CalendarDateView::Band band;
    };
    const std::vector<Case> cases{
        {"run starts", day(Position::left), {Edge::circle, Edge::view, 0, 0, kLeftCorners}},
        {"run starts at a row's end",
         day(Position::left, {.lastWeekday = true}),
         {Edge::circle, Edge::view, 0, kExt, kLeftCorners}},
        {"inside a run", day(Position::middle), {Edge::view, Edge::view, 0, 0, CACornerMask::none}},
        {"row's end inside a run",
         day(Position::middle, {.lastWeekday = true}),
         {Edge::view, Edge::view, 0, kExt, CACornerMask::none}},
        {"row's start inside a run",
         day(Position::middle, {.firstWeekday = true}),
         {Edge::view, Edge::view, kExt, 0, CACornerMask::none}},
        {"starts a row and ends the month",
         day(Position::middle, {.firstWeekday = true, .lastOfMonth = true}),
         {Edge::view, Edge::view, kExt, kExt, CACornerMask::none}},
        {"ends a row, starts the month",
         day(Position::middle, {.lastWeekday = true, .firstOfMonth = true}),
         {Edge::view, Edge::view, kExt, kExt, CACornerMask::none}},
        {"run ends on a month's first day",
         day(Position::right, {.firstOfMonth = true}),
         {Edge::view, Edge::circle, kExt, 0, kRightCorners}},
        {"a one-day run",
         day(Position::full, {.firstWeekday = true, .lastWeekday = true}),
         {Edge::circle, Edge::circle, 0, 0, CACornerMask::all}},
        {"no listening", day(Position::none), {Edge::view, Edge::view, 0, 0, CACornerMask::none}},
    };
    // The trace prints the case's name with a failure, since the comparison line is the same for
    // every row.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(CalendarDateView::band(test.model), test.band);
    }
}

TEST(CalendarDateView, BandFadesWhereTheRowOrMonthCutsTheRun) {
    struct Case {
        const char* name;
        Model model;
        // A fill is a list of gradient positions, the stop at each position, and whether the ring
        // is drawn. Only a day without listening goes without the ring.
        CalendarDateView::Fill fill;
    };
    // Colour at both ends makes a gradient with no visible change, so solid days and fading days
    // are described in the same way.
    const CalendarDateView::Fill solid{{0, 1}, {Stop::colour, Stop::colour}, true};
    // Positions are fractions of the band's width, and the first stop's colour also fills
    // everything before it. On a band 52 points wide the colour holds for about 31 points and then
    // fades to clear at the right edge.
    const CalendarDateView::Fill fadeOut{{0.6, 1}, {Stop::colour, Stop::clear}, true};
    // The mirror image of fadeOut: clear at the left edge, full colour from 40 percent of the
    // width onwards.
    const CalendarDateView::Fill fadeIn{{0, 0.4}, {Stop::clear, Stop::colour}, true};
    // A day cut on both sides needs four stops: on 52 points it fades in over the first 17, stays
    // solid to about 35 and fades out again. An empty stop list means that no band is painted,
    // which a one-day run and a day without listening share; they differ only in the ring.
    const std::vector<Case> cases{
        {"run starts", day(Position::left), solid},
        {"run starts at a row's end", day(Position::left, {.lastWeekday = true}), fadeOut},
        // A month that ends mid-row keeps a solid band that stops at the cell's edge.
        {"run starts on a month's last day", day(Position::left, {.lastOfMonth = true}), solid},
        {"inside a run", day(Position::middle), solid},
        {"month's end inside a run", day(Position::middle, {.lastOfMonth = true}), fadeOut},
        {"row's start inside a run", day(Position::middle, {.firstWeekday = true}), fadeIn},
        {"both ends",
         day(Position::middle, {.firstWeekday = true, .lastOfMonth = true}),
         {{0, 0.33, 0.67, 1}, {Stop::clear, Stop::colour, Stop::colour, Stop::clear}, true}},
        {"run ends at a row's start", day(Position::right, {.firstWeekday = true}), fadeIn},
        {"run ends", day(Position::right), solid},
        {"a one-day run: only the ring", day(Position::full), {{0, 1}, {}, true}},
        {"no listening: no ring", day(Position::none), {{0, 1}, {}, false}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(CalendarDateView::fill(test.model), test.fill);
    }
}

// Takes one view through configure, reuse and a second configure, because a recycled cell must not
// carry marks from its former day to the next.
TEST(CalendarDateView, ShowsTheMoodOrTheNumberAndClearsItsMarksOnReuse) {
    auto view = CalendarDateView::make({{0, 0}, {52, 42}});
    auto model = day(Position::full);
    model.dateNumberText = "7";
    model.moodEmoji = "🙂";
    // The tags live in the raw mood model, so it has to exist before a habit tag can be set.
    model.rawMoodModel = MoodTrackerModel{};
    model.rawMoodModel->tags = {RateSessionTag::smoking};
    // The goal belongs to the view and not to the day's model, so it is given separately, before
    // configure.
    view->personalGoal = "smoking";
    view->configure(model);
    // The model has both a number and an emoji; the emoji takes the number's place.
    EXPECT_TRUE(view->dateLabel()->isHidden());
    EXPECT_EQ(view->moodEmojiLabel()->text(), "🙂");
    EXPECT_EQ(view->moodBackgroundView()->layer()->borderWidth(), CalendarDateView::ringWidth);
    EXPECT_TRUE(view->habitIndicatorView()->image().has_value());
    // Frames are settled by layout and not by configure, so the width is read only after this
    // pass.
    view->layoutIfNeeded();
    EXPECT_EQ(view->rangeView()->frame().size.width, view->circleSide())
        << "a one-day band covers the circle";

    // The band, the habit image and the ring are each checked, as each is separate state that
    // reuse has to reset.
    view->prepareForReuse();
    EXPECT_FALSE(view->currentBand().has_value());
    EXPECT_FALSE(view->habitIndicatorView()->image().has_value());
    EXPECT_EQ(view->moodBackgroundView()->layer()->borderWidth(), 0);

    // The same view now takes a day with neither mood nor listening, so the number must come back
    // and the band and ring must stay away.
    auto future = day(Position::none);
    future.dateNumberText = "9";
    future.state = Model::PresentRelativeState::future;
    view->configure(future);
    EXPECT_FALSE(view->dateLabel()->isHidden());
    EXPECT_TRUE(view->rangeView()->isHidden());
    EXPECT_EQ(view->moodBackgroundView()->layer()->borderWidth(), 0);
}

TEST(CalendarHabitIndicator, MarksOnlyForUsersBreakingAHabit) {
    struct Case {
        std::optional<std::string> goal;
        bool hasHabitTag;
        std::optional<std::string> image;
    };
    // With a habit goal the image depends on the tag: orange when one is present, green when not.
    // With another goal, or with none, there is no image even though the tag is present.
    const std::vector<Case> cases{
        {"smoking", true, "habit_indicator_orange"},  {"smoking", false, "habit_indicator_green"},
        {"gambling", true, "habit_indicator_orange"}, {"sleepBetter", true, std::nullopt},
        {std::nullopt, true, std::nullopt},
    };
    for (const auto& test : cases) {
        // A missing goal has no text of its own, so the trace prints a substitute for it.
        SCOPED_TRACE(test.goal.value_or("no answer"));
        EXPECT_EQ(CalendarHabitIndicator::imageName(test.goal, test.hasHabitTag), test.image);
    }
    MoodTrackerModel mood;
    // The habit tag comes second, so the check has to look past the first tag. It is given no
    // goal, which is why any habit counts.
    mood.tags = {RateSessionTag::work, RateSessionTag::gambling};
    EXPECT_TRUE(CalendarHabitIndicator::hasHabitTag(mood)) << "a smoker's relapse day may name another habit";
    mood.tags = {RateSessionTag::work};
    EXPECT_FALSE(CalendarHabitIndicator::hasHabitTag(mood));
}

// Each row draws its own piece of the timeline from its own model, without looking at its
// neighbours, so the pieces must fit together when rows are stacked.
TEST(HistoryDateView, TimelineJoinsTheRowsOfARun) {
    using Mark = HistoryDateView::Mark;
    using Shape = HistoryDateView::BandShape;
    struct Case {
        const char* name;
        Position date;
        Position element;
        bool dated;
        bool last;
        // The first value follows whether the row is dated. The shape comes from the day's place
        // in its run: newer days are higher up, so the newest day rounds the top and the oldest
        // the bottom. An oldest day with several entries rounds only its lowest row; a later entry
        // keeps full height because the run goes on beneath it. Lone days and mood-only days have
        // no band.
        HistoryDateView::Timeline timeline;
    };
    const std::vector<Case> cases{
        {"oldest day of a run, its only entry",
         Position::left,
         Position::full,
         true,
         false,
         {true, Mark::active, Mark::inactive, Shape::roundedBottom}},
        {"oldest day of a run, a later entry",
         Position::left,
         Position::right,
         false,
         false,
         {false, Mark::active, Mark::active, Shape::fullHeight}},
        {"inside a run",
         Position::middle,
         Position::full,
         true,
         false,
         {true, Mark::active, Mark::active, Shape::fullHeight}},
        {"newest day of a run",
         Position::right,
         Position::right,
         true,
         false,
         {true, Mark::active, Mark::active, Shape::roundedTop}},
        {"a lone listened day",
         Position::full,
         Position::full,
         true,
         false,
         {true, Mark::active, Mark::inactive, Shape::hidden}},
        {"a mood-only day",
         Position::none,
         Position::none,
         true,
         false,
         {true, Mark::inactive, Mark::inactive, Shape::hidden}},
        {"the list's last row",
         Position::right,
         Position::full,
         false,
         true,
         {false, Mark::active, Mark::clear, Shape::roundedTop}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Model model;
        model.datePosition = test.date;
        model.elementPosition = test.element;
        // Only the presence of the date text matters here: an undated row leaves it unset.
        if (test.dated) model.dateFullString = "TODAY";
        // Being last in the list turns the second mark clear, while the band's shape still follows
        // the day's position.
        model.lastElement = test.last;
        EXPECT_EQ(HistoryDateView::timeline(model), test.timeline);
    }
}

}  // namespace
}  // namespace zova
