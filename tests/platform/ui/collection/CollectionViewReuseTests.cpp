/*
 * Checks how the collection view makes, reuses and finds its cells, headers and decoration views,
 * and when it prepares its layout again. Most tests fill the fixture, scroll, resize or reload,
 * run a layout pass and compare the views with the data and the layout's frames. That pass
 * matters, because cells are fetched in it and not by the reload. Small local subclasses stand in
 * for a layout, cell or data source where a test needs special behaviour.
 */
#include <gtest/gtest.h>

#include "CollectionTestSupport.hpp"
#include "foundation/FatalError.hpp"

namespace {

using namespace collectiontest;

struct Reuse : ::testing::Test, CollectionFixture {};

TEST_F(Reuse, OnlyElementsNearTheVisibleRectHaveViewsAndLeaversAreReused) {
    fill({range(0, 100)});
    // 844 points of rows of 100, plus the overscan below: items 0 to 9.
    EXPECT_EQ(view->indexPathsForVisibleItems().size(), 9u);
    // Rows 0 to 8 touch the 844 points of the window; the tenth view is the row kept ready below.
    EXPECT_EQ(elementViews(), 10u);
    const int madeAtStart = cellsMade;

    // The last offset is the end of the content: 100 rows of 100 less the window's 844 give 9156.
    for (CGFloat offset : {500.0, 2000.0, 5000.0, 9156.0}) {
        view->setContentOffset({0, offset});
        window->layoutIfNeeded();
        // Every visible item shows its own value at the layout's frame.
        for (const auto& path : view->indexPathsForVisibleItems()) {
            auto shown = cell(path.item);
            ASSERT_TRUE(shown) << path.item;
            // The values run from 0, so each equals its item number, and a reused cell with an old
            // value would be noticed.
            EXPECT_EQ(shown->value, path.item);
            EXPECT_EQ(shown->frame(), view->layoutAttributesForItem(path)->frame());
            EXPECT_FALSE(shown->isHidden());
        }
        // In the middle of the content there can be a spare row on both sides: at offset 500 items
        // 5 to 13 are visible, and one more above and below makes 11.
        EXPECT_LE(elementViews(), 11u) << "offset " << offset;
    }
    // Scrolling far reused cells instead of making new ones; each reused cell was prepared.
    EXPECT_LE(cellsMade, madeAtStart + 2);
    int reuses = 0;
    for (const auto& shown : view->visibleCells())
        reuses += std::static_pointer_cast<ValueCell>(shown)->reuses;
    EXPECT_GT(reuses, 0);
    // 9156 lies inside row 91, which covers 9100 to 9200, so that row is the first one visible.
    EXPECT_EQ(view->indexPathsForVisibleItems().front(), (IndexPath{91, 0}));
    EXPECT_EQ(view->indexPathsForVisibleItems().back(), (IndexPath{99, 0}));
}

TEST_F(Reuse, QueriesAnswerFromWhatIsShown) {
    fill({range(0, 3), range(10, 20)});
    EXPECT_EQ(view->numberOfSections(), 2);
    EXPECT_EQ(view->numberOfItemsInSection(1), 10);
    EXPECT_EQ(view->numberOfItemsInSection(5), 0);
    // Section 0 takes up y 0 to 300, so 350 falls into the first row of section 1. IndexPath gives
    // the item first: {0, 1} is item 0 of section 1.
    EXPECT_EQ(view->indexPathForItem({10, 350}), (IndexPath{0, 1}));
    // The 13 rows end at 1300, so nothing lies at 5000.
    EXPECT_EQ(view->indexPathForItem({10, 5000}), std::nullopt);
    auto shown = cell(2, 1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->value, 12);
    EXPECT_EQ(view->indexPathForCell(*shown), (IndexPath{2, 1}));
    EXPECT_EQ(view->layoutAttributesForItem({7, 5}), nullptr);
    EXPECT_EQ(cell(9, 1), nullptr);  // far below the visible rect
}

TEST_F(Reuse, ReloadDataAsksForEveryShownCellAgain) {
    fill({range(0, 5)});
    // An offset set before the first pass after a reload holds once the content is known.
    model->sections = {range(0, 30)};
    view->reloadData();
    // The old five rows were only 500 tall, so 700 is a valid offset only for the new 3000 points.
    // Limiting it to the old content here would lose it.
    view->setContentOffset({0, 700});
    window->layoutIfNeeded();
    EXPECT_EQ(view->contentOffset().y, 700);
    EXPECT_EQ(view->indexPathsForVisibleItems().front(), (IndexPath{7, 0}));
    view->setContentOffset({0, 0});
    model->sections = {{40, 41}};
    view->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(view->indexPathsForVisibleItems().size(), 2u);
    EXPECT_EQ(cell(0)->value, 40);
    EXPECT_EQ(cell(1)->value, 41);
    // The cells of the longer list must be gone, not merely out of the visible paths.
    EXPECT_EQ(elementViews(), 2u);
}

TEST_F(Reuse, HeadersAreSupplementaryViewsAtTheLayoutsFrames) {
    // Only the height counts when scrolling vertically; the header takes the full width despite
    // the 0. Section 0 is then 30 + 200 tall, which puts the second header at y 230.
    layout->setHeaderReferenceSize({0, 30});
    fill({range(0, 2), range(0, 2)});
    auto header = view->supplementaryView(UICollectionElementKindSectionHeader, {0, 1});
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame(), (CGRect{0, 230, 390, 30}));
    EXPECT_EQ(header->reuseIdentifier(), "header");
    EXPECT_EQ(view->indexPathsForVisibleSupplementaryElements(UICollectionElementKindSectionHeader).size(),
              2u);
}

