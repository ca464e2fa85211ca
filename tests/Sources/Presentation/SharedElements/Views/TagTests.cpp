/*
 * Checks how a tag list wraps its tags into rows, aligns them and reports taps, and how a single
 * tag works out its size and colours. Most list tests use a list outside any window and read
 * frames as soon as the tags are in. The two that need a layout pass after a resize, or touches,
 * put the list into the fixture's view tree first. Where positions are worked out by hand,
 * explicit tag sizes keep text measurement out of the sums.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Theme/Fonts.hpp"
#include "KitFixture.hpp"
#include "Presentation/SharedElements/Views/Tags/TagListView.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

// A list of `width` points with tags of exactly 40 points (explicit width) and 20 high.
std::shared_ptr<TagListView> fixedList(ui::CGFloat width) {
    // The height starts at 0 because the tests read the list's height from its intrinsic size, not
    // from this frame.
    auto list = TagListView::make({{0, 0}, {width, 0}});
    list->setExplicitWidth(40);
    list->setExplicitHeight(20);
    return list;
}

// Two tags take 85 points and a third would need 130, so "c" wraps to a second row. The 15 points
// left over give the first row's x: 0, 7.5 or 15. Leading and trailing swap sides when the list is
// mirrored, while the tags keep their places within the row.
TEST(TagListViewTest, WrapsRowsAndPlacesThemByAlignment) {
    struct Case {
        TagListView::Alignment alignment;
        bool rightToLeft;
        ui::CGFloat firstRowX;
    };
    // Two 40-point tags and a 5-point margin take 85 of 100 points.
    const Case cases[] = {
        {TagListView::Alignment::left, false, 0},      {TagListView::Alignment::leading, false, 0},
        {TagListView::Alignment::center, false, 7.5},  {TagListView::Alignment::right, false, 15},
        {TagListView::Alignment::trailing, false, 15}, {TagListView::Alignment::leading, true, 15},
        {TagListView::Alignment::trailing, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        SCOPED_TRACE(c.rightToLeft);
        auto list = fixedList(100);
        // Direction and alignment are in place before the first tag, so no case depends on a later
        // change laying the rows out again.
        if (c.rightToLeft) list->semanticContentAttribute = ui::UISemanticContentAttribute::forceRightToLeft;
        list->setAlignment(c.alignment);
        for (const char* title : {"a", "b", "c"}) list->addTag(title);
        ASSERT_EQ(list->rows(), 2);
        const auto& first = list->rowViews()[0];
        EXPECT_DOUBLE_EQ(first->frame().minX(), c.firstRowX);
        // The row view counts a margin after each tag, 2 * (40 + 5) = 90, but placement uses the
        // 85 points the tags really span. That is why a right-aligned row starts at 15 and not at
        // 10.
        EXPECT_DOUBLE_EQ(first->frame().size.width, 90);
        EXPECT_DOUBLE_EQ(list->rowViews()[1]->frame().minY(), 20 + 2);
        // This x is relative to the row, so it is 40 + 5 for every alignment and direction.
        EXPECT_DOUBLE_EQ(list->tagBackgroundViews()[1]->frame().minX(), 45);
        // Two rows and the one gap between them: 20 + 2 + 20. No gap is added below the last row.
        EXPECT_EQ(list->intrinsicContentSize().height, 42);
        // Mirrored rows read right to left: the first tag is drawn at the right.
        EXPECT_EQ(first->transform().a, c.rightToLeft ? -1 : 1);
    }
}

// The two extremes of wrapping. A list without tags has no rows and no height even after an
// explicit rearrange. A tag wider than the list is cut to the list's 100 points and still gets a
// row, which pushes "b" to the next one.
TEST(TagListViewTest, EmptyAndOversizedTags) {
    auto empty = fixedList(100);
    empty->rearrange();
    EXPECT_EQ(empty->rows(), 0);
    EXPECT_EQ(empty->intrinsicContentSize().height, 0);

    auto list = TagListView::make({{0, 0}, {100, 0}});
    list->addTag("a tag whose title is far wider than the list");
    list->addTag("b");
    ASSERT_EQ(list->rows(), 2);
    EXPECT_DOUBLE_EQ(list->tagViews()[0]->frame().size.width, 100);
}

TEST(TagListViewTest, AListOfNoWidthSettlesAndLaysItsTagsOutOnceItHasOne) {
    KitFixture f;
    auto list = fixedList(0);  // a collapsed row's list
    list->addTag("a");
    list->addTag("b");
    f.controller->view()->addSubview(list);
    list->layoutIfNeeded();
    // A tag squeezed to 0 is narrower than it wants to be. If that marked the list as needing
    // layout again, each pass would ask for another and the list would never settle.
    EXPECT_FALSE(list->needsLayout())
        << "squeezed tags do not ask for another pass while the list has no width";
    EXPECT_EQ(list->tagViews()[0]->frame().size.width, 0);

    // With 100 points the tags return to their explicit 40, so the squeeze did not overwrite it,
    // and 40 + 5 + 40 fits in one row.
    list->setFrame({{0, 0}, {100, 0}});
    list->layoutIfNeeded();
    EXPECT_EQ(list->tagViews()[0]->frame().size.width, 40);
    EXPECT_EQ(list->rows(), 1);
}

// Sizes are set on the tags themselves here, so that the rows differ in height. Two 60-point tags
// and a margin need 125 of 100 points, which gives each tag its own row.
TEST(TagListViewTest, RowsArePlacedByTheirOwnTallestTag) {
    auto list = TagListView::make({{0, 0}, {100, 0}});
    auto tall = list->createNewTagView("t", std::nullopt);
    tall->explicitHeight = 50;
    tall->explicitWidth = 60;
    // With false the list arranges its rows without a further call; the calendar list below passes
    // true and stays without rows until rearrange().
    list->addTagView(tall, false);
    auto small = list->createNewTagView("s", std::nullopt);
    small->explicitHeight = 10;
    small->explicitWidth = 60;
    list->addTagView(small, false);
    ASSERT_EQ(list->rows(), 2);
    EXPECT_DOUBLE_EQ(list->rowViews()[1]->frame().minY(), 50 + 2);
    // Each row adds its own height, 50 + 2 + 10 = 62; one shared row height would give 102.
    EXPECT_DOUBLE_EQ(list->intrinsicContentSize().height, 50 + 2 + 10);
    // The tag lies at the top of its row, so 52 comes out only when the row's own offset is added
    // to the tag's place in it.
    const auto frame = list->frameOfTag(small);
    ASSERT_TRUE(frame);
    EXPECT_DOUBLE_EQ(frame->minY(), 52);
}

TEST(TagListViewTest, RemovingSelectingAndTheCalendarLook) {
    auto list = fixedList(300);
    for (const char* title : {"calm", "sleep", "calm", "focus"}) list->addTag(title);
    list->selectTags(std::set<std::string>{"sleep", "focus"});
    EXPECT_EQ(list->selectedTags().size(), 2u);
    // Removal goes by title and takes every match: both "calm" tags leave, 4 - 2 = 2, and their
    // background views go with them.
    list->removeTag("calm");
    EXPECT_EQ(list->tagViews().size(), 2u);
    EXPECT_EQ(list->tagBackgroundViews().size(), 2u);
    list->selectTags(std::set<std::string>{}, true);
    EXPECT_TRUE(list->selectedTags().empty());
    // The integer overload accepts any number and falls back to leading for one that matches no
    // alignment.
    list->setAlignment(9);  // no such alignment
    EXPECT_EQ(list->alignment(), TagListView::Alignment::leading);

    auto calendar = TagListView::make({{0, 0}, {300, 0}});
    calendar->apply(TagListView::Kind::calendar);
    calendar->addTagView(calendar->createNewTagView("x", std::nullopt), true);
    EXPECT_EQ(calendar->rows(), 0);
    calendar->rearrange();
    EXPECT_EQ(calendar->rows(), 1);
}

// Counts what the list reports.
struct Listener : TagListViewDelegate {
    // Titles are kept in order and separately for each callback, so a tap reported twice fails the
    // comparison.
    std::vector<std::string> pressed, removed;
    void tagPressed(const std::string& title, TagView&, TagListView&) override { pressed.push_back(title); }
    void tagRemoveButtonPressed(const std::string& title, TagView&, TagListView&) override {
        removed.push_back(title);
    }
};

TEST(TagListViewTest, ReportsTapsOnTagsAndTheirRemoveButtons) {
    KitFixture f;
    auto list = TagListView::make({{20, 100}, {350, 0}});
    list->setEnableRemoveButton(true);
    list->setTextFont(ui::UIFont::systemFont(15));
    auto listener = std::make_shared<Listener>();
    list->delegate = listener;
    auto tag = list->addTag("Sleep");
    // The list was made 0 high. Its height is known only once it has a tag, and the frame must
    // take it over so that the tag lies within the list when touched.
    list->setFrame({{20, 100}, {350, list->intrinsicContentSize().height}});
    f.root()->addSubview(list);
    f.settle();
    const auto frame = list->convert(tag->bounds(), f.window.get());
    // Touches are given in window coordinates, hence the converted frame. Ten points from the left
    // edge hits the title; five points from the right edge hits the remove button.
    f.fingers.tap({frame.minX() + 10, frame.midY()});
    EXPECT_EQ(listener->pressed, (std::vector<std::string>{"Sleep"}));
    f.fingers.tap({frame.maxX() - 5, frame.midY()});
    EXPECT_EQ(listener->removed, (std::vector<std::string>{"Sleep"}));
    // The press shrank the tag, and it came back.
    EXPECT_TRUE(ui::CATransform3DIsIdentity(tag->layer()->transform()));
}

TEST(TagViewTest, SizesAndColourStates) {
    auto tag = TagView::make("");
    tag->setPaddingX(5);
    // An empty title: as wide as the tag is tall.
    EXPECT_DOUBLE_EQ(tag->intrinsicContentSize().width, tag->intrinsicContentSize().height);
    tag->explicitWidth = 77;
    EXPECT_DOUBLE_EQ(tag->intrinsicContentSize().width, 77);
    tag->setEnableRemoveButton(true);
    tag->setRemoveButtonIconSize(12);
    tag->explicitWidth = 0;
    // The right inset makes room for the icon with a padding on both sides of it, 22 points in
    // all.
    EXPECT_DOUBLE_EQ(tag->titleEdgeInsets().right, 5 + 12 + 5);

    tag->setFrame({{0, 0}, {60, 20}});
    // The radius is held to the tag's height: 50 is asked for and 20 is kept.
    tag->setCornerRadius(50);
    EXPECT_DOUBLE_EQ(tag->layer()->cornerRadius(), 20);

    const auto grey = ui::UIColor(0.5, 0.5, 0.5, 1);
    tag->setTagBackgroundColor(grey);
    tag->setHighlighted(true);
    EXPECT_EQ(tag->backgroundColor(), grey);  // no highlighted colour: nothing changes
    tag->setHighlighted(false);
    tag->setSelected(true);
    EXPECT_EQ(tag->backgroundColor(), grey);  // no selected colour: the tag colour

    auto copy = TagView::make("copy");
    const auto red = ui::UIColor(1, 0, 0, 1);
    copy->setSelectedBackgroundColor(red);
    // The source has no selected colour, and copying must not wipe out the red set here before;
    // the padding, which the source does have, comes across.
    copy->copyStyle(*tag);
    EXPECT_EQ(copy->selectedBackgroundColor(), red);
    EXPECT_DOUBLE_EQ(copy->paddingX(), 5);
}

// A chip's title frame holds its whole line of text (ascent and descent), centred where the
// paddings put it, so a descender ("g", "y") is not cut at the frame's edge.
TEST(TagViewTest, TitlesKeepTheirWholeLine) {
    KitFixture f;
    struct Case {
        ui::CGFloat fontSize, padding;
    };
    for (const Case c : {Case{14, 10}, Case{15, 10}, Case{13, 2}, Case{17, 6}}) {
        auto tag = TagView::make("Gambling", std::nullopt);
        tag->setTextFont(Fonts::regular(c.fontSize));
        tag->setPaddingYTop(c.padding);
        tag->setPaddingYBottom(c.padding);
        tag->setPaddingX(16);
        // The chip takes its natural size first, and the layout pass then places the label inside
        // it.
        tag->setFrame({{0, 0}, tag->intrinsicContentSize()});
        tag->layoutIfNeeded();
        const ui::CGRect title = tag->titleLabel()->frame();
        SCOPED_TRACE(c.fontSize);
        EXPECT_GE(title.height(), tag->titleLabel()->intrinsicContentSize().height);
        EXPECT_NEAR(title.midY(), tag->bounds().midY(), 0.5);
        // The chip's height follows the font size, not the height of the text line: size 13 with
        // padding 2 gives 17. A line taller than 13 reaches into the paddings instead of making
        // the chip grow.
        EXPECT_NEAR(tag->bounds().height(), c.fontSize + 2 * c.padding, 1e-6) << "the chip keeps its size";
    }
}

}  // namespace
}  // namespace zova
