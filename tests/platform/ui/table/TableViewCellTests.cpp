/*
 * Checks single table cells: where each built-in style puts its labels, how image and accessory
 * narrow the text, how highlight and selection show, and which separator inset applies. Most cells
 * are made and laid out by hand at 390 by 44, without a table. The highlight test adds a window
 * and a manual clock because it watches a fade. The separator test needs a whole TableFixture,
 * since the inset can come from the table.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"

namespace {

using namespace tabletest;
using namespace std::chrono_literals;
using Style = UITableViewCell::CellStyle;

std::shared_ptr<UITableViewCell> laidOut(Style style, const std::string& title, const std::string& detail) {
    auto cell = UITableViewCell::make(style, std::nullopt);
    cell->setFrame({0, 0, 390, 44});
    cell->textLabel()->setText(title);
    // Styles without a detail label return null here, and the detail text is then dropped.
    if (auto label = cell->detailTextLabel()) label->setText(detail);
    cell->layoutIfNeeded();
    return cell;
}

TEST(TableViewCell, TheBuiltInStylesPlaceTitleAndDetail) {
    const auto plain = laidOut(Style::defaultStyle, "Title", "");
    EXPECT_EQ(plain->detailTextLabel(), nullptr) << "the default style has no detail";
    // Without image or accessory the title spans the full width between the two margins.
    EXPECT_EQ(plain->textLabel()->frame().minX(), UITableViewCell::contentMargin);
    EXPECT_EQ(plain->textLabel()->frame().maxX(), 390 - UITableViewCell::contentMargin);

    const auto value1 = laidOut(Style::value1, "Reminder", "08:00");
    EXPECT_EQ(value1->detailTextLabel()->frame().maxX(), 390 - UITableViewCell::contentMargin)
        << "value on the right";
    // The labels may touch but not overlap, however the room is shared between them.
    EXPECT_LE(value1->textLabel()->frame().maxX(), value1->detailTextLabel()->frame().minX());

    const auto value2 = laidOut(Style::value2, "Phone", "+31 20 123");
    EXPECT_LT(value2->textLabel()->frame().width(), 100) << "a narrow title column";
    EXPECT_GT(value2->detailTextLabel()->frame().minX(), value2->textLabel()->frame().maxX());

    const auto subtitle = laidOut(Style::subtitle, "Evening calm", "Ten minutes");
    EXPECT_LE(subtitle->textLabel()->frame().maxY(), subtitle->detailTextLabel()->frame().minY());
    EXPECT_EQ(subtitle->textLabel()->frame().minX(), subtitle->detailTextLabel()->frame().minX());
}

TEST(TableViewCell, AnImageAndAnAccessoryTakeRoomFromTheText) {
    auto cell = UITableViewCell::make(Style::defaultStyle, "row");
    cell->setFrame({0, 0, 390, 44});
    cell->textLabel()->setText("Sleep");
    cell->imageView()->setImage(UIImage::systemName("heart.fill"));
    cell->setAccessoryType(UITableViewCell::AccessoryType::disclosureIndicator);
    cell->layoutIfNeeded();
    ASSERT_TRUE(cell->imageView()->image());
    // The accessory takes its width from the whole content view, so everything inside it gives
    // way, not just the title.
    EXPECT_EQ(cell->contentView()->frame().width(), 390 - UITableViewCell::accessoryWidth);
    EXPECT_GT(cell->textLabel()->frame().minX(), cell->imageView()->frame().maxX());
    EXPECT_EQ(cell->reuseIdentifier(), std::optional<std::string>("row"));
}

TEST(TableViewCell, HighlightShowsTheSelectedBackgroundUnlessTheStyleIsNone) {
    testsupport::ManualTime time;
    auto window = UIWindow::make({0, 0, 390, 844});
    auto cell = UITableViewCell::make(Style::defaultStyle, std::nullopt);
    cell->setFrame({0, 0, 390, 44});
    window->addSubview(cell);
    window->layoutIfNeeded();

    cell->setHighlighted(true, true);
    const auto& background = cell->selectedBackgroundView();
    // The view's own alpha holds the final value at once; only the presentation layer shows the
    // fade in between.
    EXPECT_EQ(background->alpha(), 1);
    time.run(100ms);
    const float midway = background->layer()->presentation()->opacity();
    EXPECT_GT(midway, 0.05f) << "fading in on the clock";
    EXPECT_LT(midway, 0.95f);
    time.run(1s);
    EXPECT_TRUE(cell->textLabel()->isHighlighted());

    // Not animated, so the background is back at 0 without moving the clock.
    cell->setHighlighted(false, false);
    EXPECT_EQ(background->alpha(), 0);
    cell->setSelectionStyle(UITableViewCell::SelectionStyle::none);
    // Selection state and its look are separate: with the style none the flag is set but the
    // background stays hidden.
    cell->setSelected(true, false);
    EXPECT_TRUE(cell->isSelected());
    EXPECT_EQ(background->alpha(), 0) << "selected, but it keeps its look";

    cell->prepareForReuse();
    EXPECT_FALSE(cell->isSelected());
    EXPECT_FALSE(cell->isHighlighted());
}

TEST(TableViewCell, ASeparatorInsetOfItsOwnWinsOverTheTables) {
    TableFixture fixture;
    // The order is top, left, bottom, right, so the line runs from 40 to 390 - 10 = 380.
    fixture.tableView->setSeparatorInset({0, 40, 0, 10});
    fixture.show(TextDataSource::rows({2}));
    const auto first = fixture.tableView->cellForRow({0, 0});
    EXPECT_EQ(first->separatorFrame()->minX(), 40);
    EXPECT_EQ(first->separatorFrame()->maxX(), 380);
    // An inset of zero set on the cell still counts as its own and does not fall back to the
    // table's 40.
    first->setSeparatorInset({0, 0, 0, 0});
    first->layoutIfNeeded();
    EXPECT_EQ(first->separatorFrame()->minX(), 0);
    EXPECT_EQ(first->separatorInset(), (UIEdgeInsets{0, 0, 0, 0}));

    // Takes effect with the next layout: the separator frame is then empty and the content gets
    // the full 44.
    fixture.tableView->setSeparatorStyle(UITableViewCellSeparatorStyle::none);
    fixture.layout();
    EXPECT_FALSE(fixture.tableView->cellForRow({0, 0})->separatorFrame());
    EXPECT_EQ(fixture.tableView->cellForRow({0, 0})->contentView()->frame().height(), 44)
        << "no hairline to leave room for";
}

}  // namespace
