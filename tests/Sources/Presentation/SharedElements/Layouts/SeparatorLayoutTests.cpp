/*
 * Runs the separator layout inside a collection view of four cells and compares the frames of its
 * decoration elements with hand-computed ones, then checks the look of the table card. The layout
 * works out frames only once its view has a data source, sits in the fixture's root view and has
 * settled, so the queries come after those steps.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Layouts/SeparatorCollectionViewFlowLayout.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"

namespace zova {
namespace {

class Items : public ui::UICollectionViewDataSource {
public:
    std::ptrdiff_t count = 4;
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t) override { return count; }
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& view,
                                                            const foundation::IndexPath& path) override {
        // Relies on "cell" having been registered on the view before the first layout pass asks
        // for cells.
        return view.dequeueReusableCell("cell", path);
    }
};

// Keeps only the elements whose kind is the separator kind, so the frames of the cells in the same
// rectangle do not reach the comparison.
std::vector<ui::CGRect> separators(const SeparatorCollectionViewFlowLayout& layout, const ui::CGRect& rect) {
    std::vector<ui::CGRect> found;
    for (const auto& element : layout.layoutAttributesForElementsInRect(rect))
        if (element->representedElementKind == SeparatorCollectionViewFlowLayout::separatorKind)
            found.push_back(element->frame());
    return found;
}

TEST(SeparatorLayoutTest, ListsGetLinesAboveAndGridsBarsBeside) {
    struct Case {
        ui::CGSize item;
        ui::CGFloat line, interitem;
        std::vector<ui::CGRect> expected;
    };
    // In the second case 148 + 4 + 148 fills the 300 points exactly, so two items fit a row. The
    // bar takes the gap at x = 148, and the line fills the 2 points between the first row's end at
    // 50 and the second row's start at 52.
    const Case cases[] = {
        // One column: a full-width line in the gap above every item but the first.
        {{300, 50}, 1, 0, {{0, 51 - 1, 300, 1}, {0, 102 - 1, 300, 1}, {0, 153 - 1, 300, 1}}},
        // Two columns: the second of each row gets a bar, the first of the second row a line.
        {{148, 50}, 2, 4, {{148, 0, 4, 50}, {0, 50, 300, 2}, {148, 52, 4, 50}}},
    };
    for (const auto& c : cases) {
        kittest::KitFixture f;
        auto layout = std::make_shared<SeparatorCollectionViewFlowLayout>();
        layout->setItemSize(c.item);
        layout->setMinimumLineSpacing(c.line);
        layout->setMinimumInteritemSpacing(c.interitem);
        auto list = ui::UICollectionView::make({{0, 0}, {300, 600}}, layout);
        list->registerCell<ui::UICollectionViewCell>("cell");
        auto items = std::make_shared<Items>();
        list->dataSource = items;
        f.root()->addSubview(list);
        f.settle();
        auto found = separators(*layout, {{0, 0}, {300, 600}});
        // The expected lists run top to bottom, then left to right; sorting makes the comparison
        // independent of the order in which the layout returns its elements.
        std::sort(found.begin(), found.end(), [](auto& a, auto& b) {
            return std::pair(a.minY(), a.minX()) < std::pair(b.minY(), b.minX());
        });
        EXPECT_EQ(found, c.expected);
    }
}

}  // namespace
}  // namespace zova

#include "Presentation/SharedElements/Layouts/TableDecorationView.hpp"

namespace zova {
namespace {

TEST(TableDecorationViewTest, TheCardKeepsItsColourInBothAppearances) {
    kittest::KitFixture f;
    auto card = std::make_shared<TableDecorationView>(ui::CGRect{0, 0, 100, 50});
    f.root()->addSubview(card);
    ui::UITraitCollection light, dark;
    light.userInterfaceStyle = ui::UIUserInterfaceStyle::light;
    dark.userInterfaceStyle = ui::UIUserInterfaceStyle::dark;
    // A dynamic colour may resolve differently for each style, so both are resolved explicitly
    // instead of relying on the fixture's current appearance.
    EXPECT_EQ(card->backgroundColor()->resolvedColor(light), card->backgroundColor()->resolvedColor(dark));
    EXPECT_EQ(card->layer()->cornerRadius(), 16);
}

}  // namespace
}  // namespace zova