TEST_F(Reuse, DecorationViewsComeFromTheLayoutsRegistration) {
    // A layout that puts one background behind each section.
    struct Backgrounds : UICollectionViewFlowLayout {
        std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
            const CGRect& rect) const override {
            auto all = UICollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
            auto background = UICollectionViewLayoutAttributes::forDecorationView("background", {0, 0});
            background->setFrame({0, 0, 390, 200});
            background->zIndex = -1;
            // Added whatever rect is asked for, so the background belongs to each answer of this
            // layout.
            all.push_back(background);
            return all;
        }
    };
    auto custom = std::make_shared<Backgrounds>();
    int made = 0;
    // Decoration views are registered with the layout and not with the view, and this must happen
    // before the first layout pass needs one.
    custom->registerDecorationView("background", [&made] {
        ++made;
        return std::make_shared<UICollectionReusableView>();
    });
    CollectionFixture fixture(custom);
    fixture.fill({range(0, 3)});
    auto background = fixture.view->decorationView("background", {0, 0});
    ASSERT_TRUE(background);
    // The layout returns new attributes on each query, but the same kind and path must lead to one
    // view.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(background->frame(), (CGRect{0, 0, 390, 200}));
    // Behind the cells.
    EXPECT_EQ(fixture.view->subviews().front(), background);
}

TEST_F(Reuse, ProgrammingErrorsOfTheDataSourceStopTheProgram) {
    // Covers the whole test, so each fatal error below arrives as an exception.
    foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW(view->dequeueReusableCell("never registered", {0, 0}), foundation::FatalErrorRaised);
    EXPECT_THROW(view->dequeueReusableSupplementaryView("kind", "never registered", {0, 0}),
                 foundation::FatalErrorRaised);

    struct NoCell : Model {
        std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView&, const IndexPath&) override {
            return nullptr;
        }
    };
    auto broken = std::make_shared<NoCell>();
    broken->sections = {{1}};
    view->dataSource = broken;
    view->reloadData();
    // The error comes from here and not from the reload, since the layout pass is what asks for
    // the missing cell.
    EXPECT_THROW(window->layoutIfNeeded(), foundation::FatalErrorRaised);
}

TEST_F(Reuse, NegativeCountsFromTheDataSourceShowNothing) {
    struct Negative : Model {
        std::ptrdiff_t numberOfSections(UICollectionView&) override { return -3; }
    };
    auto negative = std::make_shared<Negative>();
    view->dataSource = negative;
    view->reloadData();
    window->layoutIfNeeded();
    // A count of -3 is taken as no sections.
    EXPECT_EQ(view->numberOfSections(), 0);
    EXPECT_EQ(elementViews(), 0u);
}

