// The session row: which of badge, number, play mark, heart and lock it shows for each
// availability in ordered and unordered sets, the spacing without subtitle, and the heart.
#include <gtest/gtest.h>

#include "Presentation/UserStories/10.MeditationSet/Views/MeditationListView.hpp"

namespace zova {
namespace {

using Availability = MeditationAvailability;

// Gathers the five marks in one value, so a single comparison covers the ones that must be hidden
// as well as the ones that must show.
struct Shown {
    bool badge, number, playMark, heart, lock;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// The heart counts as shown only if both its image and its button are visible, since either alone
// would be a heart that cannot be tapped or cannot be seen.
Shown shownOf(const MeditationListView& row) {
    return {!row.badgeView()->isHidden(), !row.numberLabel()->isHidden(), !row.playIconView()->isHidden(),
            !row.favoriteImageView()->isHidden() && !row.favoriteButton()->isHidden(),
            !row.lockView()->isHidden()};
}

// Ordered rows show the number and unordered rows the play mark, never both. In this table the
// heart belongs to available rows alone, and the lock to notAvailable and notAvailableFocused.
TEST(MeditationListViewTest, EachAvailabilityShowsItsMarks) {
    const struct {
        Availability status;
        bool ordered;
        Shown shown;
    } cases[] = {
        {Availability::available, true, {true, true, false, true, false}},
        {Availability::available, false, {true, false, true, true, false}},
        {Availability::notAvailableBought, true, {false, true, false, false, false}},
        {Availability::notAvailableBought, false, {true, false, true, false, false}},
        {Availability::notAvailable, true, {false, true, false, false, true}},
        {Availability::notAvailableComingSoon, false, {true, false, true, false, false}},
        {Availability::notAvailableFocused, true, {true, true, false, false, true}},
    };
    auto row = MeditationListView::make();
    for (const auto& each : cases) {
        // One row serves all cases, as a recycled list row would, so a mark left over from the
        // previous case would make the next one fail.
        row->prepareForReuse();
        row->configure(
            {.title = "Session", .number = 3, .availabilityStatus = each.status, .ordered = each.ordered});
        EXPECT_EQ(shownOf(*row), each.shown) << rawValue(each.status) << " ordered " << each.ordered;
        // The number is written even where its label is hidden.
        EXPECT_EQ(row->numberLabel()->text(), "3");
    }
}

TEST(MeditationListViewTest, ADisabledRowHidesItsBadgeAndIgnoresHighlights) {
    auto row = MeditationListView::make();
    row->configure(
        {.title = "Session", .availabilityStatus = Availability::notAvailable, .isEnabled = false});
    EXPECT_TRUE(row->badgeView()->isHidden());
    EXPECT_FALSE(row->lockView()->image().has_value()) << "a set not out yet shows no lock image";
    // The highlight is refused while the model is disabled, so the flag stays false even after an
    // explicit request.
    row->setHighlighted(true);
    EXPECT_FALSE(row->isHighlighted());
}

TEST(MeditationListViewTest, AnEmptySubtitleLaysOutLikeNoneAndTheLastRowHasNoSeparator) {
    auto row = MeditationListView::make();
    // A missing subtitle and an empty string must lead to the same inset and a gap of zero.
    for (const auto& subtitle : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        row->configure({.title = "Session", .subtitle = subtitle, .isLast = true});
        EXPECT_EQ(row->titleTopInset(), MeditationListView::verticalInsetWithoutSubtitle);
        EXPECT_EQ(row->subtitleGapConstant(), 0);
        EXPECT_TRUE(row->separatorView()->isHidden());
    }
    // The same row is configured again, which checks that the inset, the gap and the separator
    // return and do not keep the values from above.
    row->configure({.title = "Session", .subtitle = "5 min"});
    EXPECT_EQ(row->titleTopInset(), MeditationListView::verticalInset);
    EXPECT_EQ(row->subtitleGapConstant(), MeditationListView::subtitleGap);
    EXPECT_FALSE(row->separatorView()->isHidden());
}

TEST(MeditationListViewTest, TheHeartHandsTheRowAndItsModelToTheHandlerOnlyWhenThereIsOne) {
    auto row = MeditationListView::make();
    row->heartTap();  // before any model: nothing
    int taps = 0;
    // The row is captured by reference so that the handler can compare addresses and prove it
    // received this very row, not a copy.
    row->configure(
        {.title = "Session",
         .favourite = true,
         .onFavouriteTap = [&taps, &row](MeditationListView& view, const MeditationListCellModel& model) {
             ++taps;
             EXPECT_EQ(&view, row.get());
             EXPECT_TRUE(model.favourite);
         }});
    row->heartTap();
    EXPECT_EQ(taps, 1);
    // A model without a handler replaces the earlier handler too, so the next tap leaves the count
    // at 1.
    row->configure({.title = "Session"});
    row->heartTap();
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace zova
