/*
 * Checks how a stack view sizes and places its arranged views, from plain boxes of a known size to
 * wrapping labels, nested stacks and views with constraints of their own. The first tests share a
 * fixture with three boxes in a 300 by 50 stack, change one property, force a layout and compare
 * frames with numbers worked out by hand. The later ones place the stack itself by constraints,
 * change a width or a text and check that sizes follow. Some call `layoutIfNeeded` directly;
 * others let the manual clock run until idle and then require that no layout is still pending.
 */
#include <gtest/gtest.h>

#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIStackView.hpp"

namespace {

using namespace ui;

// A view whose natural size is whatever the test passes in, which makes the expected frames simple
// sums. It has no content that would change with the width it is given.
struct Box : UIView {
    explicit Box(CGSize size) : size(size) {}
    CGSize size;
    CGSize intrinsicContentSize() const override { return size; }
};

// The boxes are 40, 60 and 100 wide, 200 together. Two gaps of 10 bring the stack's content to
// 220, which leaves 80 of its 300 points for a distribution to hand out. Most expected numbers
// below rest on these sizes.
struct StackFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIStackView> stack = UIStackView::make(CGRect{0, 0, 300, 50});
    std::vector<std::shared_ptr<Box>> boxes;

    void SetUp() override {
        for (CGSize size : {CGSize{40, 20}, CGSize{60, 30}, CGSize{100, 40}}) {
            // The fixture keeps its own pointer to the box, so a test can still read it after it
            // has left the stack.
            boxes.push_back(std::make_shared<Box>(size));
            stack->addArrangedSubview(boxes.back());
        }
        stack->setSpacing(10);
    }

    std::vector<CGFloat> xs() const {
        std::vector<CGFloat> result;
        for (const auto& box : boxes) result.push_back(box->frame().minX());
        return result;
    }
    std::vector<CGFloat> widths() const {
        std::vector<CGFloat> result;
        for (const auto& box : boxes) result.push_back(box->frame().width());
        return result;
    }
};

// Compares two lists item by item within 0.01, which leaves room for thirds written as 103.333.
// The size check returns from this function before an index can run past the shorter list; the
// calling test carries on. `what` and the index tell a failing value apart.
void expectNear(const std::vector<CGFloat>& actual, const std::vector<CGFloat>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.01) << what << " #" << i;
}

TEST_F(StackFixture, DistributionsPlaceViewsAlongTheAxis) {
    struct Case {
        UIStackViewDistribution distribution;
        std::vector<CGFloat> x;
        std::vector<CGFloat> width;
    };
    // Fill gives the 80 spare points to the last box, 100 + 80 = 180. Equal filling gives (300 -
    // 20) / 3 = 93.333 to each. Proportional filling shares 280 as 40 : 60 : 100, so 56, 84 and
    // 140. Equal spacing splits 300 - 200 into two gaps of 50. Equal centring has the outer
    // centres at 20 and 250, so the middle one is at 135 and its box starts at 105.
    const Case cases[] = {
        {UIStackViewDistribution::fill, {0, 50, 120}, {40, 60, 180}},
        {UIStackViewDistribution::fillEqually, {0, 103.333, 206.667}, {93.333, 93.333, 93.333}},
        {UIStackViewDistribution::fillProportionally, {0, 66, 160}, {56, 84, 140}},
        {UIStackViewDistribution::equalSpacing, {0, 90, 200}, {40, 60, 100}},
        {UIStackViewDistribution::equalCentering, {0, 105, 200}, {40, 60, 100}},
    };
    // One stack goes through the cases in turn, so each layout also has to undo what the
    // distribution before it did.
    for (const auto& c : cases) {
        stack->setDistribution(c.distribution);
        stack->layoutIfNeeded();
        expectNear(xs(), c.x, "x");
        expectNear(widths(), c.width, "width");
    }
}

TEST_F(StackFixture, FillGivesExtraRoomToTheViewThatHugsLeast) {
    // By default the last box takes the spare room. With the first and last hugging harder, the
    // middle one is the least resistant to growing and gets it: 60 + 80 = 140.
    boxes[0]->setContentHuggingPriority(layoutPriority::defaultHigh, NSLayoutConstraintAxis::horizontal);
    boxes[2]->setContentHuggingPriority(layoutPriority::defaultHigh, NSLayoutConstraintAxis::horizontal);
    stack->layoutIfNeeded();
    expectNear(widths(), {40, 140, 100}, "width");
}

