/*
 * Checks how the scroll stack edits its list of rows: adding, anchoring, removing, moving and
 * replacing, along with the separators, frames and child controllers that must follow. Most tests
 * make an edit, then compare the box names in order with a literal list. Where an edit is
 * animated, the clock is run past the animation before the final order is read, because the list
 * or its completion can lag behind the call.
 */
#include <gtest/gtest.h>

#include "Presentation/SharedElements/ScrollStack/ScrollStackViewController.hpp"
#include "ScrollStackFixture.hpp"

namespace zova {
namespace {

using scrollstacktest::Box;
using scrollstacktest::StackFixture;
using Location = ScrollStack::InsertLocation;
using namespace std::chrono_literals;

// Top and bottom keep the given order, but a fixed index is used again for each view, so every
// insertion pushes the earlier ones down: X, then A X, then B A X, then C B A X.
TEST(ScrollStackTest, AddRowsKeepsTheOrderTheLocationGives) {
    struct Case {
        const char* name;
        Location at;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"top", Location::top(), {"A", "B", "C", "X"}},
        {"bottom", Location::bottom(), {"X", "A", "B", "C"}},
        {"index 0", Location::atIndex(0), {"C", "B", "A", "X"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StackFixture f;
        f.stack->addRow(Box::make("X"));
        // The returned rows follow the order of the argument, not their place in the list, so
        // added[0] is A even where A ends up third.
        const auto added = f.stack->addRows(f.boxes({"A", "B", "C"}), c.at);
        EXPECT_EQ(f.names(), c.expected);
        ASSERT_EQ(added.size(), 3u);
        EXPECT_EQ(std::dynamic_pointer_cast<Box>(added[0]->contentView())->name, "A");
        EXPECT_EQ(std::dynamic_pointer_cast<Box>(added[2]->contentView())->name, "C");
    }
}

// C goes after B and Z before A, which gives Z A B C. An anchor that no row hosts adds nothing:
// the single call returns null and the list call returns an empty result.
TEST(ScrollStackTest, AnchoredLocationsResolveAgainstTheRowsHostingTheirView) {
    StackFixture f;
    auto rows = f.stack->addRows(f.boxes({"A", "B"}));
    auto last = rows[1]->contentView();
    EXPECT_NE(f.stack->addRow(Box::make("C"), Location::afterView(last)), nullptr);
    EXPECT_NE(f.stack->addRow(Box::make("Z"), Location::beforeView(rows[0]->contentView())), nullptr);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"Z", "A", "B", "C"}));

    bool completed = false;
    auto stranger = Box::make("S");
    EXPECT_EQ(
        f.stack->addRow(Box::make("D"), Location::afterView(stranger), false, [&] { completed = true; }),
        nullptr);
    // The completion runs even though no row was added, so a caller waiting on it is not left
    // hanging.
    EXPECT_TRUE(completed);
    EXPECT_TRUE(f.stack->addRows(f.boxes({"E"}), Location::beforeView(stranger)).empty());
    EXPECT_EQ(f.names().size(), 4u);
}

TEST(ScrollStackTest, RemovingSeveralRowsResolvesEveryIndexAgainstTheListAsItWas) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated);
        StackFixture f;
        f.stack->addRows(f.boxes({"A", "B", "C", "D"}));
        // Removes B and C. The repeated 2 and the out-of-range 9 have no effect. If the indices
        // were applied one after another, removing 1 first would make 2 mean D.
        f.stack->removeRows({1, 2, 2, 9}, animated);
        f.settle();
        EXPECT_EQ(f.names(), (std::vector<std::string>{"A", "D"}));
    }
}

TEST(ScrollStackTest, AnimatedRemovalKeepsTheRowHiddenInTheListUntilItsAnimationEnds) {
    StackFixture f;
    f.stack->addRows(f.boxes({"A", "B", "C"}));
    std::vector<std::string> left;
    f.stack->onChangeRow = [&](ScrollStackRow& row, bool leaving) {
        if (leaving) left.push_back(std::dynamic_pointer_cast<Box>(row.contentView())->name);
    };
    // An index past the end returns null and leaves the list alone.
    EXPECT_EQ(f.stack->removeRow(5), nullptr);
    f.stack->removeRow(1, true);
    // The row is marked hidden at once but keeps its place, so indices do not shift until the
    // animation is over. The leaving callback can still read the row's content view.
    EXPECT_EQ(f.names().size(), 3u);
    EXPECT_TRUE(f.stack->isRowHidden(1));
    f.time.run(400ms);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(left, (std::vector<std::string>{"B"}));
}

TEST(ScrollStackTest, LastRowSeparatorFollowsAutoHideAndHideSeparators) {
    StackFixture f;
    f.stack->setAutoHideLastRowSeparator(true);
    f.stack->addRows(f.boxes({"A", "B"}));
    auto hidden = [&] {
        std::vector<bool> flags;
        for (const auto& row : f.stack->rows()) flags.push_back(row->isSeparatorHidden());
        return flags;
    };
    EXPECT_EQ(hidden(), (std::vector<bool>{false, true}));
    // B gets its separator back when C becomes the last row, and loses it again when C is removed,
    // so the flag has to be worked out again after every change to the list.
    f.stack->addRow(Box::make("C"));
    EXPECT_EQ(hidden(), (std::vector<bool>{false, false, true}));
    f.stack->removeRow(2);
    EXPECT_EQ(hidden(), (std::vector<bool>{false, true}));

    // Hiding separators covers A, which was there before the setting, and B, which is added after
    // it.
    StackFixture plain;
    plain.stack->addRows(plain.boxes({"A"}));
    plain.stack->setHideSeparators(true);
    plain.stack->addRow(Box::make("B"));
    EXPECT_TRUE(plain.stack->rows()[0]->isSeparatorHidden());
    EXPECT_TRUE(plain.stack->rows()[1]->isSeparatorHidden());
}

