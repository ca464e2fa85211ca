#include "HostFixture.hpp"
#include "declarative/Color.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "ui/CAShapeLayer.hpp"

namespace {

using namespace declarative;
using declarativetest::HostFixture;

using ShapeTest = HostFixture;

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
    EXPECT_EQ(layer->strokeStart(), 0.25);
    EXPECT_EQ(layer->strokeEnd(), 0.75);
    EXPECT_EQ(layer->lineWidth(), 8);
    EXPECT_EQ(layer->lineCap, ui::CGLineCap::round);
    EXPECT_FALSE(layer->fillColor().has_value());
    // The stroke stays inside the frame: the ring's outline is inset by half the line.
    const auto box = layer->path()->boundingBoxOfPath();
    EXPECT_NEAR(box.minX(), 4, 0.01);
    EXPECT_NEAR(box.size.width, 92, 0.01);
}

TEST_F(ShapeTest, ShapesFillWithTheForegroundStyleOrTheirOwnFill) {
    auto root = host(VStack({RoundedRectangle(12, RoundedCornerStyle::continuous).frame(80, 40),
                             Capsule().fill(Color::green()).frame(80, 40)})
                         .foregroundStyle(Color::blue()));
    std::vector<std::optional<ui::CGColor>> fills;
    for (auto& view : find<ui::UIView>(root)) {
        if (auto layer = std::dynamic_pointer_cast<ui::CAShapeLayer>(view->layer()))
            fills.push_back(layer->fillColor());
    }
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0], ui::UIColor::systemBlue().resolvedColor(window->traitCollection()).cgColor());
    EXPECT_EQ(fills[1], ui::UIColor::systemGreen().resolvedColor(window->traitCollection()).cgColor());
}

}  // namespace