TEST_F(StackFixture, TooLittleRoomShrinksTheLeastResistantView) {
    // Of 200 points the gaps take 20, which leaves 180 for 200 points of boxes. The middle box now
    // resists compression least and bears the whole shortage of 20, going from 60 to 40.
    stack->setFrame({0, 0, 200, 50});
    boxes[1]->setContentCompressionResistancePriority(layoutPriority::defaultLow,
                                                      NSLayoutConstraintAxis::horizontal);
    stack->layoutIfNeeded();
    expectNear(widths(), {40, 40, 100}, "width");
}

TEST_F(StackFixture, AlignmentPlacesViewsAcrossTheAxis) {
    struct Case {
        UIStackViewAlignment alignment;
        std::vector<CGFloat> y;
        std::vector<CGFloat> height;
    };
    // The stack is 50 high. Fill stretches the boxes to 50; the others keep heights of 20, 30 and
    // 40 and differ in y. For the first box the centre is (50 - 20) / 2 = 15 and the bottom is 50
    // - 20 = 30.
    const Case cases[] = {
        {UIStackViewAlignment::fill, {0, 0, 0}, {50, 50, 50}},
        {UIStackViewAlignment::top, {0, 0, 0}, {20, 30, 40}},
        {UIStackViewAlignment::center, {15, 10, 5}, {20, 30, 40}},
        {UIStackViewAlignment::bottom, {30, 20, 10}, {20, 30, 40}},
    };
    for (const auto& c : cases) {
        stack->setAlignment(c.alignment);
        stack->layoutIfNeeded();
        std::vector<CGFloat> y, height;
        for (const auto& box : boxes) {
            y.push_back(box->frame().minY());
            height.push_back(box->frame().height());
        }
        expectNear(y, c.y, "y");
        expectNear(height, c.height, "height");
    }
}

TEST_F(StackFixture, HiddenViewsAndTheirSpacingCollapse) {
    stack->setAxis(NSLayoutConstraintAxis::vertical);
    // The custom gap of 25 replaces the general 10 after the first box; the gap after the second
    // stays 10. The stack is as wide as its widest box, 100.
    stack->setCustomSpacing(25, boxes[0]);
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{100, 20 + 25 + 30 + 10 + 40}));
    // Hiding the middle box takes away its height of 30 and the gap of 10 after it. The custom gap
    // belongs to the first box and stays, so 20 + 25 + 40 = 85 is left.
    boxes[1]->setHidden(true);
    time.runUntilIdle();
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{100, 20 + 25 + 40}));
    // Exactly the height now needed, so nothing is stretched and the last box starts at 20 + 25 =
    // 45.
    stack->setFrame({0, 0, 100, 85});
    stack->layoutIfNeeded();
    EXPECT_NEAR(boxes[2]->frame().minY(), 45, 1e-9);
}

TEST_F(StackFixture, MarginsRelativeArrangementInsetsTheContent) {
    // The insets run top, left, bottom, right. Left and right differ (7 and 13), so a mix-up of
    // the two would show.
    stack->setLayoutMargins({5, 7, 5, 13});
    stack->setLayoutMarginsRelativeArrangement(true);
    // Equal spacing puts the first and last box against the two ends of the content area, which
    // makes both horizontal insets readable from their frames.
    stack->setDistribution(UIStackViewDistribution::equalSpacing);
    stack->layoutIfNeeded();
    EXPECT_NEAR(boxes[0]->frame().minX(), 7, 1e-9);
    EXPECT_NEAR(boxes[2]->frame().maxX(), 300 - 13, 1e-9);
    // Without margins the content is 200 + 2 * 10 = 220 wide and 40 high. The margins add 7 + 13
    // and 5 + 5.
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{220 + 20, 40 + 10}));
}

TEST_F(StackFixture, RemovingFromTheSuperviewStopsArranging) {
    // The two removals work differently: leaving the superview also takes the box off the arranged
    // list, while leaving the arranged list keeps the box in the view tree.
    boxes[1]->removeFromSuperview();
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
    stack->removeArrangedSubview(boxes[0]);
    EXPECT_EQ(stack->arrangedSubviews().size(), 1u);
    EXPECT_EQ(boxes[0]->superview(), stack) << "still a subview";
}

}  // namespace