TEST_F(Reuse, AResizeLaysTheItemsOutForTheNewWidth) {
    layout->setItemSize({100, 100});
    layout->setMinimumInteritemSpacing(10);
    fill({range(0, 6)});
    // Three items and two gaps need 320 points; a fourth would need 430, so item 3 starts the
    // second row.
    EXPECT_EQ(cell(3)->frame().origin, (CGPoint{0, 100}));  // three to a row at 390
    view->setFrame({0, 0, 250, 844});
    window->layoutIfNeeded();
    // Two items and a gap need 210 points, a third would need 320. The spare width goes between
    // the two, so item 1 starts at 250 - 100 = 150.
    EXPECT_EQ(cell(2)->frame().origin, (CGPoint{0, 100}));  // two to a row at 250
    EXPECT_EQ(cell(1)->frame().origin, (CGPoint{150, 0}));
}

TEST_F(Reuse, ScrollingPreparesTheLayoutAgainOnlyWhenTheLayoutAsksForIt) {
    // Counts its preparations; may want to be prepared on every scroll (as layouts that scale
    // the item under a snap point do).
    struct Counting : UICollectionViewFlowLayout {
        bool onEveryScroll = false;
        int prepared = 0;
        void prepare() override {
            UICollectionViewFlowLayout::prepare();
            ++prepared;
        }
        bool shouldInvalidateLayoutForBoundsChange(const CGRect& bounds) const override {
            // When the flag is off the flow layout decides, and it asks for a new preparation on a
            // change of width but not on a scroll.
            return onEveryScroll || UICollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(bounds);
        }
    };
    for (bool onEveryScroll : {false, true}) {
        auto counting = std::make_shared<Counting>();
        counting->onEveryScroll = onEveryScroll;
        CollectionFixture f(counting);
        f.fill({range(0, 50)});
        const int before = counting->prepared;
        for (CGFloat offset : {100.0, 200.0, 300.0}) {
            f.view->setContentOffset({0, offset});
            f.window->layoutIfNeeded();
        }
        // One preparation for each of the three offsets with the flag on, none with it off.
        EXPECT_EQ(counting->prepared - before, onEveryScroll ? 3 : 0);
        // A new width always lays out again.
        f.view->setFrame({0, 0, 300, 844});
        f.window->layoutIfNeeded();
        // Still counted from before the scrolling: 3 + 1 with the flag on, 0 + 1 with it off.
        EXPECT_EQ(counting->prepared - before, onEveryScroll ? 4 : 1);
    }
}

TEST_F(Reuse, SelfSizingCellsTakeTheSizeTheyAskFor) {
    // Cells as tall as ten times their value.
    struct Tall : ValueCell {
        std::shared_ptr<UICollectionViewLayoutAttributes> preferredLayoutAttributesFittingAttributes(
            const std::shared_ptr<UICollectionViewLayoutAttributes>& attributes) override {
            // Works on a copy, so the attributes passed in stay as they were.
            auto preferred = attributes->copy();
            // Adding one gives the value 0 a height too: values 0 to 3 become 10, 20, 30 and 40
            // points.
            preferred->setSize({390, CGFloat(10 * (value + 1))});
            return preferred;
        }
    };
    // Replaces the fixture's registration under the same identifier, which the model goes on
    // using. It has to come before the first fill makes cells.
    view->registerCell<Tall>("value");
    // An estimated size is what makes the flow layout ask cells for their own size. The 50 is only
    // a first guess and must not remain in the final frames.
    layout->setEstimatedItemSize({390, 50});
    fill({range(0, 4)});
    std::vector<CGRect> frames;
    for (int item = 0; item < 4; ++item) frames.push_back(cell(item)->frame());
    EXPECT_EQ(frames,
              (std::vector<CGRect>{{0, 0, 390, 10}, {0, 10, 390, 20}, {0, 30, 390, 30}, {0, 60, 390, 40}}));
    // The heights the cells asked for, 10 + 20 + 30 + 40, and not four estimates of 50.
    EXPECT_EQ(view->contentSize().height, 100);
}

}  // namespace
