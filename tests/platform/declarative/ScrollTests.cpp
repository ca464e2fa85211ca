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
    ui::TouchDriver driver{window};
    std::shared_ptr<ui::UIScrollView> scrollView(const std::shared_ptr<ui::UIView>& root) {
        return find<ui::UIScrollView>(root).at(0);
    }
    // Deceleration eases out over several seconds.
    void settleScrolling() { time.run(10s); }
    // A slow drag to the left by `distance`, released without a flick, then the rest.
    void dragLeft(CGFloat distance, double duration = 0.6) {
        driver.drag({300, 422}, {300 - distance, 422}, duration, 12);
        settleScrolling();
    }
};

// Cards of 300 points, side by side, the first at the leading content margin.
struct Carousel {
    State<std::optional<int>> position;
    std::shared_ptr<std::optional<Binding<std::optional<int>>>> probe =
        std::make_shared<std::optional<Binding<std::optional<int>>>>();
    View body() const {
        return ScrollView(AxisSet::horizontal, false,
                          HStack(0, {ForEach(0, 5, [](int index) {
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

    dragLeft(100);
    EXPECT_NEAR(scroll->contentOffset().x, 255, 0.5);
    EXPECT_EQ(carousel.probe->value().get(), std::optional<int>(1));

    // A long fast swipe still moves one card.
    driver.drag({380, 422}, {20, 422}, 0.05, 3);
    settleScrolling();
    EXPECT_NEAR(scroll->contentOffset().x, 555, 0.5);
    EXPECT_EQ(carousel.probe->value().get(), std::optional<int>(2));
}

TEST_F(ScrollTest, SettingTheBoundPositionScrollsToThatCard) {
    Carousel carousel;
    auto root = host(carousel);
    auto scroll = scrollView(root);
    carousel.probe->value().set(3);
    time.run(1s);
    EXPECT_NEAR(scroll->contentOffset().x, 855, 0.5);
}

TEST_F(ScrollTest, PagingRestsOnWholePagesOfContainerRelativeViews) {
    auto root = host(ScrollView(AxisSet::horizontal,
                                HStack(0, {ForEach(0, 3,
                                                   [](int index) {
                                                       return Text("Page " + std::to_string(index))
                                                           .containerRelativeFrame(AxisSet::horizontal);
                                                   })}))
                         .scrollTargetBehavior(ScrollTargetBehavior::paging()));
    auto scroll = scrollView(root);
    EXPECT_TRUE(scroll->isPagingEnabled);
    EXPECT_EQ(scroll->contentSize().width, 3 * 390);
    EXPECT_EQ(label(root, "Page 1")->superview()->bounds().size.width, 390);
    dragLeft(250);
    EXPECT_NEAR(scroll->contentOffset().x, 390, 0.5);
}

TEST_F(ScrollTest, TheScrollPositionSurvivesAnUpdateOfTheContent) {
    struct Feed {
        State<int> extra{0};
        std::shared_ptr<std::optional<Binding<int>>> probe = std::make_shared<std::optional<Binding<int>>>();
        View body() const {
            return ScrollView(VStack(0, {ForEach(0, 20 + *extra,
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
    EXPECT_EQ(scrollView(root), scroll);
    EXPECT_EQ(scroll->contentOffset().y, 600);
    EXPECT_EQ(scroll->contentSize().height, 2500);
}

}  // namespace