namespace {

TEST(UIStackViewText, WrappingLabelTakesItsHeightAtTheStacksWidth) {
    testsupport::ManualTime time;
    auto stack = ui::UIStackView::make(ui::CGRect{0, 0, 200, 400});
    stack->setAxis(ui::NSLayoutConstraintAxis::vertical);
    auto title = ui::UILabel::make();
    title->setText("Title");
    auto body = ui::UILabel::make();
    // Zero means no limit on the number of lines, so the label's height depends on the width it
    // gets.
    body->setNumberOfLines(0);
    body->setText("Ten minutes of slow breathing and a body scan to let the day go before sleep.");
    // The element type is spelled out because labels and a box have to meet in a common base
    // pointer. The box comes last and takes the height left over in the 400 point stack, so the
    // labels keep their own.
    for (const auto& view :
         std::vector<std::shared_ptr<ui::UIView>>{title, body, std::make_shared<Box>(ui::CGSize{50, 50})})
        stack->addArrangedSubview(view);
    stack->layoutIfNeeded();
    EXPECT_NEAR(body->frame().width(), 200, 1e-9);
    EXPECT_NEAR(body->frame().height(), body->sizeThatFits({200, 0}).height, 1e-9);
    // More than twice the height of a one-line title shows that the text really wrapped at 200
    // points; on a single line the check above would prove little.
    EXPECT_GT(body->frame().height(), title->intrinsicContentSize().height * 2);
}

}  // namespace

// Hiding or showing an arranged view re-arranges the stack at once, also a stack that was not
// made with `make` (a subclass made directly), without waiting for a run-loop turn.
TEST_F(StackFixture, HidingAnArrangedViewReArrangesTheStackAtOnce) {
    struct Column : UIStackView {};
    auto column = std::make_shared<Column>();
    column->setAxis(NSLayoutConstraintAxis::vertical);
    // The frame height of 10 must not count: the constraint below asks for 20, and the second view
    // is expected at y = 20.
    auto first = UIView::make({0, 0, 10, 10});
    auto second = UIView::make({0, 0, 10, 10});
    for (const auto& view : {first, second}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->heightAnchor().constraintEqualToConstant(20)->setActive(true);
        column->addArrangedSubview(view);
    }
    column->setFrame({0, 0, 100, 100});
    column->layoutIfNeeded();
    ASSERT_NEAR(second->frame().minY(), 20, 1e-9);
    first->setHidden(true);
    // The clock is not run between hiding and this call, so `setHidden` itself has to have marked
    // the stack for layout. The first view's 20 points go, and the second moves up to 0.
    column->layoutIfNeeded();
    EXPECT_NEAR(second->frame().minY(), 0, 1e-9);
    first->setHidden(false);
    column->layoutIfNeeded();
    EXPECT_NEAR(second->frame().minY(), 20, 1e-9);
}

namespace {

// A view that lays its own content out with constraints: a title centred in it.
struct CentredTitle {
    std::shared_ptr<UIView> view = UIView::make();
    std::shared_ptr<UILabel> title = UILabel::make();

