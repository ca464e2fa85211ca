/*
 * Checks that scroll, table and collection views make room for the keyboard and give it back. The
 * fixtures place a 600-point-high view at the top of an 844-point window, focus a field inside and
 * post keyboard notifications by hand, then read insets, offsets and focus. Focus has to come
 * before the notification, because a view without a focused field ignores it. Two tests skip the
 * notifications and ask the avoidance object directly, and two more cover the return key and a tap
 * on empty space.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoidingCollectionView.hpp"
#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoidingScrollView.hpp"
#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoidingTableView.hpp"
#include "foundation/NotificationCenter.hpp"
#include "ui/UICollectionViewFlowLayout.hpp"
#include "ui/UITableViewController.hpp"
#include "ui/UITextField.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

// A 390 × 600 keyboard-avoiding scroll view at the top of the window with a form of fields.
struct FormFixture : kittest::KitFixture {
    // The scroll view must be declared before the fields: members are initialised in this order,
    // and field() already adds each new field to it.
    std::shared_ptr<TPKeyboardAvoidingScrollView> scroll =
        TPKeyboardAvoidingScrollView::make({{0, 0}, {390, 600}});
    // Left and right share a row at y 500 and the third field lies below at 560, which gives the
    // return key a row to cross and a line to change.
    std::shared_ptr<ui::UITextField> left = field({20, 500, 160, 44});
    std::shared_ptr<ui::UITextField> right = field({200, 500, 160, 44});
    std::shared_ptr<ui::UITextField> below = field({20, 560, 160, 44});

    FormFixture() {
        // Without this, safe-area adjustments could mix into the numbers the tests compare.
        scroll->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
        root()->addSubview(scroll);
        scroll->setContentSize({390, 700});
        settle();
    }
    std::shared_ptr<ui::UITextField> field(const ui::CGRect& frame) {
        auto made = std::make_shared<ui::UITextField>(frame);
        scroll->addSubview(made);
        return made;
    }
    // A keyboard of `height` rising from the bottom of the window.
    void post(const char* name, ui::CGFloat height) {
        foundation::Notification::UserInfo info;
        info[ui::UIResponder::keyboardFrameEndUserInfoKey] = ui::CGRect{0, 844 - height, 390, height};
        info[ui::UIResponder::keyboardAnimationDurationUserInfoKey] = 0.25;
        info[ui::UIResponder::keyboardAnimationCurveUserInfoKey] = 7;
        foundation::NotificationCenter::defaultCenter()->post(name, nullptr, std::move(info));
        // Runs past the 0.25 second animation, so the values read afterwards are final.
        time.run(400ms);
    }
};

TEST(KeyboardAvoidingTest, TheInsetCoversOnlyWhatTheKeyboardHides) {
    FormFixture f;
    auto& state = f.scroll->avoidanceState();
    // Top 100 above the bounds' bottom, bottom 236 below it.
    state.keyboardRect = {0, 500, 390, 336};
    // The part of the keyboard below the bounds does not count: 336 - 236 = 100. The second
    // keyboard ends at 500, above the bottom edge at 600, so its full height of 200 counts.
    EXPECT_EQ(f.scroll->avoidance().keyboardContentInset().bottom, 100);
    state.keyboardRect = {0, 300, 390, 200};
    EXPECT_EQ(f.scroll->avoidance().keyboardContentInset().bottom, 200);
}

TEST(KeyboardAvoidingTest, TheIdealOffsetCentresTheFieldWithinTheContent) {
    FormFixture f;
    auto& avoidance = f.scroll->avoidance();
    // The field is 44 high, so in 300 visible points (300 - 44) / 2 = 128 stay free above it. In
    // 60 points that would be 8, and the margin of 20 is used instead.
    EXPECT_EQ(avoidance.idealOffset(f.left.get(), 300), 500 - 128);
    EXPECT_EQ(avoidance.idealOffset(f.left.get(), 60), 500 - 20);
    // Centring would give 560 - 128 = 432, but the content ends at 700, so 400 is the furthest
    // offset.
    EXPECT_EQ(avoidance.idealOffset(f.below.get(), 300), 700 - 300);  // no further than the content
    f.scroll->setContentInset({30, 0, 0, 0});
    // With no field the offset falls back to the top, which a top inset of 30 moves to -30.
    EXPECT_EQ(avoidance.idealOffset(nullptr, 300), -30);  // never above the top
}

TEST(KeyboardAvoidingTest, ShowingTwiceRecordsOnceAndHidingRestores) {
    FormFixture f;
    f.scroll->setContentInset({10, 0, 5, 0});
    f.post(ui::UIResponder::keyboardWillChangeFrameNotification, 336);
    EXPECT_FALSE(f.scroll->avoidanceState().keyboardVisible);  // nothing focused inside
    f.left->becomeFirstResponder();
    f.post(ui::UIResponder::keyboardWillChangeFrameNotification, 336);
    EXPECT_TRUE(f.scroll->avoidanceState().keyboardVisible);
    // The window continues 844 - 600 = 244 points below the view, so 336 points of keyboard cover
    // 92 of it. This replaces the earlier bottom inset of 5 and is not added to it.
    EXPECT_EQ(f.scroll->contentInset().bottom, 336 - 244);
    EXPECT_GT(f.scroll->contentOffset().y, 0);
    f.post(ui::UIResponder::keyboardWillChangeFrameNotification, 300);
    // The second notification arrives while the keyboard is already up. Recording again would
    // store the enlarged inset, and hiding would then restore the wrong one.
    EXPECT_EQ(f.scroll->avoidanceState().priorInset, (ui::UIEdgeInsets{10, 0, 5, 0}));
    f.post(ui::UIResponder::keyboardWillHideNotification, 300);
    EXPECT_EQ(f.scroll->contentInset(), (ui::UIEdgeInsets{10, 0, 5, 0}));
    EXPECT_FALSE(f.scroll->avoidanceState().keyboardVisible);
}

TEST(KeyboardAvoidingTest, AnEmptyContentSizeComesFromTheSubviewsAndStays) {
    FormFixture f;
    f.scroll->setContentSize({});
    f.left->becomeFirstResponder();
    f.post(ui::UIResponder::keyboardWillChangeFrameNotification, 336);
    // The width is the right field's edge, 200 + 160 = 360; the height is the lowest field's edge,
    // 560 + 44 = 604, with 10 points added.
    EXPECT_EQ(f.scroll->contentSize(), (ui::CGSize{360, 604 + 10}));
    f.post(ui::UIResponder::keyboardWillHideNotification, 336);
    EXPECT_EQ(f.scroll->contentSize(), (ui::CGSize{360, 614}));
}

// Return goes through the fields in reading order: across the row first, then down. After the last
// field the focus is given up, which closes the keyboard. The clock runs after each call before
// the focus is read.
TEST(KeyboardAvoidingTest, TheReturnKeyWalksTheFormAndEndsIt) {
    FormFixture f;
    f.left->becomeFirstResponder();
    f.scroll->textFieldShouldReturn(*f.left);
    f.time.run(200ms);
    EXPECT_TRUE(f.right->isFirstResponder());
    f.scroll->textFieldShouldReturn(*f.right);
    f.time.run(200ms);
    EXPECT_TRUE(f.below->isFirstResponder());
    EXPECT_TRUE(f.scroll->textFieldShouldReturn(*f.below));
    f.time.run(200ms);
    EXPECT_FALSE(f.below->isFirstResponder());
}

TEST(KeyboardAvoidingTest, TappingEmptySpaceClosesTheKeyboard) {
    FormFixture f;
    f.left->becomeFirstResponder();
    f.settle();
    // The point lies inside the scroll view and well above the fields, which start at y 500.
    f.fingers.tap({200, 100});
    f.settle();
    EXPECT_FALSE(f.left->isFirstResponder());
}

}  // namespace
}  // namespace zova

namespace zova {
namespace {

// A list view of each kind, 390 × 600 at the top of the window, with a field inside.
template <class List>
struct ListFixture : kittest::KitFixture {
    std::shared_ptr<List> list;
    std::shared_ptr<ui::UITextField> field = std::make_shared<ui::UITextField>(ui::CGRect{20, 500, 200, 44});

    // The list type is deduced from the pointer passed in, so tests write ListFixture without a
    // template argument.
    explicit ListFixture(std::shared_ptr<List> made) : list(std::move(made)) {
        list->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
        list->addSubview(field);
        root()->addSubview(list);
        settle();
    }
    void keyboard(const char* name, ui::CGFloat height) {
        foundation::Notification::UserInfo info;
        // A height of 300 puts the keyboard's top at 544, so it covers the last 56 of the list's
        // 600 points.
        info[ui::UIResponder::keyboardFrameEndUserInfoKey] = ui::CGRect{0, 844 - height, 390, height};
        info[ui::UIResponder::keyboardAnimationDurationUserInfoKey] = 0.25;
        info[ui::UIResponder::keyboardAnimationCurveUserInfoKey] = 7;
        foundation::NotificationCenter::defaultCenter()->post(name, nullptr, std::move(info));
        time.run(400ms);
    }
    // Shows a 300-point keyboard over the focused field, checks the room it makes, grows the
    // content (the room stays), hides the keyboard and checks the inset comes back.
    void roundTrip() {
        field->becomeFirstResponder();
        keyboard(ui::UIResponder::keyboardWillChangeFrameNotification, 300);
        EXPECT_EQ(list->contentInset().bottom, 300 - 244);
        // A list changes its content size when it reloads, which can happen while the keyboard is
        // up; the room must neither vanish nor be added twice.
        list->setContentSize({390, 1500});
        EXPECT_EQ(list->contentInset().bottom, 300 - 244);
        keyboard(ui::UIResponder::keyboardWillHideNotification, 300);
        EXPECT_EQ(list->contentInset().bottom, 0);
    }
};

TEST(KeyboardAvoidingListsTest, TablesAndCollectionsMakeRoomForTheKeyboard) {
    ListFixture table(TPKeyboardAvoidingTableView::make({{0, 0}, {390, 600}}));
    table.roundTrip();
    ListFixture collection(
        TPKeyboardAvoidingCollectionView::make({{0, 0}, {390, 600}}, ui::UICollectionViewFlowLayout::make()));
    collection.roundTrip();
}

TEST(KeyboardAvoidingListsTest, ATableUnderATableViewControllerLeavesTheKeyboardToIt) {
    ListFixture table(TPKeyboardAvoidingTableView::make({{0, 0}, {390, 600}}));
    auto controller = std::make_shared<ui::UITableViewController>();
    // Having a table view controller as delegate is what makes the table stand back. The later
    // changes of content size and frame must not bring the avoidance in either, so the inset is
    // read after all of them.
    table.list->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(
        std::static_pointer_cast<ui::UITableViewDelegate>(controller));
    table.field->becomeFirstResponder();
    table.keyboard(ui::UIResponder::keyboardWillChangeFrameNotification, 300);
    table.list->setContentSize({390, 1500});
    table.list->setFrame({{0, 0}, {390, 500}});
    table.settle();
    EXPECT_EQ(table.list->contentInset().bottom, 0);
}

}  // namespace
}  // namespace zova
