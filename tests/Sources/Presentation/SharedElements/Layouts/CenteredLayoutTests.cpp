/*
 * Checks that the centred flow layout puts the free space of a row equally on both sides,
 * including a row wider than the room. The test hosts a real collection view, settles it, asks the
 * layout for the elements in the visible rectangle and compares their left edges by item.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Layouts/CollectionViewCenteredFlowLayout.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"
#include "ui/UICollectionViewDelegateFlowLayout.hpp"

namespace zova {
namespace {

class Tiles : public ui::UICollectionViewDataSource, public ui::UICollectionViewDelegateFlowLayout {
public:
    // In 280 points these widths break into rows of two, two and one.
    std::vector<ui::CGSize> sizes{{100, 30}, {60, 40}, {120, 30}, {80, 30}, {300, 30}};
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t) override {
        return std::ptrdiff_t(sizes.size());
    }
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& view,
                                                            const foundation::IndexPath& path) override {
        return view.dequeueReusableCell("tile", path);
    }
    std::optional<ui::CGSize> sizeForItemAt(ui::UICollectionView&, ui::UICollectionViewLayout&,
                                            const foundation::IndexPath& path) override {
        return sizes[std::size_t(path.item)];
    }
};

TEST(CenteredLayoutTest, EveryRowIsCentredBetweenTheInsets) {
    kittest::KitFixture f;
    auto layout = std::make_shared<CollectionViewCenteredFlowLayout>();
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    layout->setSectionInset({0, 10, 0, 10});
    auto list = ui::UICollectionView::make({{0, 0}, {300, 400}}, layout);
    list->registerCell<ui::UICollectionViewCell>("tile");
    auto tiles = std::make_shared<Tiles>();
    list->dataSource = tiles;
    list->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(tiles);
    f.root()->addSubview(list);
    f.settle();
    // Keyed by item, the comparison does not depend on the order in which elements come back, and
    // it fails on a missing or an extra item.
    std::map<std::ptrdiff_t, ui::CGFloat> x;
    for (const auto& element : layout->layoutAttributesForElementsInRect({{0, 0}, {300, 400}}))
        x[element->indexPath.item] = element->frame().minX();
    // Rows [100, 60], [120, 80] and [300], the last wider than the room and overflowing both sides.
    EXPECT_EQ(x, (std::map<std::ptrdiff_t, ui::CGFloat>{{0, 65}, {1, 175}, {2, 45}, {3, 175}, {4, 0}}));
}

}  // namespace
}  // namespace zova