    // The title is centred and may not start before the view's leading edge, which through the
    // centring also keeps its other end inside. The view is therefore at least as wide as its
    // title. Its height is fixed at 48, and its final width is left to the stack.
    CentredTitle() {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        title->setText("Continue");
        title->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->addSubview(title);
        NSLayoutConstraint::activate(
            {title->centerXAnchor().constraintEqualTo(view->centerXAnchor()),
             title->centerYAnchor().constraintEqualTo(view->centerYAnchor()),
             title->leadingAnchor().constraintGreaterThanOrEqualTo(view->leadingAnchor()),
             view->heightAnchor().constraintEqualToConstant(48)});
    }
};

// An arranged view that places its own subviews by constraints lays them out in the frame the
// stack gives it, not at the size it would have on its own.
TEST(UIStackViewConstraints, ArrangedViewLaysItsContentOutAtTheArrangedSize) {
    testsupport::ManualTime time;
    // Fill makes the view as wide as the stack, 300; centre leaves it as wide as its title. In
    // both cases the title's middle must lie at half the width the view was given.
    for (const auto alignment : {UIStackViewAlignment::fill, UIStackViewAlignment::center}) {
        auto stack = UIStackView::make(CGRect{0, 0, 300, 200});
        stack->setAxis(NSLayoutConstraintAxis::vertical);
        stack->setAlignment(alignment);
        CentredTitle button;
        stack->addArrangedSubview(button.view);
        stack->layoutIfNeeded();
        const CGFloat expectedWidth =
            alignment == UIStackViewAlignment::fill ? 300 : button.title->intrinsicContentSize().width;
        EXPECT_NEAR(button.view->frame().width(), expectedWidth, 1e-6) << int(alignment);
        EXPECT_NEAR(button.title->frame().midX(), expectedWidth / 2, 1e-6) << int(alignment);
        // The stack grows: the title follows.
        stack->setFrame({0, 0, 360, 200});
        stack->layoutIfNeeded();
        // Under centre alignment the view does not widen with the stack, so the new middle, 360 /
        // 2 = 180, applies to fill alone.
        if (alignment == UIStackViewAlignment::fill) {
            EXPECT_NEAR(button.title->frame().midX(), 180, 1e-6);
        }
    }
}

// A wrapping label arranged in a vertical stack takes the height of its text at the stack's
// width, also when the stack's width changes later and when the label's text changes.
TEST(UIStackViewConstraints, WrappingLabelFollowsWidthAndTextChanges) {
    testsupport::ManualTime time;
    auto container = UIView::make({0, 0, 320, 600});
    auto stack = UIStackView::make();
    stack->setAxis(NSLayoutConstraintAxis::vertical);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(stack);
    // Held in a variable because later steps change its constant. The stack has no height
    // constraint: its height has to come from the label and the box.
    auto width = stack->widthAnchor().constraintEqualToConstant(300);
    NSLayoutConstraint::activate({stack->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
                                  stack->topAnchor().constraintEqualTo(container->topAnchor()), width});
    auto body = UILabel::make();
    body->setNumberOfLines(0);
    body->setText("Ten minutes of slow breathing and a body scan to let the day go before sleep.");
    auto below = std::make_shared<Box>(CGSize{50, 50});
    stack->addArrangedSubview(body);
    stack->addArrangedSubview(below);
    // Lays out from the container down, then checks the whole chain: the label has the stack's
    // width, its height fits the text at that width, the box starts where the label ends, and the
    // stack is as high as both. A height kept from an earlier width or text would fail here.
    auto expectFitted = [&](CGFloat w, const char* what) {
        container->layoutIfNeeded();
        EXPECT_NEAR(body->frame().width(), w, 1e-6) << what;
        EXPECT_NEAR(body->frame().height(), body->sizeThatFits({w, 0}).height, 1e-6) << what;
        EXPECT_NEAR(below->frame().minY(), body->frame().maxY(), 1e-6) << what;
        EXPECT_NEAR(stack->frame().height(), body->frame().height() + 50, 1e-6) << what;
    };
    expectFitted(300, "first layout");
    width->setConstant(120);
    expectFitted(120, "narrower");
    // The text changes while the width stays at 120, so the new height can come from nothing but
    // the label's own change.
    body->setText("Short.");
    expectFitted(120, "shorter text");
    // Width and text both change before a single layout, which has to take up the two together.
    width->setConstant(300);
    body->setText("Ten minutes of slow breathing and a body scan to let the day go before sleep, twice.");
    expectFitted(300, "wider and longer");
}

}  // namespace

