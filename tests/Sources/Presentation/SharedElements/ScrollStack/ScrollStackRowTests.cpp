/*
 * Checks a single row from the inside: how padding and margins place its content, when a tap
 * reaches its handler, how its separator is drawn, and how a controller's view gets its height.
 * Expected frames come from margins of 12 above and below and 15 at the sides. The last test uses
 * a controller that asks to be sized by its fitting height, and reads the resulting constraint
 * back from its view.
 */
#include <gtest/gtest.h>

#include "ScrollStackFixture.hpp"
#include "ui/UIButton.hpp"
#include "ui/UILabel.hpp"

namespace zova {
namespace {

using scrollstacktest::Box;
using scrollstacktest::StackFixture;
using namespace std::chrono_literals;

TEST(ScrollStackRowTest, PaddingMovesTheContentWithinTheMarginsEdgeByEdge) {
    StackFixture f;
    auto row = f.stack->addRow(Box::make("A", 40));
    // In the order top, left, bottom, right. The content starts at x 15 + 16 = 31 and y 12 + 8 =
    // 20. Its width stays 360 because the right edge moves out by the same 16 as the left moves
    // in, and the row's height stays 64 for the same reason.
    row->setRowPadding({8, 16, 8, 16});
    f.settle();
    // Margins 12 above and below, 15 at the sides; positive bottom and right move outwards.
    EXPECT_EQ(row->contentView()->frame(), (ui::CGRect{{31, 20}, {390 - 30, 40}}));
    EXPECT_EQ(row->frame().height(), 40 + 12 + 12 + 8 - 8);
}

TEST(ScrollStackRowTest, TapsReachTheHandlerOnlyOutsideControlsAndWithInteractiveContent) {
    StackFixture f;
    auto content = Box::make("A", 80);
    auto button = ui::UIButton::make();
    button->setFrame({{0, 0}, {60, 40}});
    content->addSubview(button);
    auto row = f.stack->addRow(content);
    f.settle();
    int taps = 0;
    // The content starts at (15, 12), so the button covers x 15 to 75 and y 12 to 52. The first
    // point falls on it; the second is below it but still within the content, which ends at y 92.
    const ui::CGPoint onButton{30, 30}, onContent{200, 60};
    f.fingers.tap(onContent);
    EXPECT_EQ(taps, 0);  // no handler yet
    row->setOnTapView([&](ScrollStackRow&) { ++taps; });
    f.fingers.tap(onButton);
    f.settle();
    EXPECT_EQ(taps, 0);
    f.fingers.tap(onContent);
    f.settle();
    EXPECT_EQ(taps, 1);
    // Turning off interaction on the content alone is enough to silence the row's handler,
    // although the handler is still set.
    content->isUserInteractionEnabled = false;
    f.fingers.tap(onContent);
    f.settle();
    EXPECT_EQ(taps, 1);
}

TEST(ScrollStackRowTest, HidingARowDropsItsSeparatorAtOnce) {
    StackFixture f;
    auto row = f.stack->addRow(Box::make("A"));
    // Checked without settling, so the alpha must change within the call itself.
    f.stack->setRowHidden(0, true, false);
    EXPECT_EQ(row->separatorView()->alpha(), 0);
    f.stack->setRowHidden(0, false, false);
    EXPECT_EQ(row->separatorView()->alpha(), 1);
}

TEST(ScrollStackRowTest, SeparatorThicknessIsItsIntrinsicSquareAndTheLineHeight) {
    StackFixture f;
    auto row = f.stack->addRow(Box::make("A"));
    f.stack->setSeparatorThickness(2);
    f.settle();
    EXPECT_EQ(row->separatorView()->intrinsicContentSize(), (ui::CGSize{2, 2}));
    // The line lies inside the row's 64 points, at 64 - 2 = 62, and does not add to its height. It
    // is inset by 12 at both ends.
    EXPECT_EQ(row->separatorView()->frame(), (ui::CGRect{{12, 62}, {390 - 24, 2}}));
}

// A controller whose view is as tall as it says, sized by its fitting height.
class Fitting : public ui::UIViewController, public ScrollStackContainableController {
public:
    std::shared_ptr<Box> box = Box::make("fit", 50);
    void loadView() override {
        auto view = ui::UIView::make();
        // Needed because the box is placed by constraints; otherwise its autoresizing mask would
        // add constraints that conflict with them. Pinning all four edges makes the view's fitting
        // height equal to the box's.
        box->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->addSubview(box);
        ui::NSLayoutConstraint::activate({box->topAnchor().constraintEqualTo(view->topAnchor()),
                                          box->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
                                          box->leadingAnchor().constraintEqualTo(view->leadingAnchor()),
                                          box->trailingAnchor().constraintEqualTo(view->trailingAnchor())});
        setView(view);
    }
    std::optional<ScrollStackControllerSize> sizeForAxis(ui::NSLayoutConstraintAxis, ScrollStackRow&,
                                                         ScrollStack&) override {
        return ScrollStackControllerSize::fitLayoutForAxis();
    }
    void reloadContent(ScrollStack&, ScrollStackRow&, bool) override { ++reloads; }
    int reloads = 0;
};

// Looks only at constraints the view itself holds and returns the first on its own height. With
// none it returns -1, which cannot be mistaken for the heights expected here.
ui::CGFloat heightConstraint(const ui::UIView& view) {
    for (const auto& constraint : view.constraints())
        if (constraint->firstItem() == &view && constraint->firstAttribute() == ui::NSLayoutAttribute::height)
            return constraint->constant();
    return -1;
}

TEST(ScrollStackRowTest, AFittingControllerGetsItsFittingExtentAndFollowsContentChanges) {
    StackFixture f;
    auto controller = std::make_shared<Fitting>();
    auto row = f.stack->addRow(controller);
    f.settle();
    EXPECT_EQ(heightConstraint(*controller->view()), 50);
    // A second pass must give the same height, so sizing cannot build on its own earlier result.
    f.settle();
    EXPECT_EQ(heightConstraint(*controller->view()), 50);

    controller->box->height = 90;
    // Changing the field does not reach layout by itself. The reload then calls the controller
    // once and measures it again, and the row grows to 90 + 24 = 114.
    controller->box->invalidateIntrinsicContentSize();
    f.stack->reloadAllRows();
    f.settle();
    EXPECT_EQ(controller->reloads, 1);
    EXPECT_EQ(heightConstraint(*controller->view()), 90);
    EXPECT_EQ(row->frame().height(), 90 + 24);
}

}  // namespace
}  // namespace zova
