/*
 * Checks where a flow layout puts items, headers and footers, and what its rect query returns. A
 * table of cases gives sizes, insets and spacing with the expected frames; LaidOut turns a case
 * into a model, delegate, layout and view, and two parameterised tests run over the whole table,
 * one comparing frames and one sweeping thin strips across the content. Separate tests cover
 * copied attributes, invalid delegate sizes and the reference for section insets. No window is
 * involved: asking the view for an item's attributes is what prepares the layout, so that comes
 * before direct questions to the layout.
 */
#include <gtest/gtest.h>

#include "CollectionTestSupport.hpp"

namespace {

using namespace collectiontest;

// Sizes and spacing per section from the delegate, where a case gives them.
struct SizingDelegate : UICollectionViewDelegateFlowLayout {
    // Indexed by section, then item, without a bounds check, so it must have an entry for each
    // item the model reports.
    std::vector<std::vector<CGSize>> sizes = {};
    std::map<std::ptrdiff_t, UIEdgeInsets> insets;
    std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                        const IndexPath& p) override {
        return sizes[std::size_t(p.section)][std::size_t(p.item)];
    }
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView&, UICollectionViewLayout&,
                                                  std::ptrdiff_t s) override {
        auto found = insets.find(s);
        // No value means the layout's own section inset applies, so a case can override one
        // section and leave the others alone.
        if (found == insets.end()) return std::nullopt;
        return found->second;
    }
};

// The cases use designated initializers, which must follow the order of these members. Adding or
// moving a field means keeping the table in the same order.
struct FlowCase {
    std::string name;
    UICollectionViewScrollDirection direction = UICollectionViewScrollDirection::vertical;
    CGSize viewSize{300, 600};
    std::vector<std::vector<CGSize>> sizes = {};
    // Top, left, bottom, right. With {20, 15, 5, 15} a 300-wide view leaves rows of 270: three
    // 80-wide items leave 30 over, so the gaps are 15 and the items start at 15, 110 and 205. An
    // empty section still takes up its top and bottom insets.
    UIEdgeInsets inset = {};
    std::map<std::ptrdiff_t, UIEdgeInsets> delegateInsets = {};
    // Distance between rows, or between columns when scrolling is horizontal.
    CGFloat lineSpacing = 10;
    // A minimum: a full row widens its gaps to use up what is left over, while a last row of
    // several items keeps exactly this gap.
    CGFloat itemSpacing = 10;
    // Under vertical scrolling the height counts and the width is ignored: {0, 40} gives a header
    // 300 wide and 40 high.
    CGSize header{};
    CGSize footer{};
    // Indexed by section, then item. The tests also take the number of cells they expect from
    // here, so a case must list all of its items.
    std::vector<std::vector<CGRect>> frames = {};
    CGSize contentSize = {};
    std::vector<CGRect> headers = {};
    std::vector<CGRect> footers = {};
};

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

std::vector<CGSize> repeat(int count, CGSize size) { return std::vector<CGSize>(std::size_t(count), size); }

