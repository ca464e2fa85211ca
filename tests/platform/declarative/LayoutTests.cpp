/*
 * Checks where hosted view trees end up, by comparing view frames in window coordinates with
 * numbers worked out by hand for a 390 by 844 point window. Each test hosts a tree, finds the view
 * it cares about by background colour, label text or view type, and reads its geometry. The table
 * of stack, frame and padding cases runs through one loop; the remaining tests cover the safe
 * area, text measuring and image scaling. Tests that host several trees in turn detach each one
 * before hosting the next.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.hpp"
#include "declarative/Color.hpp"
#include "declarative/Image.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"
#include "ui/UIImageView.hpp"

namespace {

using namespace declarative;
using declarativetest::HostFixture;
using ui::UIColor;

// One tree and the window frames its coloured views must get. The colour is the lookup key, so
// within a case each colour has to stand for a single view.
struct LayoutCase {
    const char* name;
    View root;
    std::vector<std::pair<UIColor, CGRect>> expected;
};

Color red() { return Color(UIColor::red()); }
Color blue() { return Color(UIColor::blue()); }

// Trees smaller than the window are centred in it, and the expected origins follow from that. In
// the first case the stack is 200 wide and 50 + 10 + 30 = 90 tall, so it starts at x (390 - 200) /
// 2 = 95 and y (844 - 90) / 2 = 377, and blue sits 60 lower at 437. Padding counts towards the
// centred size: 20 + 100 + 40 = 160 wide starts at 115, which puts red at 135.
std::vector<LayoutCase> cases() {
    // Sizes are shared out before anything is centred: the fixed blue 90 is taken from 390 first,
    // which leaves 300 for the red child that would accept any width. In the offset case the stack
    // stays centred at y 372 and red alone moves by (10, 20), so blue remains at 422.
    return {
        {"vstack leading, spacing 10",
         VStack(HorizontalAlignment::leading, 10, {red().frame(100, 50), blue().frame(200, 30)}),
         {{UIColor::red(), {95, 377, 100, 50}}, {UIColor::blue(), {95, 437, 200, 30}}}},
        {"hstack bottom, no spacing",
         HStack(VerticalAlignment::bottom, 0, {red().frame(100, 50), blue().frame(50, 30)}),
         {{UIColor::red(), {120, 397, 100, 50}}, {UIColor::blue(), {220, 417, 50, 30}}}},
        {"spacer takes what the others leave, with no gap beside it",
         HStack({red().frame(50, 50), Spacer(), blue().frame(50, 50)}).frame(FixedFrame{.width = 300}),
         {{UIColor::red(), {45, 397, 50, 50}}, {UIColor::blue(), {295, 397, 50, 50}}}},
        {"default spacing between views",
         HStack({red().frame(50, 50), blue().frame(50, 50)}),
         {{UIColor::red(), {141, 397, 50, 50}}, {UIColor::blue(), {199, 397, 50, 50}}}},
        {"padding per edge",
         red().frame(100, 100).padding(EdgeInsets{10, 20, 30, 40}),
         {{UIColor::red(), {135, 362, 100, 100}}}},
        {"flexible frame to the full width, leading",
         red().frame(100, 20).frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()}),
         {{UIColor::red(), {0, 412, 100, 20}}}},
        {"flexible frame clamps to its maximum",
         red().frame(FlexibleFrame{.maxWidth = 300, .maxHeight = 40}),
         {{UIColor::red(), {45, 402, 300, 40}}}},
        {"minimum width grows a small child's frame",
         red().frame(50, 10).frame(FlexibleFrame{.minWidth = 120}).background(blue(), EdgeSet::none),
         {{UIColor::red(), {170, 417, 50, 10}}, {UIColor::blue(), {135, 417, 120, 10}}}},
        {"zstack top trailing",
         ZStack(Alignment::topTrailing(), {red().frame(100, 100), blue().frame(40, 40)}),
         {{UIColor::red(), {145, 372, 100, 100}}, {UIColor::blue(), {205, 372, 40, 40}}}},
        {"the least flexible child is sized first",
         HStack(0, {red().frame(FlexibleFrame{.maxWidth = infinity}).frame(FixedFrame{.height = 10}),
                    blue().frame(90, 10)}),
         {{UIColor::red(), {0, 417, 300, 10}}, {UIColor::blue(), {300, 417, 90, 10}}}},
        {"equal flexible children share equally",
         VStack(0, {red(), blue()}),
         {{UIColor::red(), {0, 0, 390, 422}}, {UIColor::blue(), {0, 422, 390, 422}}}},
        {"offset moves without changing the layout",
         VStack(0, {red().frame(50, 50).offset(10, 20), blue().frame(50, 50)}),
         {{UIColor::red(), {180, 392, 50, 50}}, {UIColor::blue(), {170, 422, 50, 50}}}},
        {"negative fixed lengths count as zero",
         VStack(0, {red().frame(-20, 10), blue().frame(50, 50)}),
         {{UIColor::red(), {195, 392, 0, 10}}, {UIColor::blue(), {170, 402, 50, 50}}}},
    };
}

// Returns the first view found under root with exactly this background, or null when there is
// none. A case with two views of one colour would be checked against just one of them.
std::shared_ptr<ui::UIView> coloured(const std::shared_ptr<ui::UIView>& root, const UIColor& colour) {
    for (auto& view : HostFixture::find<ui::UIView>(root)) {
        if (view->backgroundColor() == colour) return view;
    }
    return nullptr;
}

using LayoutTest = HostFixture;

TEST_F(LayoutTest, StacksFramesAndPaddingPlaceTheirChildren) {
    for (auto& layoutCase : cases()) {
        SCOPED_TRACE(layoutCase.name);
        auto root = host(layoutCase.root);
        for (const auto& [colour, frame] : layoutCase.expected) {
            auto view = coloured(root, colour);
            // A missing view ends the whole test here, so the cases after it do not run.
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(frameInWindow(view), frame);
        }
        root->removeFromSuperview();
    }
}

TEST_F(LayoutTest, ContentStaysInTheSafeAreaUnlessItIgnoresIt) {
    // The insets go top, left, bottom, right, so 844 - 47 - 34 = 763 points of height remain
    // between them.
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto inside = host(red().frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity}));
    EXPECT_EQ(frameInWindow(coloured(inside, UIColor::red())), (CGRect{0, 47, 390, 763}));
    inside->removeFromSuperview();

    auto ignoring = host(blue().ignoresSafeArea());
    EXPECT_EQ(frameInWindow(coloured(ignoring, UIColor::blue())), (CGRect{0, 0, 390, 844}));
    ignoring->removeFromSuperview();

    // A background's style reaches under the safe area; the content it backs does not.
    auto backed = host(
        Text("Body").frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity}).background(red()));
    EXPECT_EQ(frameInWindow(coloured(backed, UIColor::red())), (CGRect{0, 0, 390, 844}));
    // The label is smaller than its flexible frame, so the check takes the superview, which stands
    // for that frame and starts at the top inset.
    EXPECT_EQ(frameInWindow(label(backed, "Body")->superview()).minY(), 47);
    backed->removeFromSuperview();

    // Scroll content has no safe area: a row's backing stays with its row.
    auto scrolled =
        host(ScrollView(VStack({Text("Row").frame(FlexibleFrame{.maxWidth = infinity}).background(red())})));
    EXPECT_EQ(frameInWindow(coloured(scrolled, UIColor::red())).minY(), 47);
}

TEST_F(LayoutTest, TextWrapsAtTheWidthOfferedAndHugsShortText) {
    const std::string longText = "A sentence long enough that it cannot fit on one line of a narrow column";
    auto root = host(VStack({Text("Short"), Text(longText).frame(FixedFrame{.width = 120})}));
    auto shortLabel = label(root, "Short");
    auto longLabel = label(root, longText);
    EXPECT_LT(shortLabel->bounds().size.width, 120);
    EXPECT_LE(longLabel->bounds().size.width, 120);
    // A height over twice that of the one-line label shows that the long text wrapped rather than
    // being cut off at 120 points.
    EXPECT_GT(longLabel->bounds().size.height, 2 * shortLabel->bounds().size.height);
}

TEST_F(LayoutTest, ImagesKeepTheirSizeOrFitTheirFrameKeepingTheirShape) {
    // Four bytes a pixel, so 20 by 10 pixels take 800 bytes in rows of 80. The 2:1 shape makes a
    // lost aspect ratio visible in the expected sizes.
    std::vector<std::uint8_t> pixels(20 * 10 * 4, 0xff);
    const auto bitmap = *ui::CGImage::create(20, 10, 20 * 4, pixels.data());
    const ui::UIImage image(bitmap);
    struct Case {
        const char* name;
        View view;
        CGSize expected;
    };
    const Case cases[] = {
        {"natural size", Image(image).frame(100, 100), {20, 10}},
        {"resizable fills", Image(image).resizable().frame(100, 100), {100, 100}},
        {"fit keeps the shape", Image(image).resizable().scaledToFit().frame(100, 100), {100, 50}},
        {"fill covers the frame", Image(image).resizable().scaledToFill().frame(100, 100), {200, 100}},
        {"explicit ratio",
         Image(image).resizable().aspectRatio(1, ContentMode::fit).frame(100, 60),
         {60, 60}},
        {"missing asset shows nothing", Image("no-such-asset").frame(100, 100), {0, 0}},
    };
    // The image view's own bounds are compared, not those of the frame around it. Fitting scales
    // by min(100 / 20, 100 / 10) = 5 to 100 by 50; filling scales by 10 to 200 by 100 and
    // overflows the frame.
    for (const auto& [name, view, expected] : cases) {
        SCOPED_TRACE(name);
        auto root = host(view);
        // at(0) throws when there is no image view, so the missing asset too has to yield one, of
        // zero size.
        auto imageView = find<ui::UIImageView>(root).at(0);
        EXPECT_EQ(imageView->bounds().size, expected);
        root->removeFromSuperview();
    }
}

TEST_F(LayoutTest, TextIsMeasuredAgainWhenItsWordsOrFontChange) {
    auto root = host(Text("Hi"));
    // The same label is held through both root view changes, so the later sizes are right only if
    // it was kept and laid out again. The this-> is needed because the local variable hides the
    // fixture's method.
    auto label = this->label(root, "Hi");
    const auto small = label->bounds().size;
    root->setRootView(Text("Hi there, a longer line"));
    settle();
    EXPECT_GT(label->bounds().size.width, small.width * 3);
    root->setRootView(Text("Hi").font(Font::largeTitle()));
    settle();
    EXPECT_GT(label->bounds().size.height, small.height * 1.5);
    // An offer of 1e7 points each way is no real limit, so the label must have its natural size,
    // with nothing left over from the previous font.
    EXPECT_EQ(label->bounds().size, label->sizeThatFits({1e7, 1e7}));
}

TEST_F(LayoutTest, StacksPlaceTextAtTheWidthItWasMeasuredWith) {
    // A stack sized to its content shares out its own width as it did when measuring, and a
    // spacer beside a text leaves it the room it needs.
    auto root = host(VStack({HStack(12, {Text("Play").padding(12), Text("Later")}),
                             HStack({Text("Length 10 min"), Spacer(), Color(UIColor::red()).frame(94, 32)})
                                 .frame(FixedFrame{.width = 318})}));
    // Gives the height of one line; a text placed with too little width would wrap and come out
    // taller.
    const CGFloat oneLine = label(root, "Later")->bounds().size.height;
    for (const char* text : {"Play", "Length 10 min"}) {
        SCOPED_TRACE(text);
        auto view = label(root, text);
        EXPECT_EQ(view->bounds().size.height, oneLine);
        // In the stack of 318 the colour takes 94, so 224 points remain. The text has to get its
        // natural width out of them before the spacer gets the rest.
        EXPECT_EQ(view->bounds().size.width, view->sizeThatFits({1e7, 1e7}).width);
    }
}

}  // namespace
