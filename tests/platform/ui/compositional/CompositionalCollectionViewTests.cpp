/*
 * Runs a compositional layout inside a real collection view and window, and checks the frames that
 * cells, headers and background decorations receive. Screen wires the section provider, layout,
 * view and data source together; show() swaps in new rows, reloads and lays out, after which the
 * tests read frames from the live views. A row's number travels from the data source into its
 * cell, which reports it as the fitted height when the layout lets it size itself. That makes
 * estimated rows predictable without any text or constraints.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "CompositionalTestSupport.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewCell.hpp"
#include "ui/UICollectionViewCompositionalLayout.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace compositionaltest;
using foundation::IndexPath;
using namespace std::chrono_literals;

// The layout's registration, the section's decoration item and the tests' lookups must all use
// this same kind.
constexpr const char* backgroundKind = "TableDecorationView";

// A cell as tall as the row it shows says (what Auto Layout would measure for its content).
struct RowCell : UICollectionViewCell {
    CGFloat fittingHeight = 0;
    // Goes up on each request to measure, including those that leave the size unchanged, so a test
    // can tell whether a row was asked again.
    int measured = 0;
    std::shared_ptr<UICollectionViewLayoutAttributes> preferredLayoutAttributesFittingAttributes(
        const std::shared_ptr<UICollectionViewLayoutAttributes>& attributes) override {
        ++measured;
        // Rows of absolute height keep what the layout gave them, whatever number the data source
        // supplied.
        if (!selfSizesHeight()) return attributes;
        // The change goes into a copy, so the attributes passed in stay as they were.
        auto preferred = attributes->copy();
        preferred->setSize({attributes->size().width, fittingHeight});
        return preferred;
    }
};

// A type of its own lets a test prove by a cast that the view came from the registered factory.
struct Background : UICollectionReusableView {};

// Sections of rows; each number is the height the row's cell fits in.
struct Rows : UICollectionViewDataSource {
    std::vector<std::vector<CGFloat>> sections;
    std::ptrdiff_t numberOfSections(UICollectionView&) override { return std::ptrdiff_t(sections.size()); }
    std::ptrdiff_t numberOfItemsInSection(UICollectionView&, std::ptrdiff_t section) override {
        return std::ptrdiff_t(sections[std::size_t(section)].size());
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& path) override {
        auto cell = view.dequeueReusableCell<RowCell>("row", path);
        // Must be set on each dequeue: a reused cell would otherwise report the height of the row
        // it showed before.
        cell->fittingHeight = sections[std::size_t(path.section)][std::size_t(path.item)];
        return cell;
    }
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(
        UICollectionView& view, const std::string& kind, const IndexPath& path) override {
        return view.dequeueReusableSupplementaryView(kind, "header", path);
    }
};

// A phone-sized window filled by a collection view on a compositional layout from `provider`.
struct Screen {
    // Declared first, so it is constructed before the window and view and destroyed after them.
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<UICollectionViewCompositionalLayout> layout;
    std::shared_ptr<UICollectionView> view;
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();

    explicit Screen(UICollectionViewCompositionalLayoutSectionProvider provider,
                    UICollectionViewCompositionalLayoutConfiguration configuration = {}) {
        layout = UICollectionViewCompositionalLayout::make(std::move(provider), std::move(configuration));
        // Decoration views are registered with the layout, since the data source plays no part in
        // them; cells and headers are registered with the view.
        layout->registerDecorationView(backgroundKind, [] { return std::make_shared<Background>(); });
        view = UICollectionView::make({0, 0, 390, 844}, layout);
        view->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        view->registerCell<RowCell>("row");
        view->registerSupplementaryView<UICollectionReusableView>("header", "header");
        view->dataSource = rows;
        window->addSubview(view);
    }

    // The layout pass at the end makes the cells, so frames can be read as soon as this returns.
    void show(std::vector<std::vector<CGFloat>> sections) {
        rows->sections = std::move(sections);
        view->reloadData();
        window->layoutIfNeeded();
    }

    CGRect cellFrame(std::ptrdiff_t item, std::ptrdiff_t section = 0) const {
        auto cell = view->cellForItem(IndexPath(item, section));
        // A null rect stands for a missing cell, so a comparison fails with a message instead of
        // dereferencing null.
        return cell ? cell->frame() : CGRect::null();
    }
};

// Insets of 24 on both sides leave rows of 390 - 48 = 342. The background starts from the
// section's full width, so it needs the same insets to line up with the rows.
std::shared_ptr<NSCollectionLayoutSection> settingsSection(Dimension rowHeight, bool titled) {
    auto section = listSection(rowHeight);
    section->contentInsets = {0, 24, 0, 24};
    auto background = NSCollectionLayoutDecorationItem::background(backgroundKind);
    background->contentInsets = {0, 24, 0, 24};
    section->decorationItems = {background};
    if (titled) section->boundarySupplementaryItems = {header(Dimension::absolute(40))};
    return section;
}

TEST(CompositionalCollectionView, CellsHeadersAndBackgroundsShowWhereTheLayoutPutsThem) {
    UICollectionViewCompositionalLayoutConfiguration configuration;
    // Two rows of 60 end section 0 at 120, and the gap puts section 1 at 144. Its 40-point header
    // ends at 184 and its row at 244, which is the content height.
    configuration.interSectionSpacing = 24;
    Screen screen(
        [](std::ptrdiff_t index, const NSCollectionLayoutEnvironment&) {
            return settingsSection(Dimension::absolute(60), index == 1);
        },
        configuration);
    screen.show({{60, 60}, {60}});

    EXPECT_EQ(screen.cellFrame(0, 0), (CGRect{24, 0, 342, 60}));
    EXPECT_EQ(screen.cellFrame(1, 0), (CGRect{24, 60, 342, 60}));
    EXPECT_EQ(screen.cellFrame(0, 1), (CGRect{24, 184, 342, 60}));
    auto header = screen.view->supplementaryView("header", IndexPath(0, 1));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->frame(), (CGRect{24, 144, 342, 40}));
    EXPECT_EQ(screen.view->supplementaryView("header", IndexPath(0, 0)), nullptr);
    // The background of section 1 covers the header as well as the row, 40 + 60 = 100, and the gap
    // between the sections belongs to neither background.
    for (const auto& [section, frame] :
         {std::pair{0, CGRect{24, 0, 342, 120}}, std::pair{1, CGRect{24, 144, 342, 100}}}) {
        auto background = screen.view->decorationView(backgroundKind, IndexPath(0, section));
        ASSERT_NE(std::dynamic_pointer_cast<Background>(background), nullptr) << section;
        EXPECT_EQ(background->frame(), frame) << section;
    }
    EXPECT_EQ(screen.view->contentSize(), (CGSize{390, 244}));
    EXPECT_EQ(screen.view->indexPathForItem({100, 200}), IndexPath(0, 1));
}

TEST(CompositionalCollectionView, EstimatedRowsTakeTheHeightTheirCellsFitAndPushTheRestDown) {
    // The estimate of 112 matches none of the fitted heights, so a row left unmeasured would show
    // up. Rows of 80, 150 and 40 start at 0, 80 and 230 and end at 270.
    Screen screen([](std::ptrdiff_t, const NSCollectionLayoutEnvironment&) {
        return settingsSection(Dimension::estimated(112), false);
    });
    screen.show({{80, 150, 40}});
    EXPECT_EQ(screen.cellFrame(0), (CGRect{24, 0, 342, 80}));
    EXPECT_EQ(screen.cellFrame(1), (CGRect{24, 80, 342, 150}));
    EXPECT_EQ(screen.cellFrame(2), (CGRect{24, 230, 342, 40}));
    EXPECT_EQ(screen.view->decorationView(backgroundKind, IndexPath(0, 0))->frame(),
              (CGRect{24, 0, 342, 270}));
    EXPECT_EQ(screen.view->contentSize().height, 270);

    // Laying out again with nothing changed measures nothing new and moves nothing.
    screen.layout->invalidateLayout();
    screen.window->layoutIfNeeded();
    EXPECT_EQ(screen.cellFrame(2), (CGRect{24, 230, 342, 40}));
}

TEST(CompositionalCollectionView, FittedHeightsStayWithTheirRowsThroughABatchUpdate) {
    Screen screen([](std::ptrdiff_t, const NSCollectionLayoutEnvironment&) {
        return listSection(Dimension::estimated(100));
    });
    screen.show({{30, 50, 70}});
    // The model is changed before the batch reports the deletion, so the data source already
    // answers with two rows when the view asks for the new count.
    screen.rows->sections[0].erase(screen.rows->sections[0].begin());
    screen.view->performBatchUpdates([&] { screen.view->deleteItems({IndexPath(0, 0)}); });
    screen.time.run(1s);
    screen.window->layoutIfNeeded();
    // The former second row keeps its 50 and moves to the top. Had heights stayed with positions,
    // it would have taken the deleted row's 30.
    EXPECT_EQ(screen.cellFrame(0), (CGRect{0, 0, 390, 50}));
    EXPECT_EQ(screen.cellFrame(1), (CGRect{0, 50, 390, 70}));
    EXPECT_EQ(screen.view->contentSize().height, 120);
}

TEST(CompositionalCollectionView, ANewWidthReachesTheSectionProviderAndRemeasuresRows) {
    // Declared before the screen, because the provider holds a reference to it and may run for as
    // long as the layout lives.
    std::vector<CGFloat> widths;
    Screen screen([&](std::ptrdiff_t, const NSCollectionLayoutEnvironment& environment) {
        widths.push_back(environment.container.contentSize.width);
        return listSection(Dimension::estimated(100));
    });
    screen.show({{30, 50}});
    auto cell = std::static_pointer_cast<RowCell>(screen.view->cellForItem(IndexPath(0, 0)));
    // Read from a cell held across the resize, so the later comparison concerns the same object.
    const int measuredBefore = cell->measured;
    screen.window->setFrame({0, 0, 844, 390});
    // The view gets its new frame explicitly; Screen sets nothing up that would make it follow the
    // window.
    screen.view->setFrame({0, 0, 844, 390});
    screen.window->layoutIfNeeded();
    ASSERT_FALSE(widths.empty());
    EXPECT_EQ(widths.back(), 844);
    EXPECT_EQ(screen.cellFrame(0), (CGRect{0, 0, 844, 30}));
    EXPECT_EQ(screen.cellFrame(1), (CGRect{0, 30, 844, 50}));
    EXPECT_GT(cell->measured, measuredBefore) << "a row measured at the old width is measured again";
}

TEST(CompositionalCollectionView, APinnedHeaderStaysAtTheTopWhileItsSectionScrollsUnder) {
    Screen screen([](std::ptrdiff_t, const NSCollectionLayoutEnvironment&) {
        auto section = listSection(Dimension::absolute(100));
        auto pinned = header(Dimension::absolute(40));
        pinned->pinToVisibleBounds = true;
        section->boundarySupplementaryItems = {pinned};
        return section;
    });
    screen.show({std::vector<CGFloat>(12, 100), std::vector<CGFloat>(12, 100)});  // sections of 1240 points
    screen.view->setContentOffset({0, 300});
    screen.window->layoutIfNeeded();
    auto first = screen.view->supplementaryView("header", IndexPath(0, 0));
    ASSERT_NE(first, nullptr);
    // Unpinned, this header would sit at y 0 and be out of sight; pinned, it follows the offset.
    EXPECT_EQ(first->frame().origin.y, 300);
    // The header overlaps rows scrolling beneath it, so it has to be drawn above them.
    EXPECT_GT(first->layer()->zPosition(), screen.view->cellForItem(IndexPath(3, 0))->layer()->zPosition());

    // Section 0 ends at 1240, so its 40-point header can go no lower than 1200, 20 points above
    // the visible top. The next header is still in its natural place at 1240.
    screen.view->setContentOffset({0, 1220});
    screen.window->layoutIfNeeded();
    EXPECT_EQ(screen.view->supplementaryView("header", IndexPath(0, 0))->frame().origin.y, 1200)
        << "pushed by its section's end";
    EXPECT_EQ(screen.view->supplementaryView("header", IndexPath(0, 1))->frame().origin.y, 1240);
}

TEST(CompositionalCollectionView, SectionsTheProviderDeclinesShowNoCells) {
    Screen screen([](std::ptrdiff_t index, const NSCollectionLayoutEnvironment&) {
        // A null section takes up no height, so section 1 starts at y 0 although the data source
        // still reports two items for section 0.
        return index == 0 ? nullptr : listSection(Dimension::absolute(50));
    });
    screen.show({{50, 50}, {50}});
    EXPECT_EQ(screen.view->cellForItem(IndexPath(0, 0)), nullptr);
    EXPECT_EQ(screen.cellFrame(0, 1), (CGRect{0, 0, 390, 50}));
    // Item 1 of the declined section: it has no attributes either, so the layout itself leaves it
    // out rather than merely hiding its cell.
    EXPECT_EQ(screen.view->layoutAttributesForItem(IndexPath(1, 0)), nullptr);
}

}  // namespace