TEST(ScrollStackTest, MoveRowWithinTheListAndOutsideIt) {
    StackFixture f;
    f.stack->addRows(f.boxes({"A", "B", "C"}));
    int completions = 0;
    // The last valid index is 2, so moving to 3 changes nothing but still completes at once.
    f.stack->moveRow(0, 3, false, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"A", "B", "C"}));
    // The target is the position the row ends up in: A leaves B C and lands at index 2. When
    // animated, the completion waits for the animation.
    f.stack->moveRow(0, 2, true, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    f.time.run(400ms);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"B", "C", "A"}));
}

TEST(ScrollStackTest, AViewAddedAgainMovesToItsNewRow) {
    StackFixture f;
    auto rows = f.stack->addRows(f.boxes({"A", "B"}));
    auto a = rows[0]->contentView();
    // A view can sit in one row at a time. Adding A again drops its old row and hosts it in the
    // new one, which leaves two rows and not three.
    auto moved = f.stack->addRow(a, Location::bottom());
    f.settle();
    EXPECT_EQ(f.names(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(a->superview(), moved);
    EXPECT_EQ(f.stack->rows().size(), 2u);
}

TEST(ScrollStackTest, ReplacingARowSwapsItsContentInPlace) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated);
        StackFixture f;
        f.stack->addRows(f.boxes({"A", "B", "C"}));
        bool completed = false;
        // The replacement takes over index 1 and must end up visible, with or without animation.
        // The second of clock time is ample for either.
        f.stack->replaceRow(1, Box::make("N"), animated, [&] { completed = true; });
        f.time.run(1s);
        EXPECT_TRUE(completed);
        EXPECT_EQ(f.names(), (std::vector<std::string>{"A", "N", "C"}));
        EXPECT_FALSE(f.stack->isRowHidden(1));
    }
}

TEST(ScrollStackTest, RowsStackUnderEachOtherAndTheContentSizeFollows) {
    StackFixture f;
    f.stack->addRows(f.boxes({"A", "B", "C"}, 40));
    f.settle();
    // The same row objects are read again after the axis changes, so a toggle must lay out the
    // existing rows and not rebuild them.
    const auto rows = f.stack->rows();
    // Each row: 40 of content between margins of 12.
    EXPECT_EQ(rows[1]->frame(), (ui::CGRect{{0, 64}, {390, 64}}));
    // Three rows of 12 + 40 + 12 = 64 make 192.
    EXPECT_EQ(f.stack->contentSize(), (ui::CGSize{390, 192}));

    f.stack->toggleAxis();
    f.settle();
    EXPECT_EQ(f.stack->stackView()->frame().height(), 600);
    // Side by side, each 100 wide between margins of 15, with a vertical line at its end.
    EXPECT_EQ(rows[1]->frame(), (ui::CGRect{{130, 0}, {130, 600}}));
    // Three rows of 15 + 100 + 15 = 130 make 390, and the rows take the stack's full height of
    // 600. The separator is the last point of the row's width, at x 129.
    EXPECT_EQ(f.stack->contentSize(), (ui::CGSize{390, 600}));
    EXPECT_EQ(rows[0]->separatorView()->frame(), (ui::CGRect{{129, 0}, {1, 600}}));
}

class Child : public ui::UIViewController {};

// The children of the screen are compared with the list that was set, so both membership and order
// count. Setting a second list must also clear the parent of each controller in the first.
TEST(ScrollStackViewControllerTest, SettingRowsTwiceLeavesExactlyTheSecondListAsChildren) {
    kittest::KitFixture f;
    auto screen = std::make_shared<ScrollStackViewController>();
    f.controller->addChild(screen);
    f.root()->addSubview(screen->view());
    const std::vector<std::shared_ptr<ui::UIViewController>> first{std::make_shared<Child>(),
                                                                   std::make_shared<Child>()};
    const std::vector<std::shared_ptr<ui::UIViewController>> second{std::make_shared<Child>()};
    screen->scrollStack()->setRows(first);
    EXPECT_EQ(screen->children(), first);
    screen->scrollStack()->setRows(second);
    EXPECT_EQ(screen->children(), second);
    for (const auto& old : first) EXPECT_EQ(old->parent(), nullptr);

    // A controller added again keeps its containment with its new row.
    screen->scrollStack()->addRow(second[0], Location::top());
    EXPECT_EQ(screen->children(), second);
    EXPECT_EQ(screen->scrollStack()->rows().size(), 1u);
    EXPECT_EQ(second[0]->view()->superview(), screen->scrollStack()->rows()[0]);
}

}  // namespace
}  // namespace zova
