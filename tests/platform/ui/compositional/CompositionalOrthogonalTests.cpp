// Sections that scroll sideways inside a vertical compositional layout: their row, where it
// rests per behaviour, and the wheel that scrolls it.
#include <gtest/gtest.h>

#include "CompositionalTestSupport.hpp"
#include "OrthogonalScrolling.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/HostInputRouter.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewCell.hpp"
#include "ui/UICollectionViewCompositionalLayout.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace compositionaltest;
using Behavior = UICollectionLayoutSectionOrthogonalScrollingBehavior;
using foundation::IndexPath;

// Cards 150 wide and 100 tall, 10 apart, 20 in from both sides: a row 830 wide in 390.
std::shared_ptr<NSCollectionLayoutSection> carousel(Behavior behavior) {
    // The card fills its group, so a group boundary is also a card boundary. The row's width is 20
    // + 5 × 150 + 4 × 10 + 20 = 830.
    auto card = item(Dimension::fractionalWidth(1), Dimension::fractionalHeight(1));
    auto section = NSCollectionLayoutSection::make(NSCollectionLayoutGroup::horizontal(
        size(Dimension::absolute(150), Dimension::absolute(100)), {card}));
    section->interGroupSpacing = 10;
    section->contentInsets = {8, 20, 12, 20};
    section->orthogonalScrollingBehavior = behavior;
    return section;
}

UICollectionViewCompositionalLayoutSectionProvider carouselThenList(Behavior behavior) {
    // Both sections are built once and shared by the returned function, so repeated calls hand out
    // the same two objects. Index 0 gets the row and any other index the list.
    auto row = carousel(behavior);
    auto list = listSection(Dimension::absolute(60));
    return [row, list](std::ptrdiff_t index, const NSCollectionLayoutEnvironment&) {
        return index == 0 ? row : list;
    };
}

TEST(OrthogonalSectionTest, TheGroupsStandInOneRowAndTheNextSectionStartsBelowIt) {
    const auto geometry = Solve{{5, 2}, carouselThenList(Behavior::continuous)}();
    const auto& row = geometry.sections[0];
    // These are the frames at offset 0, in the row's own width: the last card starts at 660, well
    // past the container's 390. The band is 8 + 100 + 12 = 120 high, and the row can scroll 830 -
    // 390 = 440.
    EXPECT_EQ(itemFrames(row), (std::vector<CGRect>{{20, 8, 150, 100},
                                                    {180, 8, 150, 100},
                                                    {340, 8, 150, 100},
                                                    {500, 8, 150, 100},
                                                    {660, 8, 150, 100}}));
    EXPECT_EQ(row.orthogonal.band, (CGRect{0, 0, 390, 120}));
    EXPECT_EQ(row.orthogonal.contentWidth, 830);
    EXPECT_EQ(compositional::maximumOffset(row.orthogonal), 440);
    EXPECT_EQ(geometry.sections[1].items.front().frame.minY(), 120)
        << "the list follows the row, not its width";
    EXPECT_EQ(geometry.contentSize.width, 390) << "the page itself does not scroll sideways";

    // Without a behaviour the same section stacks its groups.
    const auto stacked = Solve{{5, 2}, carouselThenList(Behavior::none)}();
    EXPECT_EQ(stacked.sections[0].items[1].frame.minY(), 8 + 100 + 10);
    EXPECT_FALSE(stacked.sections[0].orthogonal.scrolls());
}

TEST(OrthogonalSectionTest, TheRowRestsWhereItsBehaviourSays) {
    // The start matters because paging goes by direction, not by the nearest stop: from 0, a
    // proposal of 40 moves on to 390, though 0 is closer, while 0.5 is too little to turn the
    // page. The group leading boundary behaviour does take the nearest stop, so 70 returns to 0
    // and 100 goes on to 160. From 390 the next page would be 780, which is cut to the end at 440.
    struct Case {
        Behavior behavior;
        CGFloat start, proposed, rests;
    };
    // Group leading boundaries: 0, 160, 320 (and 440, the end); pages: 0, 390, then the end.
    const Case cases[] = {
        {Behavior::continuous, 0, 40, 40},
        {Behavior::continuous, 0, 900, 440},
        {Behavior::continuousGroupLeadingBoundary, 0, 70, 0},
        {Behavior::continuousGroupLeadingBoundary, 0, 100, 160},
        {Behavior::paging, 0, 40, 390},
        {Behavior::paging, 390, 350, 0},
        {Behavior::paging, 390, 420, 440},
        {Behavior::paging, 0, 0.5, 0},
        {Behavior::groupPaging, 0, 40, 160},
        {Behavior::groupPaging, 320, 300, 160},
        {Behavior::groupPaging, 160, 160, 160},
        // Centred groups: 75 past each group's left edge, less half the width.
        {Behavior::groupPagingCentered, 0, 40, 60},
        {Behavior::groupPagingCentered, 220, 200, 60},
    };
    // For the centred cases, the second card's middle is at 180 + 75 = 255, and 255 - 195 = 60
    // brings it to the middle of the view; the third gives 340 + 75 - 195 = 220.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.behavior) << " " << c.start << " → " << c.proposed);
        const auto geometry = Solve{{5, 2}, carouselThenList(c.behavior)}();
        EXPECT_EQ(compositional::restingOffset(geometry.sections[0].orthogonal, c.start, c.proposed),
                  c.rests);
    }
    // A row that fits never moves.
    const auto short_ = Solve{{2, 0}, carouselThenList(Behavior::paging)}();
    EXPECT_EQ(compositional::restingOffset(short_.sections[0].orthogonal, 0, 100), 0);
}