namespace {

// A vertical stack of centred views spaced 8 apart, laid out by constraints in `container`.
std::shared_ptr<UIStackView> centredStackIn(UIView& container) {
    auto stack = UIStackView::make();
    stack->setAxis(NSLayoutConstraintAxis::vertical);
    stack->setAlignment(UIStackViewAlignment::center);
    stack->setSpacing(8);
    // The caller still has to add constraints for the stack's position and width; its frame is not
    // turned into any.
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    container.addSubview(stack);
    return stack;
}

// A wrapping label without a preferred width in a centred vertical stack: it wraps at the
// stack's width (as wide as its longest line, centred), also after the stack narrows and widens
// again, and layout settles within the turn (a later turn lays nothing out).
TEST(UIStackViewConstraints, CentredWrappingLabelWrapsAtTheStacksWidthAndSettles) {
    testsupport::ManualTime time;
    auto container = UIView::make({0, 0, 390, 844});
    auto stack = centredStackIn(*container);
    auto width = stack->widthAnchor().constraintEqualToConstant(300);
    NSLayoutConstraint::activate({stack->centerXAnchor().constraintEqualTo(container->centerXAnchor()),
                                  stack->centerYAnchor().constraintEqualTo(container->centerYAnchor()),
                                  width});
    auto title = UILabel::make();
    title->setText("Saved");
    auto body = UILabel::make();
    body->setNumberOfLines(0);
    body->setTextAlignment(NSTextAlignment::center);
    body->setText("Ten minutes of slow breathing and a body scan to let the day go before sleep.");
    stack->addArrangedSubview(title);
    stack->addArrangedSubview(body);

    struct Step {
        CGFloat width;
        const char* what;
    };
    // Going back to 300 after 140 catches a label that holds on to its narrow wrapping. At 1000
    // the text fits with room to spare, and the label must be narrower than the stack. That the
    // stack is then wider than its container does not matter, as the label's frame is measured in
    // the stack.
    for (const Step step : {Step{300, "first layout"}, Step{140, "narrower"}, Step{300, "wide again"},
                            Step{1000, "wider than the text"}}) {
        width->setConstant(step.width);
        // The run loop does the layout here, not a direct call. The `needsLayout` check at the end
        // of the step then shows that nothing was marked again while laying out.
        time.runUntilIdle();
        // The fitted width is that of the longest line, so it can be less than the stack's. The
        // label takes this width and sits with its middle at half the stack's.
        const CGSize fitted = body->sizeThatFits({step.width, 0});
        EXPECT_NEAR(body->frame().width(), fitted.width, 1e-6) << step.what;
        EXPECT_NEAR(body->frame().height(), fitted.height, 1e-6) << step.what;
        EXPECT_NEAR(body->frame().midX(), step.width / 2, 1e-6) << step.what;
        // The 8 is the spacing set in `centredStackIn`.
        EXPECT_NEAR(stack->frame().height(), title->frame().height() + 8 + fitted.height, 1e-6) << step.what;
        EXPECT_FALSE(body->needsLayout() || stack->needsLayout() || container->needsLayout()) << step.what;
    }
    // Guards the test itself: if the text took as many lines at 300 as at 1000, the steps would
    // not exercise wrapping.
    EXPECT_LT(body->sizeThatFits({1000, 0}).height, body->sizeThatFits({300, 0}).height)
        << "the widths above are wide enough to change the wrapping";
}

}  // namespace