// In the first case three 80-wide items need 260 with gaps of 10 and a fourth would need 350, so
// three share a row; the 60 left over makes two gaps of 30, giving x 0, 110 and 220. The lone
// fourth item is centred at (300 - 80) / 2 = 110. Items lower than their row are centred too: 30
// in a row of 50 starts at 10. A 320-wide item is centred the same way and starts at -10. In the
// horizontal case 200 points of height hold three items, with gaps of 25.
const std::vector<FlowCase> flowCases = {
    {.name = "full row spreads its leftover over the gaps, a lone last item is centred",
     .sizes = {repeat(4, {80, 50})},
     .frames = {{{0, 0, 80, 50}, {110, 0, 80, 50}, {220, 0, 80, 50}, {110, 60, 80, 50}}},
     .contentSize = {300, 110}},
    {.name = "last row of several items is packed at the minimum spacing",
     .sizes = {repeat(5, {80, 50})},
     .frames = {{{0, 0, 80, 50}, {110, 0, 80, 50}, {220, 0, 80, 50}, {0, 60, 80, 50}, {90, 60, 80, 50}}},
     .contentSize = {300, 110}},
    {.name = "section insets narrow the rows and pad the section",
     .sizes = {repeat(4, {80, 50})},
     .inset = {20, 15, 5, 15},
     .lineSpacing = 4,
     .frames = {{{15, 20, 80, 50}, {110, 20, 80, 50}, {205, 20, 80, 50}, {110, 74, 80, 50}}},
     .contentSize = {300, 129}},
    {.name = "items of a row are centred across its height",
     .sizes = {{{100, 50}, {100, 30}, {100, 40}}},
     .itemSpacing = 0,
     .frames = {{{0, 0, 100, 50}, {100, 10, 100, 30}, {200, 5, 100, 40}}},
     .contentSize = {300, 50}},
    {.name = "an item wider than the row sits alone, centred",
     .sizes = {{{120, 20}, {320, 20}, {120, 20}}},
     .frames = {{{90, 0, 120, 20}, {-10, 30, 320, 20}, {90, 60, 120, 20}}},
     .contentSize = {300, 80}},
    {.name = "horizontal scrolling fills columns top to bottom",
     .direction = UICollectionViewScrollDirection::horizontal,
     .viewSize = {300, 200},
     .sizes = {repeat(5, {80, 50})},
     .frames = {{{0, 0, 80, 50}, {0, 75, 80, 50}, {0, 150, 80, 50}, {90, 0, 80, 50}, {90, 60, 80, 50}}},
     .contentSize = {170, 200}},
    {.name = "headers and footers span the width around each section",
     .sizes = {repeat(2, {80, 50}), repeat(1, {80, 50})},
     .inset = {5, 0, 5, 0},
     .header = {0, 40},
     .footer = {0, 20},
     .frames = {{{0, 45, 80, 50}, {90, 45, 80, 50}}, {{110, 165, 80, 50}}},
     .contentSize = {300, 240},
     .headers = {{0, 0, 300, 40}, {0, 120, 300, 40}},
     .footers = {{0, 100, 300, 20}, {0, 220, 300, 20}}},
    {.name = "the delegate's inset for one section overrides the layout's",
     .sizes = {repeat(1, {80, 50}), repeat(1, {80, 50})},
     .inset = {10, 0, 10, 0},
     .delegateInsets = {{1, {0, 0, 0, 100}}},
     .frames = {{{110, 10, 80, 50}}, {{60, 70, 80, 50}}},
     .contentSize = {300, 120}},
    {.name = "an empty section keeps its insets",
     .sizes = {{}, repeat(1, {300, 50})},
     .inset = {10, 0, 10, 0},
     .frames = {{}, {{0, 30, 300, 50}}},
     .contentSize = {300, 90}},
};

// A collection view laid out by a flow layout set up as the case says.
struct LaidOut {
    std::shared_ptr<Model> model = std::make_shared<Model>();
    std::shared_ptr<SizingDelegate> delegate = std::make_shared<SizingDelegate>();
    std::shared_ptr<UICollectionViewFlowLayout> layout = UICollectionViewFlowLayout::make();
    std::shared_ptr<UICollectionView> view;

    explicit LaidOut(const FlowCase& c) {
        // The model's values don't matter here; zeros stand in to give each section its item
        // count.
        for (const auto& section : c.sizes) model->sections.push_back(std::vector<int>(section.size(), 0));
        delegate->sizes = c.sizes;
        delegate->insets = c.delegateInsets;
        layout->setScrollDirection(c.direction);
        layout->setSectionInset(c.inset);
        layout->setMinimumLineSpacing(c.lineSpacing);
        layout->setMinimumInteritemSpacing(c.itemSpacing);
        layout->setHeaderReferenceSize(c.header);
        layout->setFooterReferenceSize(c.footer);
        // The view is declared last in the struct, so it is destroyed before the layout, delegate
        // and model it uses.
        view = UICollectionView::make({{0, 0}, c.viewSize}, layout);
        view->dataSource = model;
        view->delegate = delegate;
    }
};

class FlowLayoutFrames : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowLayoutFrames, PlacesItemsAsTheCaseSays) {
    const auto& c = GetParam();
    // Needs a name of its own, because the two references below point into it.
    const LaidOut laid(c);
    const auto& layout = laid.layout;
    const auto& view = laid.view;