struct Card : UICollectionViewCell {};

struct Cards : UICollectionViewDataSource {
    // Tests change these counts and then reload. The 30 list rows of 60 make the page much taller
    // than the window, which the vertical wheel check needs in order to move.
    std::vector<std::ptrdiff_t> counts{5, 30};
    std::ptrdiff_t numberOfSections(UICollectionView&) override { return std::ptrdiff_t(counts.size()); }
    std::ptrdiff_t numberOfItemsInSection(UICollectionView&, std::ptrdiff_t section) override {
        return counts[std::size_t(section)];
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& path) override {
        return view.dequeueReusableCell<Card>("card", path);
    }
};

// A phone-sized app window filled by a collection view with the carousel above a long list,
// and the host's wheel.
struct WheelScreen {
    // Declared first, so the clock is built before the application, the views and the router, and
    // destroyed after them.
    testsupport::ManualTime time;
    std::shared_ptr<UIApplication> app;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<UICollectionViewCompositionalLayout> layout;
    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<Cards> cards = std::make_shared<Cards>();
    std::unique_ptr<HostInputRouter> input;

    explicit WheelScreen(Behavior behavior) {
        UIScreenConfiguration phone;
        phone.size = {390, 844};
        phone.scale = 1;
        phone.safeAreaInsets = {};
        app = std::make_shared<UIApplication>(UIScreen::make(phone),
                                              [](const foundation::URL&) { return false; });
        layout = UICollectionViewCompositionalLayout::make(carouselThenList(behavior));
        view = UICollectionView::make({0, 0, 390, 844}, layout);
        view->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        // The cell type has to be registered before the first layout pass below, since that pass
        // makes the view ask its data source for cells, which are dequeued under this name.
        view->registerCell<Card>("card");
        view->dataSource = cards;
        window->addSubview(view);
        app->windowScene()->makeKeyAndVisible(window);
        window->layoutIfNeeded();
        input = std::make_unique<HostInputRouter>(app->windowScene());
    }
    // Lays out first, so a pending scroll or reload shows in the answer. The -1 means there is no
    // cell, but a real card can also have a negative x (card 0 at offset 40 is at -20), so pick
    // offsets that do not put a card at -1.
    CGFloat cardX(std::ptrdiff_t item) {
        window->layoutIfNeeded();
        auto cell = view->cellForItem(IndexPath(item, 0));
        return cell ? cell->frame().minX() : -1;
    }
    // Runs the clock for twice the quiet interval, long enough for the wheel to count as finished
    // and the row to settle. Until then the offset is the raw scrolled distance.
    void rest() { time.run(foundation::seconds(UIScrollEvent::quietInterval * 2)); }
};

TEST(OrthogonalSectionTest, ASidewaysWheelOverTheRowScrollsItAndItRestsOnAGroup) {
    WheelScreen screen(Behavior::groupPaging);
    // The point (200, 60) lies inside the row's 120-point band. The offset is first 40, exactly as
    // scrolled, and becomes 160 after the rest, which puts the second card at 180 - 160 = 20.
    EXPECT_TRUE(screen.input->scroll({200, 60}, {40, 0}, false));
    EXPECT_EQ(screen.layout->orthogonalScrollOffset(0), 40);
    EXPECT_EQ(screen.cardX(0), 20 - 40) << "the cards move with the row";
    EXPECT_EQ(screen.view->contentOffset().y, 0) << "the page stays";
    screen.rest();
    EXPECT_EQ(screen.layout->orthogonalScrollOffset(0), 160);
    EXPECT_EQ(screen.cardX(1), 20) << "the next card rests at the leading inset";

    // A vertical wheel over the row scrolls the page; a sideways one over the list does nothing.
    EXPECT_TRUE(screen.input->scroll({200, 60}, {0, 40}, false));
    screen.rest();
    EXPECT_EQ(screen.view->contentOffset().y, 40);
    EXPECT_EQ(screen.layout->orthogonalScrollOffset(0), 160);
    // With the page scrolled by 40, window y 400 is content y 440, well below the row.
    screen.input->scroll({200, 400}, {40, 0}, false);
    screen.rest();
    EXPECT_EQ(screen.layout->orthogonalScrollOffset(0), 160);
}

TEST(OrthogonalSectionTest, TheOffsetHoldsThroughAReloadAndShrinksWithTheRow) {
    WheelScreen screen(Behavior::continuous);
    screen.input->scroll({200, 60}, {300, 0}, true);
    screen.rest();
    EXPECT_EQ(screen.layout->orthogonalScrollOffset(0), 300);
    screen.view->reloadData();
    // Reading the card's position forces a layout after the reload, so this shows that the new
    // cells were placed with the old offset and not from 0.
    EXPECT_EQ(screen.cardX(2), 340 - 300);
    EXPECT_EQ(screen.cardX(0), -1) << "a card scrolled out of the window has no cell";
    // Three cards: the row is 510 wide, so it can scroll 120 at most.
    screen.cards->counts[0] = 3;
    screen.view->reloadData();
    // The offset is read after this pass, so the test says nothing about its value between the
    // reload and the layout.
    screen.window->layoutIfNeeded();
    EXPECT_EQ(screen.layout->orthogonalScrollOffset(0), 120);
    // The lower limit holds at once for a direct set: no layout pass comes between this call and
    // the check.
    screen.layout->setOrthogonalScrollOffset(0, -50);
    EXPECT_EQ(screen.layout->orthogonalScrollOffset(0), 0);
}

}  // namespace
