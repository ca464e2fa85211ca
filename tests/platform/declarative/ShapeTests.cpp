/*
 * Checks shapes at the level of their layers: the path, stroke range and fill colour, the pixels
 * of a rendered image, and the geometry of a gradient while its shape is resized. Most of it
 * starts from a hosted tree, in which the shape layer is looked up by type. The animation tests
 * move a controlled clock in 100 ms steps past the end of a one-second animation, so they see both
 * the values on the way and the state after it.
 */
#include <chrono>
#include <memory>
#include <optional>

#include "HostFixture.hpp"
#include "declarative/Animation.hpp"
#include "declarative/Color.hpp"
#include "declarative/ImageRenderer.hpp"
#include "declarative/LinearGradient.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/State.hpp"
#include "ui/CAShapeLayer.hpp"

namespace {

using namespace declarative;
using declarativetest::HostFixture;

using ShapeTest = HostFixture;

// Looks at each view's own backing layer and returns the first that is a shape layer; the cast
// yields null for other kinds. Sublayers are not searched. Null means that no view matched.
std::shared_ptr<ui::CAShapeLayer> shapeLayer(const std::shared_ptr<ui::UIView>& root) {
    for (auto& view : HostFixture::find<ui::UIView>(root)) {
        if (auto layer = std::dynamic_pointer_cast<ui::CAShapeLayer>(view->layer())) return layer;
    }
    return nullptr;
}

TEST_F(ShapeTest, ATrimmedStrokedCircleDrawsPartOfARingInsideItsFrame) {
    StrokeStyle style;
    style.lineWidth = 8;
    style.lineCap = ui::CGLineCap::round;
    auto root = host(Circle().trim(0.25, 0.75).stroke(Color::red(), style).frame(100, 100));
    auto layer = shapeLayer(root);
    ASSERT_NE(layer, nullptr);
    // The trim is carried by the stroke range while the path stays the whole circle, which is why
    // the box below is that of the full ring and not of half of it.
    EXPECT_EQ(layer->strokeStart(), 0.25);
    EXPECT_EQ(layer->strokeEnd(), 0.75);
    EXPECT_EQ(layer->lineWidth(), 8);
    EXPECT_EQ(layer->lineCap, ui::CGLineCap::round);
    EXPECT_FALSE(layer->fillColor().has_value());
    // The stroke stays inside the frame: the ring's outline is inset by half the line.
    const auto box = layer->path()->boundingBoxOfPath();
    // Half of the 8 point line is 4, and the outline's width is 100 - 2 * 4 = 92.
    EXPECT_NEAR(box.minX(), 4, 0.01);
    EXPECT_NEAR(box.size.width, 92, 0.01);
}

TEST_F(ShapeTest, ShapesFillWithTheForegroundStyleOrTheirOwnFill) {
    auto root = host(VStack({RoundedRectangle(12, RoundedCornerStyle::continuous).frame(80, 40),
                             Capsule().fill(Color::green()).frame(80, 40)})
                         .foregroundStyle(Color::blue()));
    // Filled in the order the views are found; the checks below take index 0 for the rounded
    // rectangle, the stack's first child.
    std::vector<std::optional<ui::CGColor>> fills;
    for (auto& view : find<ui::UIView>(root)) {
        if (auto layer = std::dynamic_pointer_cast<ui::CAShapeLayer>(view->layer()))
            fills.push_back(layer->fillColor());
    }
    // Stops before the indexing below if the number of shape layers is not two.
    ASSERT_EQ(fills.size(), 2u);
    // System colours depend on the traits, so the expected ones are resolved against those of the
    // window the shapes are in.
    EXPECT_EQ(fills[0], ui::UIColor::systemBlue().resolvedColor(window->traitCollection()).cgColor());
    EXPECT_EQ(fills[1], ui::UIColor::systemGreen().resolvedColor(window->traitCollection()).cgColor());
}

// A gradient fill reaches a rectangle's corners and keeps inside a rounder shape's outline.
TEST_F(ShapeTest, AGradientFillsARectangleToItsCornersAndKeepsInsideOtherOutlines) {
    const LinearGradient fade({Color::red(), Color::blue()}, UnitPoint::top(), UnitPoint::bottom());
    // With no spacing the shapes take the columns 0 to 39, 40 to 79 and 80 to 119, and the sample
    // points below are given in those.
    ImageRenderer renderer(HStack(0, {Rectangle().fill(fade).frame(40, 40), Circle().fill(fade).frame(40, 40),
                                      RoundedRectangle(12).fill(fade).frame(40, 40)}));
    // One pixel for each point, so sample coordinates can be read as layout coordinates.
    renderer.scale = 1;
    const auto image = renderer.uiImage();
    ASSERT_TRUE(image.has_value());
    const auto shown = *image->cgImage();
    // As an example, (41, 1) lies in the circle's square but about 26 points from its centre at
    // (60, 20), beyond the radius of 20.
    const struct {
        const char* where;
        std::size_t x, y;
        bool painted;
    } points[] = {
        {"the rectangle's top-left corner", 0, 0, true},
        {"the rectangle's bottom-right corner", 39, 39, true},
        {"the circle's middle", 60, 20, true},
        {"beside the circle", 41, 1, false},
        {"the rounded rectangle's middle", 100, 20, true},
        {"outside the rounded rectangle's corner", 80, 39, false},
    };
    // An alpha of 0.9 or less counts as unpainted, which leaves a little room for rounding at the
    // painted points.
    for (const auto& point : points)
        EXPECT_EQ(shown.pixel(point.x, point.y).alpha > 0.9, point.painted) << point.where;
}

// A gradient-filled shape resized by an animation: its gradient keeps to the shape's bounds on
// every frame, neither lagging behind them nor jumping ahead to where they end.
TEST_F(ShapeTest, AGradientFillKeepsToItsShapeWhileAnAnimationResizesIt) {
    struct Growing {
        State<bool> grown{false};
        std::shared_ptr<std::optional<Binding<bool>>> binding =
            std::make_shared<std::optional<Binding<bool>>>();
        View body() const {
            const LinearGradient fade({Color::red(), Color::blue()}, UnitPoint::top(), UnitPoint::bottom());
            return Rectangle()
                .fill(fade)
                .frame(100, *grown ? 300 : 100)
                .onAppear([binding = binding, state = grown.binding()] { *binding = state; });
        }
    } growing;
    auto root = host(growing);
    auto shape = shapeLayer(root);
    ASSERT_NE(shape, nullptr);
    // The gradient is the shape layer's single sublayer, so its frame and the shape's bounds share
    // one coordinate space and can be compared directly.
    ASSERT_EQ(shape->sublayers().size(), 1u);
    const auto gradient = shape->sublayers().front();
    // The height goes linearly from 100 to 300 in one second: after frame 4, for example, both
    // layers should be near 180.
    withAnimation(Animation::linear(1), [&] { (*growing.binding)->set(true); });
    for (int frame = 1; frame <= 12; ++frame) {
        time.run(std::chrono::milliseconds(100));
        // Lays out again on each step, so a gradient that snapped to its final size during a
        // layout would show up here.
        root->layoutIfNeeded();
        const auto around = shape->presentation()->bounds();
        const auto filled = gradient->presentation()->frame();
        EXPECT_NEAR(filled.height(), around.height(), 0.5) << "frame " << frame;
        EXPECT_NEAR(filled.minY(), around.minY(), 0.5) << "frame " << frame;
    }
    EXPECT_NEAR(gradient->presentation()->frame().height(), 300, 1e-6);
}

// A gradient-filled shape resized inside a view animation that reports its end: the gradient
// following the resize does not end the animation for it when it is laid out again midway.
TEST_F(ShapeTest, AResizeFollowedByItsGradientReportsItsEndOnceFinished) {
    const LinearGradient fade({Color::red(), Color::blue()}, UnitPoint::top(), UnitPoint::bottom());
    auto root = host(Rectangle().fill(fade), {0, 0, 100, 100});
    std::shared_ptr<ui::UIView> shapeView;
    // The view is wanted here and not its layer, because the loop below asks it for new layouts.
    for (auto& view : find<ui::UIView>(root))
        if (std::dynamic_pointer_cast<ui::CAShapeLayer>(view->layer())) shapeView = view;
    ASSERT_NE(shapeView, nullptr);
    // The completion block captures both by reference, so they must outlive the animation; the
    // clock runs past its end before they go out of scope.
    int reports = 0;
    bool finished = false;
    ui::UIView::animate(
        1,
        [&] {
            root->setFrame({0, 0, 100, 300});
            // Laying out inside the block makes the shape's resize part of this animation; a later
            // pass would do it outside the block.
            root->layoutIfNeeded();
        },
        [&](bool done) {
            ++reports;
            finished = done;
        });
    for (int frame = 1; frame <= 12; ++frame) {
        time.run(std::chrono::milliseconds(100));
        // The forced layouts stop at 0.8 s and no report may have come by 0.9 s. The steps around
        // the one-second mark go unchecked, so the exact step of the report is left open.
        if (frame < 9) {
            shapeView->setNeedsLayout();
            shapeView->layoutIfNeeded();
        }
        if (frame < 10) {
            EXPECT_EQ(reports, 0) << "frame " << frame;
        }
    }
    // One report rules out a second one from the gradient's part, and true means that the
    // animation ran to its end instead of being cut short.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(finished);
}

}  // namespace
