/*
 * Drives scroll views with simulated touches and a controlled clock, then checks the content
 * offset they come to rest at. The carousels give their cards ids, a scroll target layout and a
 * bound position, which links a drag to the id reported and a written id to a scroll. Their
 * expected offsets come from the card stride less the leading margin. Offsets change over time, so
 * a test runs the clock after a drag or a write to a binding before it reads the result.
 */
#include <chrono>
#include <memory>

#include "HostFixture.hpp"
#include "declarative/Color.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/State.hpp"
#include "declarative/Text.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIScrollView.hpp"

namespace {

using namespace declarative;
using namespace std::chrono_literals;
using declarativetest::HostFixture;

struct ScrollTest : HostFixture {
    // Built from the base fixture's window, which must therefore exist once the base is
    // constructed: this member is initialised after the base class and before SetUp or the test
    // body runs.
    ui::TouchDriver driver{window};
    std::shared_ptr<ui::UIScrollView> scrollView(const std::shared_ptr<ui::UIView>& root) {
        // Throws when the tree holds no scroll view, which fails the test at once.
        return find<ui::UIScrollView>(root).at(0);
    }
    // Deceleration eases out over several seconds.
    void settleScrolling() { time.run(10s); }
    // A slow drag to the left by `distance`, released without a flick, then the rest.
    void dragLeft(CGFloat distance, double duration = 0.6) {
        // The y of 422 is the window's middle, where the 100 and 120 point tall carousels are
        // centred, so the touch lands on their cards.
        driver.drag({300, 422}, {300 - distance, 422}, duration, 12);
        settleScrolling();
    }
};

// Cards of 300 points, side by side, the first at the leading content margin.
struct Carousel {
    // Starts with no value, so the first resting place comes from the content margin and not from
    // a requested id.
    State<std::optional<int>> position;
    // Kept behind a shared pointer so that a binding stored by any copy of the struct is visible
    // in the one the test holds. The optional is empty until onAppear has run.
    std::shared_ptr<std::optional<Binding<std::optional<int>>>> probe =
        std::make_shared<std::optional<Binding<std::optional<int>>>>();
    // The two side margins of 45 and a card of 300 add up to the window's 390, so a resting card
    // is centred and card n rests at offset 300 * n - 45: -45, 255, 555, 855. The closure in
    // onAppear captures the probe and the binding by value and so does not depend on this struct's
    // lifetime.
    View body() const {
        return ScrollView(
                   AxisSet::horizontal, false,
                   HStack(0,
                          {ForEach(0, 5,
                                   [](int index) {
                                       // The id is the value the position binding reports and
                                       // accepts, so it has to be an int and unique among the
                                       // cards.
                                       return Text("Card " + std::to_string(index)).frame(300, 100).id(index);
                                   })})
                       .scrollTargetLayout())
            .scrollTargetBehavior(ScrollTargetBehavior::viewAligned())
            .contentMargins(EdgeSet::horizontal, 45, ContentMarginPlacement::scrollContent)
            .scrollPosition(position.binding())
            .frame(FixedFrame{.height = 100})
            .onAppear([probe = probe, binding = position.binding()] { *probe = binding; });
    }
};

TEST_F(ScrollTest, ViewAlignedScrollingRestsOnTheNextCardAndReportsItsId) {
    Carousel carousel;
    auto root = host(carousel);
    auto scroll = scrollView(root);
    EXPECT_EQ(scroll->contentOffset().x, -45);
    EXPECT_FALSE(scroll->showsHorizontalScrollIndicator);

    // Dragging 100 points brings the offset to about 55, which is closer to card 0 at -45 than to
    // card 1 at 255; the view still has to go on to the next card.
    dragLeft(100);
    EXPECT_NEAR(scroll->contentOffset().x, 255, 0.5);
    EXPECT_EQ(carousel.probe->value().get(), std::optional<int>(1));

    // A long fast swipe still moves one card.
    driver.drag({380, 422}, {20, 422}, 0.05, 3);
    // The finger's 360 points alone would take the offset from 255 to about 615, past card 2 at
    // 555, so the view has to come back to that card and not run on to 855.
    settleScrolling();
    EXPECT_NEAR(scroll->contentOffset().x, 555, 0.5);
    EXPECT_EQ(carousel.probe->value().get(), std::optional<int>(2));
}

TEST_F(ScrollTest, SettingTheBoundPositionScrollsToThatCard) {
    Carousel carousel;
    auto root = host(carousel);
    auto scroll = scrollView(root);
    // value() throws if onAppear has not stored the binding, so hosting must have made the tree
    // appear by now. The id 3 stands for offset 300 * 3 - 45 = 855.
    carousel.probe->value().set(3);
    time.run(1s);
    EXPECT_NEAR(scroll->contentOffset().x, 855, 0.5);
}

TEST_F(ScrollTest, PagingRestsOnWholePagesOfContainerRelativeViews) {
    auto root = host(ScrollView(AxisSet::horizontal,
                                HStack(0, {ForEach(0, 3,
                                                   [](int index) {
                                                       // Each page takes its width from the scroll view
                                                       // rather than from its text, so three pages make
                                                       // 1170 points and the page boundaries meet the
                                                       // views' edges.
                                                       return Text("Page " + std::to_string(index))
                                                           .containerRelativeFrame(AxisSet::horizontal);
                                                   })}))
                         .scrollTargetBehavior(ScrollTargetBehavior::paging()));
    auto scroll = scrollView(root);
    EXPECT_TRUE(scroll->isPagingEnabled);
    EXPECT_EQ(scroll->contentSize().width, 3 * 390);
    EXPECT_EQ(label(root, "Page 1")->superview()->bounds().size.width, 390);
    // 250 points is over half of a 390 point page, and the view must finish the page instead of
    // resting where the finger left it.
    dragLeft(250);
    EXPECT_NEAR(scroll->contentOffset().x, 390, 0.5);
}

// Cards as wide as the scroll view inside its safe-area padding, dimmed while not at rest in it.
struct FadingCarousel {
    State<std::optional<int>> position;
    // Padding of 45 on both sides leaves 390 - 90 = 300 for a container-relative card, and with
    // the spacing of 19 the stride is 319.
    View body() const {
        return ScrollView(AxisSet::horizontal,
                          HStack(VerticalAlignment::top, 19,
                                 {ForEach(0, 4,
                                          [](int index) {
                                              return VStack({Text("Card " + std::to_string(index))
                                                                 .frame(FixedFrame{.height = 120})})
                                                  .containerRelativeFrame(AxisSet::horizontal)
                                                  .id(index)
                                                  .scrollTransition(
                                                      [](const View& content, ScrollTransitionPhase phase) {
                                                          // The opacity adds a view outside the
                                                          // container-relative frame, and that is where the
                                                          // test reads the alpha.
                                                          return content.opacity(isIdentity(phase) ? 1 : 0.5);
                                                      });
                                          })})
                              .scrollTargetLayout())
            .safeAreaPadding(EdgeSet::horizontal, 45)
            .scrollTargetBehavior(ScrollTargetBehavior::viewAligned())
            .scrollIndicators(ScrollIndicatorVisibility::hidden)
            .scrollClipDisabled()
            .scrollPosition(position.binding())
            .frame(FixedFrame{.height = 120});
    }
};

TEST_F(ScrollTest, SafeAreaPaddingInsetsTheCardsAndScrollTransitionsDimTheOnesAside) {
    auto root = host(FadingCarousel{});
    auto scroll = scrollView(root);
    // The text's frame, the stack, the container-relative frame, then the transition's opacity.
    auto card = [&](int index) {
        // The hops mirror the nesting in FadingCarousel::body, so adding or removing a modifier
        // there that makes a view of its own changes their number.
        return label(root, "Card " + std::to_string(index))->superview()->superview()->superview();
    };
    auto opacityOf = [&](int index) { return card(index)->superview()->alpha(); };
    EXPECT_FALSE(scroll->clipsToBounds());
    EXPECT_EQ(frameInWindow(scroll).size.width, 390);
    EXPECT_EQ(frameInWindow(card(0)), (CGRect{45, 362, 300, 120}));
    EXPECT_EQ(frameInWindow(card(1)).minX(), 45 + 300 + 19);
    settle();
    EXPECT_EQ(opacityOf(0), 1);
    EXPECT_EQ(opacityOf(1), 0.5);

    dragLeft(120);
    // Card 1 rests one stride on, at 319 - 45 = 274, and the two opacities trade places.
    EXPECT_NEAR(scroll->contentOffset().x, 319 - 45, 0.5);
    settle();
    EXPECT_EQ(opacityOf(0), 0.5);
    EXPECT_EQ(opacityOf(1), 1);
}

TEST_F(ScrollTest, AScrollViewReachesUnderTheSafeAreaAndStartsItsContentInsideIt) {
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto root = host(ScrollView(VStack(0, {ForEach(0, 20, [](int index) {
                                           return Text("Row " + std::to_string(index)).frame(390, 100);
                                       })})));
    auto scroll = scrollView(root);
    EXPECT_EQ(frameInWindow(scroll), (CGRect{0, 0, 390, 844}));
    // The safe area becomes the scroll view's content inset: its frame covers the window, while an
    // offset of -47 puts the top of the content at window y 47.
    EXPECT_EQ(scroll->contentInset(), (ui::UIEdgeInsets{47, 0, 34, 0}));
    EXPECT_EQ(scroll->contentOffset().y, -47);
    EXPECT_EQ(frameInWindow(label(root, "Row 0")->superview()).minY(), 47);
    // At the end, the last row rests above the home indicator.
    scroll->setContentOffset(scroll->maximumContentOffset());
    settle();
    // Twenty rows make 2000 points, so the furthest offset is 2000 + 34 - 844 = 1190, which shows
    // the last row's lower edge at 2000 - 1190 = 810.
    EXPECT_EQ(frameInWindow(label(root, "Row 19")->superview()).maxY(), 844 - 34);
}

TEST_F(ScrollTest, TheScrollPositionSurvivesAnUpdateOfTheContent) {
    struct Feed {
        // Extra rows go at the end, so the rows shown at offset 600 keep their places in the
        // content.
        State<int> extra{0};
        std::shared_ptr<std::optional<Binding<int>>> probe = std::make_shared<std::optional<Binding<int>>>();
        View body() const {
            return ScrollView(
                       VStack(0, {ForEach(0, 20 + *extra,
                                          [](int index) {
                                              return Text("Row " + std::to_string(index)).frame(390, 100);
                                          })}))
                .onAppear([probe = probe, binding = extra.binding()] { *probe = binding; });
        }
    } feed;
    auto root = host(feed);
    auto scroll = scrollView(root);
    scroll->setContentOffset({0, 600});
    feed.probe->value().set(5);
    settle();
    // Pointer equality shows that the scroll view was patched in place and not replaced. The 20 +
    // 5 rows of 100 points give the new height of 2500.
    EXPECT_EQ(scrollView(root), scroll);
    EXPECT_EQ(scroll->contentOffset().y, 600);
    EXPECT_EQ(scroll->contentSize().height, 2500);
}

}  // namespace
