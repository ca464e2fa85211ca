/*
 * Checks a waterfall layout that scales each item to its column's width and puts it in the
 * shortest column, with headers, footers and insets around each section. Cards serves as both data
 * source and delegate, and Wall connects it to the layout and view. Tests change the layout's
 * settings or the delegate's answers, call layOut, then read frames straight from the layout. Most
 * of them never put the view in a window, so that explicit call is what makes the frames current.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Layouts/CollectionViewWaterfallLayout.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"
#include "ui/UICollectionViewDelegate.hpp"

namespace zova {
namespace {

// Sections of items with the given natural sizes; per-section answers where set.
class Cards : public ui::UICollectionViewDataSource,
              public ui::UICollectionViewDelegate,
              public CollectionViewWaterfallLayoutDelegate {
public:
    std::vector<std::vector<ui::CGSize>> sections;
    // An empty optional leaves the decision to the layout's own setting, while a set value
    // overrides it, even when it is zero or negative.
    std::optional<float> headerHeight, footerHeight, spacing;
    std::optional<ui::UIEdgeInsets> inset;

    std::ptrdiff_t numberOfSections(ui::UICollectionView&) override {
        return std::ptrdiff_t(sections.size());
    }
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t section) override {
        return std::ptrdiff_t(sections[std::size_t(section)].size());
    }
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& view,
                                                            const foundation::IndexPath& path) override {
        return view.dequeueReusableCell("card", path);
    }
    std::shared_ptr<ui::UICollectionReusableView> viewForSupplementaryElementOfKind(
        ui::UICollectionView& view, const std::string& kind, const foundation::IndexPath& path) override {
        return view.dequeueReusableSupplementaryView(kind, "edge", path);
    }
    ui::CGSize sizeForItemAt(ui::UICollectionView&, CollectionViewWaterfallLayout&,
                             const foundation::IndexPath& path) override {
        // This is a natural size, not the final one: the layout keeps its proportions and scales
        // it to the column width, so 100 × 300 becomes 145 × 435.
        return sections[std::size_t(path.section)][std::size_t(path.item)];
    }
    std::optional<float> heightForHeaderInSection(ui::UICollectionView&, CollectionViewWaterfallLayout&,
                                                  std::ptrdiff_t) override {
        return headerHeight;
    }
    std::optional<float> heightForFooterInSection(ui::UICollectionView&, CollectionViewWaterfallLayout&,
                                                  std::ptrdiff_t) override {
        return footerHeight;
    }
    std::optional<ui::UIEdgeInsets> insetForSection(ui::UICollectionView&, CollectionViewWaterfallLayout&,
                                                    std::ptrdiff_t) override {
        return inset;
    }
    std::optional<float> minimumInteritemSpacingForSection(ui::UICollectionView&,
                                                           CollectionViewWaterfallLayout&,
                                                           std::ptrdiff_t) override {
        return spacing;
    }
};

// A 300-point-wide collection of two columns 10 apart: items 145 wide.
struct Wall {
    kittest::KitFixture f;
    std::shared_ptr<CollectionViewWaterfallLayout> layout = std::make_shared<CollectionViewWaterfallLayout>();
    std::shared_ptr<Cards> cards = std::make_shared<Cards>();
    std::shared_ptr<ui::UICollectionView> list = ui::UICollectionView::make({{0, 0}, {300, 600}}, layout);

    explicit Wall(std::vector<std::vector<ui::CGSize>> sections) {
        cards->sections = std::move(sections);
        list->registerCell<ui::UICollectionViewCell>("card");
        list->registerSupplementaryView<ui::UICollectionReusableView>(
            CollectionViewWaterfallElementKindSectionHeader, "edge");
        list->registerSupplementaryView<ui::UICollectionReusableView>(
            CollectionViewWaterfallElementKindSectionFooter, "edge");
        list->dataSource = cards;
        // The layout finds its waterfall answers through the view's ordinary delegate, so the same
        // Cards object has to be installed here as well as in the data source.
        list->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(
            std::static_pointer_cast<ui::UICollectionViewDelegate>(cards));
    }
    // Must be called after any change to the cards' answers, because the layout is not told when
    // those plain fields change. Invalidating first makes the following prepare start from fresh
    // values.
    void layOut() {
        layout->invalidateLayout();
        layout->prepare();
    }
    // Dereferences the attributes without a check, so the item must exist; tests that expect no
    // attributes query the layout directly.
    ui::CGRect item(std::ptrdiff_t item, std::ptrdiff_t section = 0) {
        return layout->layoutAttributesForItem({item, section})->frame();
    }
};

TEST(WaterfallLayoutTest, ItemsGoToTheShortestColumn) {
    // Equal squares alternate left, right, left; a tall first item sends two to the right.
    Wall wall({{{100, 100}, {100, 100}, {100, 100}, {100, 300}, {50, 50}}});
    wall.layOut();
    EXPECT_EQ(wall.item(0), (ui::CGRect{{0, 0}, {145, 145}}));
    EXPECT_EQ(wall.item(1), (ui::CGRect{{155, 0}, {145, 145}}));
    // Both columns stand at 145 + 10 = 155 here, and a tie goes to the left one. That column then
    // reaches 310, so item 3 goes right at 155 and ends at 590, and item 4 goes left at 310.
    EXPECT_EQ(wall.item(2), (ui::CGRect{{0, 155}, {145, 145}}));
    EXPECT_EQ(wall.item(3), (ui::CGRect{{155, 155}, {145, 435}}));
    EXPECT_EQ(wall.item(4), (ui::CGRect{{0, 310}, {145, 145}}));
    // Columns end at 600 and 465; the content ends at the common bottom the footer step sets.
    EXPECT_EQ(wall.layout->collectionViewContentSize(), (ui::CGSize{300, 590}));
    // An item past the end of its section and a section that does not exist both give null.
    EXPECT_EQ(wall.layout->layoutAttributesForItem({5, 0}), nullptr);
    EXPECT_EQ(wall.layout->layoutAttributesForItem({0, 1}), nullptr);
}

TEST(WaterfallLayoutTest, HeadersFootersAndInsetsFrameEachSection) {
    Wall wall({{{100, 100}, {0, 100}}, {}});
    wall.layout->setHeaderHeight(40);
    wall.layout->setHeaderInset({5, 10, 15, 10});
    wall.layout->setFooterHeight(20);
    wall.layout->setFooterInset({3, 0, 7, 0});
    wall.layout->setSectionInset({8, 20, 12, 20});
    wall.layOut();
    auto header = [&](std::ptrdiff_t s) {
        return wall.layout->layoutAttributesForSupplementaryView(
            CollectionViewWaterfallElementKindSectionHeader, {0, s});
    };
    auto footer = [&](std::ptrdiff_t s) {
        return wall.layout->layoutAttributesForSupplementaryView(
            CollectionViewWaterfallElementKindSectionFooter, {0, s});
    };
    // Items are floor((300 − 40 − 10) ÷ 2) = 125 wide; the zero-width one is 0 high but still
    // adds the spacing to its column.
    EXPECT_EQ(header(0)->frame(), (ui::CGRect{{10, 5}, {280, 40}}));
    // The header starts at its top inset 5 and ends at 45; its bottom inset 15 and the section's
    // top inset 8 put the items at 68. The second column starts at 20 + 125 + 10 = 155.
    EXPECT_EQ(wall.item(0), (ui::CGRect{{20, 68}, {125, 125}}));
    EXPECT_EQ(wall.item(1), (ui::CGRect{{155, 68}, {125, 0}}));
    // Footer: tallest column 203 − spacing 10 + inset 12 + footer inset 3.
    EXPECT_EQ(footer(0)->frame(), (ui::CGRect{{0, 208}, {300, 20}}));
    // The empty section: after its header (235 + 5 … 280 + 15 = 295) and inset 8 = 303,
    // − spacing 10 + 12 + 3 puts its footer at 308, though no item added the spacing.
    EXPECT_EQ(header(1)->frame().minY(), 240);
    EXPECT_EQ(footer(1)->frame().minY(), 308);
    // The last footer starts at 308 and is 20 high, and its bottom inset of 7 brings the content
    // to 335.
    EXPECT_EQ(wall.layout->collectionViewContentSize().height, 335);
    EXPECT_EQ(wall.layout->layoutAttributesForSupplementaryView("other", {0, 0}), nullptr);

    // Heights of 0 create no header or footer, but their insets still move the content.
    wall.cards->headerHeight = 0;
    wall.cards->footerHeight = -1;
    wall.layOut();
    EXPECT_EQ(header(0), nullptr);
    EXPECT_EQ(footer(1), nullptr);
    // Only the header's top inset 5 and the section's top inset 8 count here, giving 13; the
    // header's bottom inset of 15 is not added when there is no header.
    EXPECT_EQ(wall.item(0).minY(), 5 + 8);
}

TEST(WaterfallLayoutTest, TheDelegatesSectionAnswersWin) {
    Wall wall({{{100, 100}, {100, 100}, {100, 100}}});
    wall.cards->spacing = 30;
    wall.cards->inset = ui::UIEdgeInsets{0, 50, 0, 50};
    wall.layOut();
    // floor((200 − 10) ÷ 2) = 95.
    EXPECT_EQ(wall.item(1), (ui::CGRect{{155, 0}, {95, 95}}));
    EXPECT_EQ(wall.item(2).minY(), 125);
}

TEST(WaterfallLayoutTest, ElementQueriesFindWhatTheRectMeets) {
    std::vector<ui::CGSize> many(45, {100, 100});
    Wall wall({many});
    wall.layOut();
    // Rows of two, 155 apart: the rect [400, 700] meets rows 2 … 4, that is items 4 … 9.
    std::vector<std::ptrdiff_t> found;
    for (const auto& e : wall.layout->layoutAttributesForElementsInRect({{0, 400}, {300, 300}}))
        found.push_back(e->indexPath.item);
    EXPECT_EQ(found, (std::vector<std::ptrdiff_t>{4, 5, 6, 7, 8, 9}));
    found.clear();
    // Item 44 is alone in row 22, which starts at 22 × 155 = 3410 and ends at 3555, so a rectangle
    // from 3420 meets that item only.
    for (const auto& e : wall.layout->layoutAttributesForElementsInRect({{0, 3420}, {300, 300}}))
        found.push_back(e->indexPath.item);
    EXPECT_EQ(found, (std::vector<std::ptrdiff_t>{44}));
    EXPECT_TRUE(wall.layout->layoutAttributesForElementsInRect({{0, 9000}, {300, 300}}).empty());
}

TEST(WaterfallLayoutTest, OnlyAWidthChangeOrANewSettingInvalidates) {
    Wall wall({{{100, 100}}});
    wall.f.root()->addSubview(wall.list);
    wall.f.settle();
    EXPECT_TRUE(wall.layout->shouldInvalidateLayoutForBoundsChange({{0, 0}, {320, 600}}));
    // Neither scrolling by 200 nor growing taller affects the column width, so the existing frames
    // stay valid.
    EXPECT_FALSE(wall.layout->shouldInvalidateLayoutForBoundsChange({{0, 200}, {300, 900}}));
    EXPECT_FALSE(wall.layout->isInvalidated());
    // Two is already the column count, so setting it again must not cost a new layout.
    wall.layout->setColumnCount(2);
    EXPECT_FALSE(wall.layout->isInvalidated());
    wall.layout->setColumnCount(3);
    EXPECT_TRUE(wall.layout->isInvalidated());
    // A delegate that does not adopt the waterfall's interface keeps the previous result.
    auto plain = std::make_shared<ui::UICollectionViewDelegate>();
    wall.list->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(plain);
    wall.layout->prepare();
    // Three columns would give floor((300 - 20) ÷ 3) = 93, so a width of 145 shows that the
    // earlier two-column frames were kept.
    EXPECT_EQ(wall.item(0).width(), 145);
}

}  // namespace
}  // namespace zova
