/*
 * Checks a scrolling column of arranged views that may end in a placeholder. The first tests edit
 * the column and compare its order as indices into a list of known views. The others cover the
 * room the placeholder fills, touches in the top inset, and the swap of an empty container for a
 * built one.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/StackViewContainer/StackViewContainer.hpp"

namespace zova {
namespace {

struct Column {
    kittest::KitFixture f;
    std::shared_ptr<StackViewContainer> container = StackViewContainer::make({{0, 0}, {390, 600}});
    std::vector<std::shared_ptr<ui::UIView>> views;

    explicit Column(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) views.push_back(StackViewContainer::makeSpacer(50));
        for (const auto& view : views) container->addArrangedView(view);
    }
    // The arranged views by their index in `views` (-1 for the placeholder).
    std::vector<int> order() const {
        std::vector<int> found;
        for (const auto& view : container->stackView()->arrangedSubviews()) {
            auto at = std::ranges::find(views, view);
            // Views are known by their position in `views`, so a test that adds another must
            // append it there too, or it would read as -1 like the placeholder.
            found.push_back(at == views.end() ? -1 : int(at - views.begin()));
        }
        return found;
    }
};

TEST(StackViewContainerTest, ThePlaceholderStaysLast) {
    Column c(2);
    c.container->setPlaceholderShown(true);
    // Counts the views before the placeholder, not the placeholder itself, so adding at this index
    // keeps the placeholder last.
    EXPECT_EQ(c.container->insertionIndex(), 2u);
    auto extra = StackViewContainer::makeSpacer(10);
    c.container->addArrangedView(extra);
    c.views.push_back(extra);
    EXPECT_EQ(c.order(), (std::vector<int>{0, 1, 2, -1}));
    // Beyond the insertion index nothing is inserted; at it, before the placeholder.
    auto late = StackViewContainer::makeSpacer(10);
    // Four views are arranged here with the placeholder, so 4 would be a valid end of the list,
    // but the insertion index is 3 and the call is ignored.
    c.container->insertArrangedView(late, 4);
    EXPECT_EQ(late->superview(), nullptr);
    c.container->insertArrangedView(late, 0);
    c.views.push_back(late);
    EXPECT_EQ(c.order(), (std::vector<int>{3, 0, 1, 2, -1}));
    c.container->removeAllArrangedViews();
    EXPECT_EQ(c.order(), (std::vector<int>{-1}));
    EXPECT_TRUE(c.container->isPlaceholderShown());
    c.container->setPlaceholderShown(false);
    EXPECT_EQ(c.container->insertionIndex(), 0u);
    EXPECT_FALSE(c.container->isPlaceholderShown());
}

TEST(StackViewContainerTest, ReplacingSwapsArrangedViewsAndIgnoresStrangers) {
    Column c(3);
    // The replacement is already in the column, so the two trade places and neither is lost: 0 1 2
    // becomes 2 1 0.
    c.container->replaceArrangedView(c.views[0], c.views[2]);
    EXPECT_EQ(c.order(), (std::vector<int>{2, 1, 0}));
    auto stranger = StackViewContainer::makeSpacer(10), fresh = StackViewContainer::makeSpacer(10);
    // The first view is not arranged, so nothing changes and the new one is not added either.
    c.container->replaceArrangedView(stranger, fresh);
    EXPECT_EQ(fresh->superview(), nullptr);
    c.container->replaceArrangedView(c.views[1], fresh);
    c.views.push_back(fresh);
    EXPECT_EQ(c.order(), (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(c.views[1]->superview(), nullptr);
    c.container->removeArrangedView(c.views[2]);
    EXPECT_EQ(c.order(), (std::vector<int>{3, 0}));
}

TEST(StackViewContainerTest, TheSpacerFollowsTheContentInset) {
    Column c(1);
    c.container->setContentInset({20, 0, 34, 0});
    // The constant is minus the insets (20 + 34 = 54), plus one point while bouncing is always on.
    // That extra point makes short content just taller than the visible area, so it can still
    // scroll.
    EXPECT_EQ(c.container->additionalSpaceHeightEqualConstraint()->constant(), -53);
    EXPECT_EQ(c.container->verticalScrollIndicatorInsets.top, 20);
    c.container->setShouldBounceAlways(false);
    EXPECT_EQ(c.container->additionalSpaceHeightEqualConstraint()->constant(), -54);
    // Laid out, the placeholder takes up the room short content leaves, so the column is one
    // point taller than what shows.
    c.container->setShouldBounceAlways(true);
    c.container->setPlaceholderShown(true);
    // Keeps the insets at exactly the values set above, with no safe area added to the sum.
    c.container->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
    c.f.root()->addSubview(c.container);
    c.f.settle();
    EXPECT_EQ(c.container->contentSize().height, 600 - 54 + 1);
    // Taller content grows the column past it.
    for (int i = 0; i < 14; ++i) c.container->addArrangedView(StackViewContainer::makeSpacer(50));
    c.f.settle();
    EXPECT_EQ(c.container->contentSize().height, 750);
    auto spacer = StackViewContainer::makeSpacer(12);
    // Below required priority, so a spacer can give way when the layout needs its room.
    EXPECT_EQ(spacer->constraints().front()->priority(), ui::layoutPriority::defaultHigh);
    EXPECT_EQ(spacer->frame().height(), 12);
}

TEST(StackViewContainerTest, TouchesAboveTheContentCanBeLeftToViewsBehind) {
    Column c(1);
    c.container->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
    c.container->setContentInset({100, 0, 0, 0});
    // The offset scrolls the view to its top, so bounds start at y -100 and the point at -50 lies
    // inside them but above the content. With the flag set, such points are refused, and points
    // over the content still count.
    c.container->setContentOffset({0, -100});
    // In bounds coordinates the content's top edge is at y 0, the visible top at -100.
    EXPECT_TRUE(c.container->pointInside({10, -50}));
    c.container->shouldAvoidContentInsetTouches = true;
    EXPECT_FALSE(c.container->pointInside({10, -50}));
    EXPECT_TRUE(c.container->pointInside({10, 10}));
}

}  // namespace
}  // namespace zova

namespace zova {
namespace {

TEST(StackViewContainerTest, AnEmptyStandInIsReplacedByABuiltContainer) {
    kittest::KitFixture f;
    // Constructed directly rather than through make(), so it holds no content yet and
    // loadFromNib() answers with a different, built container.
    auto standIn = std::make_shared<StackViewContainer>(ui::CGRect{{10, 20}, {300, 400}});
    // The mask and this flag are given values other than the defaults, so the checks below can
    // tell that they were carried over.
    standIn->setTranslatesAutoresizingMaskIntoConstraints(false);
    standIn->autoresizingMask = ui::UIViewAutoresizing::flexibleWidth;
    standIn->addConstraint(standIn->widthAnchor().constraintEqualToConstant(300));
    standIn->addConstraint(standIn->heightAnchor().constraintEqualToConstant(400));
    auto built = std::dynamic_pointer_cast<StackViewContainer>(standIn->loadFromNib());
    ASSERT_TRUE(built);
    EXPECT_NE(built, standIn);
    EXPECT_TRUE(built->stackView()->superview());
    EXPECT_EQ(built->frame(), standIn->frame());
    EXPECT_EQ(built->autoresizingMask, ui::UIViewAutoresizing::flexibleWidth);
    EXPECT_FALSE(built->translatesAutoresizingMaskIntoConstraints());
    std::vector<ui::CGFloat> constants;
    // Picks the constraints that set the container's own width or height to a constant. The
    // originals named the old container as their first item, so they must be made again for the
    // new one, here in the order they were added.
    for (const auto& constraint : built->constraints())
        if (constraint->firstItem() == built.get() && !constraint->secondItem())
            constants.push_back(constraint->constant());
    EXPECT_EQ(constants, (std::vector<ui::CGFloat>{300, 400}));
    // One that already holds content is kept.
    EXPECT_EQ(built->loadFromNib(), built);
}

}  // namespace
}  // namespace zova