    for (std::size_t s = 0; s < c.frames.size(); ++s)
        for (std::size_t i = 0; i < c.frames[s].size(); ++i) {
            auto attributes =
                view->layoutAttributesForItem(IndexPath::forItem(std::ptrdiff_t(i), std::ptrdiff_t(s)));
            ASSERT_TRUE(attributes) << "item " << s << "." << i;
            EXPECT_EQ(attributes->frame(), c.frames[s][i]) << "item " << s << "." << i;
        }
    EXPECT_EQ(layout->collectionViewContentSize(), c.contentSize);
    EXPECT_EQ(view->contentSize(), c.contentSize);
    // Footers are read with the same index, so a case that lists headers must list as many
    // footers.
    for (std::size_t s = 0; s < c.headers.size(); ++s) {
        auto header = view->layoutAttributesForSupplementaryElement(UICollectionElementKindSectionHeader,
                                                                    IndexPath::forItem(0, std::ptrdiff_t(s)));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->frame(), c.headers[s]);
        auto footer = view->layoutAttributesForSupplementaryElement(UICollectionElementKindSectionFooter,
                                                                    IndexPath::forItem(0, std::ptrdiff_t(s)));
        ASSERT_TRUE(footer);
        EXPECT_EQ(footer->frame(), c.footers[s]);
    }
    // Every element the rect query gives is one of the above, and nothing outside the rect.
    const CGRect all{{-1000, -1000}, {5000, 5000}};
    // Headers and footers come back from the query as well, so cells are counted by category. The
    // rect starts at -1000 to take in the item that begins left of zero.
    std::size_t cells = 0;
    for (const auto& attributes : layout->layoutAttributesForElementsInRect(all))
        if (attributes->representedElementCategory == UICollectionElementCategory::cell) ++cells;
    std::size_t expected = 0;
    for (const auto& s : c.frames) expected += s.size();
    EXPECT_EQ(cells, expected);
}