namespace {

// A picture whose height follows its width (height = width / 1.5), with a pixel size of its own
// that must not decide its frame.
std::shared_ptr<Box> picture(CGSize pixels) {
    auto view = std::make_shared<Box>(pixels);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The multiplier is 1 / 1.5 with no constant added, so a width of 300 gives a height of 200.
    view->heightAnchor().constraintEqualTo(view->widthAnchor(), 1 / 1.5, 0)->setActive(true);
    return view;
}

// An arranged view's size along the axis comes from its constraints at the size the stack gives
// it across the axis: a width-to-height relation holds in every alignment and in both axes.
TEST(UIStackViewConstraints, ArrangedViewKeepsItsWidthToHeightRelation) {
    testsupport::ManualTime time;
    struct Case {
        NSLayoutConstraintAxis axis;
        UIStackViewAlignment alignment;
        CGSize pixels;
        CGSize expected;
    };
    // Fill sets the width to 300, so the height is 300 / 1.5 = 200 whatever the pixel size; -1 by
    // -1 stands for no natural size. Centre keeps the view's own 90, giving 60. Leading would
    // allow 600 but is held to the stack's 300. In the horizontal stack the height of 100 is
    // given, so the relation runs the other way: 100 * 1.5 = 150.
    const Case cases[] = {
        {NSLayoutConstraintAxis::vertical, UIStackViewAlignment::fill, {30, 90}, {300, 200}},
        {NSLayoutConstraintAxis::vertical, UIStackViewAlignment::fill, {-1, -1}, {300, 200}},
        {NSLayoutConstraintAxis::vertical, UIStackViewAlignment::center, {90, 10}, {90, 60}},
        {NSLayoutConstraintAxis::vertical, UIStackViewAlignment::leading, {600, 10}, {300, 200}},
        {NSLayoutConstraintAxis::horizontal, UIStackViewAlignment::fill, {10, 10}, {150, 100}},
    };
    for (const auto& c : cases) {
        const bool across = c.axis == NSLayoutConstraintAxis::horizontal;
        auto stack = UIStackView::make(CGRect{0, 0, 300, across ? 100.0 : 400.0});
        stack->setAxis(c.axis);
        stack->setAlignment(c.alignment);
        auto view = picture(c.pixels);
        stack->addArrangedSubview(view);
        // Room left over goes to the box after it.
        stack->addArrangedSubview(std::make_shared<Box>(CGSize{20, 20}));
        stack->layoutIfNeeded();
        EXPECT_NEAR(view->frame().width(), c.expected.width, 1e-6) << int(c.axis) << " " << int(c.alignment);
        EXPECT_NEAR(view->frame().height(), c.expected.height, 1e-6)
            << int(c.axis) << " " << int(c.alignment);
    }
}

// A card of a picture above a wrapping title, pinned to its centred stack's width less a padding:
// it takes that width, its height follows, and the layout settles within the turn, also when the
// stack's width changes.
TEST(UIStackViewConstraints, CentredStackWithAViewPinnedToItsWidthSettles) {
    testsupport::ManualTime time;
    auto container = UIView::make({0, 0, 390, 844});
    auto stack = centredStackIn(*container);
    // The inset on the leading side and the centring together fix the stack's width: 390 - 2 * 24
    // = 342. Changing this one constant narrows the stack from both sides.
    auto inset = stack->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 24);
    NSLayoutConstraint::activate({inset, stack->centerXAnchor().constraintEqualTo(container->centerXAnchor()),
                                  stack->topAnchor().constraintEqualTo(container->topAnchor(), 40)});
    auto heading = UILabel::make();
    heading->setNumberOfLines(0);
    heading->setText("Wie fühlst du dich heute, bevor die Sitzung beginnt?");
    auto card = UIStackView::make();
    card->setAxis(NSLayoutConstraintAxis::vertical);
    card->setSpacing(12);
    // No natural size, so the picture's height can come from nothing but its ratio to the card's
    // width.
    auto image = picture({-1, -1});
    auto title = UILabel::make();
    title->setNumberOfLines(0);
    title->setTextAlignment(NSTextAlignment::center);
    title->setText("Nimm dir einen Moment und halte fest, wie es dir gerade geht.");
    card->addArrangedSubview(image);
    card->addArrangedSubview(title);
    stack->addArrangedSubview(heading);
    stack->addArrangedSubview(card);
    // Activated after the card has joined the stack, so the two views it relates are in one tree.
    // The stack's width follows from the container, which lets the card depend on it without a
    // circle.
    card->widthAnchor().constraintEqualTo(stack->widthAnchor(), 1, -32)->setActive(true);

    // An inset of 24 gives a card of 390 - 48 - 32 = 310 and a picture 206.667 high; 60 gives 238
    // and 158.667. The return to 24 checks that nothing remains from the narrower layout.
    for (const CGFloat side : {24.0, 60.0, 24.0}) {
        inset->setConstant(side);
        time.runUntilIdle();
        const CGFloat width = 390 - 2 * side - 32;
        EXPECT_NEAR(card->frame().width(), width, 1e-6) << side;
        EXPECT_NEAR(card->frame().midX(), stack->bounds().midX(), 1e-6) << side;
        EXPECT_NEAR(image->frame().height(), width / 1.5, 1e-6) << side;
        EXPECT_NEAR(title->frame().height(), title->sizeThatFits({width, 0}).height, 1e-6) << side;
        // Built up from the inside: picture, the card's spacing of 12 and the title make the card.
        // The next check adds the heading and the outer spacing of 8 to reach the stack's height.
        EXPECT_NEAR(card->frame().height(), width / 1.5 + 12 + title->frame().height(), 1e-6) << side;
        EXPECT_NEAR(stack->frame().height(), heading->frame().height() + 8 + card->frame().height(), 1e-6)
            << side;
        EXPECT_FALSE(card->needsLayout() || stack->needsLayout() || container->needsLayout()) << side;
    }
}

}  // namespace
