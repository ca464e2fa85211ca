/*
 * A wrapping layout is hosted and its children's frames are checked, and a view is rendered to an
 * image without a window. The layout measures and places in two separate passes that share no
 * stored result, so both must break lines by the same rule or the reported height will not match
 * the rows. Children and pixels are told apart by colour.
 */
#include <algorithm>

#include "HostFixture.hpp"
#include "declarative/Color.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/ImageRenderer.hpp"
#include "declarative/Layout.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace {

using namespace declarative;
using declarativetest::HostFixture;

// Rows that wrap when the next child would pass the width offered.
class WrappingRows final : public Layout {
public:
    explicit WrappingRows(CGFloat spacing) : spacing_(spacing) {}
    // Walks the children once, keeping the current line's height and the top of that line. For
    // sizes 40x20, 40x30 and 40x40 with width 130 and spacing 10, x runs 0, 50, 100; the third
    // would end at 140, so it wraps to y = 40 and the result is 130 by 80.
    CGSize sizeThatFits(ProposedViewSize proposal, const LayoutSubviews& subviews) const override {
        // With no width offered nothing can wrap, and all children share one line.
        const CGFloat width = proposal.width.value_or(infinity);
        CGFloat x = 0, y = 0, line = 0, widest = 0;
        for (const auto& subview : subviews) {
            const auto size = subview.sizeThatFits({});
            // The test for x > 0 keeps a child wider than the whole width on the line it starts,
            // instead of leaving an empty line above it.
            if (x > 0 && x + size.width > width) {
                y += line + spacing_;
                x = 0;
                line = 0;
            }
            x += size.width + spacing_;
            // By now x includes the gap after this child, which is not part of the line's width.
            widest = std::max(widest, x - spacing_);
            line = std::max(line, size.height);
        }
        // A finite offer is taken in full even when the lines are shorter; an infinite one can't
        // be, so the widest line is returned.
        return {std::isinf(width) ? widest : width, y + line};
    }
    void placeSubviews(const CGRect& bounds, ProposedViewSize,
                       const LayoutSubviews& subviews) const override {
        CGFloat x = bounds.minX(), y = bounds.minY(), line = 0;
        for (const auto& subview : subviews) {
            const auto size = subview.sizeThatFits({});
            // Compares with the left edge, not with zero, because the bounds may start anywhere.
            if (x > bounds.minX() && x + size.width > bounds.maxX()) {
                x = bounds.minX();
                y += line + spacing_;
                line = 0;
            }
            // Passes the same empty proposal that was used to measure, so the child takes the size
            // the line was built with.
            subview.place({x, y}, UnitPoint::topLeading(), {});
            x += size.width + spacing_;
            line = std::max(line, size.height);
        }
    }

private:
    CGFloat spacing_;
};

using CustomLayoutTest = HostFixture;

TEST_F(CustomLayoutTest, ACustomLayoutMeasuresAndPlacesItsChildren) {
    const ui::UIColor colours[] = {ui::UIColor::red(), ui::UIColor::green(), ui::UIColor::blue()};
    auto root =
        host(LayoutView(
                 std::make_shared<WrappingRows>(10),
                 {ForEach(0, 3, [&](int index) { return Color(colours[index]).frame(40, 20 + 10 * index); })})
                 .frame(FixedFrame{.width = 130}));
    std::vector<CGRect> frames;
    // Collects by colour, so the frames come out in child order whatever the order of the view
    // tree.
    for (const auto& colour : colours) {
        for (auto& view : find<ui::UIView>(root)) {
            if (view->backgroundColor() == colour) frames.push_back(frameInWindow(view));
        }
    }
    ASSERT_EQ(frames.size(), 3u);
    // 40 + 10 + 40 fit in 130; the third wraps below the taller of the first line.
    const CGFloat top = frames[0].minY();
    EXPECT_EQ(frames[1].minX() - frames[0].minX(), 50);
    EXPECT_EQ(frames[1].minY(), top);
    EXPECT_EQ(frames[2].minX(), frames[0].minX());
    EXPECT_EQ(frames[2].minY(), top + 30 + 10);
}

TEST(ImageRendererTest, RendersAViewAtItsIdealSizeAndScale) {
    testsupport::ManualTime time;
    ImageRenderer renderer(
        HStack(0, {Color(ui::UIColor::red()).frame(30, 20), Color(ui::UIColor::blue()).frame(10, 20)}));
    // The size stays 40 by 20 in points, while the pixel width doubles to 80. Red then covers
    // pixels 0 to 59 across and blue 60 to 79, so the samples at 10 and 70 fall one in each.
    renderer.scale = 2;
    const auto image = renderer.uiImage();
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), (CGSize{40, 20}));
    const auto pixels = *image->cgImage();
    EXPECT_EQ(pixels.width(), 80u);
    EXPECT_NEAR(pixels.pixel(10, 10).red, 1, 0.01);
    EXPECT_NEAR(pixels.pixel(70, 10).blue, 1, 0.01);

    // An empty view has no area to draw, so there is no image at all.
    EXPECT_FALSE(ImageRenderer(EmptyView()).uiImage().has_value());
}

}  // namespace