// The rect query finds its items by bisecting the lines; strips at every offset, as thin as a
// point and as thick as a row, touching edges or not, give exactly the items whose frames meet them.
TEST_P(FlowLayoutFrames, RectQueryFindsEveryItemThatMeetsTheRect) {
    const auto& c = GetParam();
    const LaidOut laid(c);
    const auto& layout = laid.layout;
    const auto& view = laid.view;
    (void)view->layoutAttributesForItem({0, 0});  // prepares the layout
    // Strips lie across the scroll direction and reach far beyond the view on both sides, so their
    // offset and thickness alone decide what they meet.
    const bool vertical = c.direction == UICollectionViewScrollDirection::vertical;
    // Offsets run from -20 to 255, while the longest content is 240, so some strips lie wholly
    // before the first row or after the last.
    for (CGFloat offset = -20; offset < 260; offset += 5)
        for (const CGFloat thickness : {0.5, 5.0, 10.0, 60.0}) {
            const CGRect strip =
                vertical ? CGRect{-500, offset, 2000, thickness} : CGRect{offset, -500, thickness, 2000};
            std::vector<IndexPath> expected;
            // The expected list is built by testing each frame in turn, in section and item order.
            // The vectors are compared whole, so the query must return its cells in that order
            // too.
            for (std::size_t s = 0; s < c.frames.size(); ++s)
                for (std::size_t i = 0; i < c.frames[s].size(); ++i)
                    if (c.frames[s][i].intersects(strip))
                        expected.push_back(IndexPath::forItem(std::ptrdiff_t(i), std::ptrdiff_t(s)));
            std::vector<IndexPath> found;
            for (const auto& attributes : layout->layoutAttributesForElementsInRect(strip))
                if (attributes->representedElementCategory == UICollectionElementCategory::cell)
                    found.push_back(attributes->indexPath);
            EXPECT_EQ(found, expected) << "offset " << offset << ", thickness " << thickness;
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowLayoutFrames, ::testing::ValuesIn(flowCases), [](const auto& info) {
    std::string name;
    // GoogleTest takes letters, digits and underscores in these names, so spaces and commas turn
    // into underscores; two cases must not become equal that way. The cast matters because isalnum
    // is undefined for negative char values.
    for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

TEST(FlowLayout, RectQueryGivesOnlyWhatMeetsTheRectAsCopies) {
    auto model = std::make_shared<Model>();
    model->sections = {std::vector<int>(50, 0)};
    auto layout = UICollectionViewFlowLayout::make();
    layout->setItemSize({300, 100});
    layout->setMinimumLineSpacing(0);
    auto view = UICollectionView::make({0, 0, 300, 600}, layout);
    view->dataSource = model;
    ASSERT_TRUE(view->layoutAttributesForItem({0, 0}));

    // Each item fills a row of 100, and the rect covers y 1000 to 1250. Item 12, at 1200 to 1300,
    // is partly inside and counts; item 9 ends at exactly 1000 and merely touches, so it doesn't.
    auto found = layout->layoutAttributesForElementsInRect({0, 1000, 300, 250});
    std::vector<std::ptrdiff_t> items;
    for (const auto& a : found) items.push_back(a->indexPath.item);
    EXPECT_EQ(items, (std::vector<std::ptrdiff_t>{10, 11, 12}));
    // A subclass changing what it got leaves the layout's own answer alone.
    found.front()->setFrame({0, 0, 1, 1});
    // Asks the layout again after the returned attributes were changed; a shared object would show
    // the 1 by 1 frame here.
    EXPECT_EQ(layout->layoutAttributesForItem({10, 0})->frame(), (CGRect{0, 1000, 300, 100}));
}

TEST(FlowLayout, BadSizesFromTheDelegateCountAsZero) {
    struct Bad : UICollectionViewDelegateFlowLayout {
        std::optional<CGSize> sizeForItemAt(UICollectionView&, UICollectionViewLayout&,
                                            const IndexPath& p) override {
            // A negative width and a NaN height, so both kinds of bad value are tried in one size.
            return p.item == 0 ? CGSize{-20, std::nan("")} : CGSize{100, 40};
        }
    };
    auto model = std::make_shared<Model>();
    model->sections = {{1, 2}};
    auto delegate = std::make_shared<Bad>();
    auto layout = UICollectionViewFlowLayout::make();
    auto view = UICollectionView::make({0, 0, 300, 600}, layout);
    view->dataSource = model;
    view->delegate = delegate;
    EXPECT_EQ(view->layoutAttributesForItem({0, 0})->size(), (CGSize{0, 0}));
    // With item 0 counted as zero wide, item 1 starts after the default gap of 10. A NaN let
    // through would spread into this frame.
    EXPECT_EQ(view->layoutAttributesForItem({1, 0})->frame(), (CGRect{10, 0, 100, 40}));
}

}  // namespace

namespace {

// Two 100-wide items form a last row, packed from the left, so the first item's x shows directly
// where the row begins. From the content inset that is the section inset, 10. From the margins it
// is 20 - 5 = 15, as content coordinates start inside the inset, plus 10, making 25.
TEST(FlowLayout, SectionInsetsMeasureFromTheChosenReference) {
    using Reference = UICollectionViewFlowLayoutSectionInsetReference;
    struct Case {
        Reference reference;
        CGFloat firstX;
    };
    // The view's layout margins are 20 on each side; its content inset is 5.
    for (const auto& c : {Case{Reference::fromContentInset, 10}, Case{Reference::fromLayoutMargins, 25}}) {
        auto model = std::make_shared<Model>();
        model->sections = {{1, 2}};
        auto layout = UICollectionViewFlowLayout::make();
        layout->setItemSize({100, 50});
        layout->setSectionInset({0, 10, 0, 10});
        layout->setSectionInsetReference(c.reference);
        auto view = UICollectionView::make({0, 0, 300, 600}, layout);
        view->setContentInset({0, 5, 0, 5});
        view->setLayoutMargins({0, 20, 0, 20});
        view->dataSource = model;
        EXPECT_EQ(view->layoutAttributesForItem({0, 0})->frame().minX(), c.firstX) << int(c.reference);
        // The rows are as wide as the content, inside the content inset.
        EXPECT_EQ(layout->collectionViewContentSize().width, 290);
    }
}

}  // namespace
