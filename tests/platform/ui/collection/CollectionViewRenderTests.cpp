#include <gtest/gtest.h>

#include "CollectionTestSupport.hpp"
#include "ui/CGImage.hpp"
#include "ui/UIImage.hpp"

namespace {

using namespace collectiontest;

// Even items red, odd items green; a selected item shows a blue selected background.
struct ColouredModel : Model {
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& path) override {
        auto cell = Model::cellForItemAt(view, path);
        cell->contentView()->setBackgroundColor(path.item % 2 ? UIColor::green() : UIColor::red());
        cell->contentView()->setAlpha(1);
        if (!cell->selectedBackgroundView()) {
            auto selected = UIView::make();
            selected->setBackgroundColor(UIColor::blue());
            cell->setSelectedBackgroundView(selected);
        }
        return cell;
    }
};

struct Render : ::testing::Test, CollectionFixture {};

TEST_F(Render, TheVisibleCellsDrawAtTheirPlacesInTheScrolledViewport) {
    auto coloured = std::make_shared<ColouredModel>();
    view->dataSource = coloured;
    window->setBackgroundColor(UIColor::white());
    layout->setItemSize({180, 100});
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    coloured->sections = {range(0, 40)};
    view->reloadData();
    view->setContentOffset({0, 220});  // rows of 110: the third row (items 4, 5) starts at the top
    window->layoutIfNeeded();
    // A selected cell shows its selected background through a transparent content view.
    view->selectItem(IndexPath{5, 0}, false, UICollectionViewScrollPosition::none);
    cell(5)->contentView()->setHidden(true);
    window->layoutIfNeeded();

    const CGImage image = *window->renderedImage(1).cgImage();
    const CGColor item4 = image.pixel(90, 50);
    EXPECT_GT(item4.red, 0.9);
    EXPECT_LT(item4.green, 0.1);
    const CGColor item5 = image.pixel(300, 50);
    EXPECT_GT(item5.blue, 0.9);
    EXPECT_LT(item5.red, 0.1);
    const CGColor gap = image.pixel(90, 105);  // between the rows
    EXPECT_GT(gap.red, 0.9);
    EXPECT_GT(gap.green, 0.9);
    const CGColor item7 = image.pixel(300, 160);
    EXPECT_GT(item7.green, 0.4);
    EXPECT_LT(item7.red, 0.1);
}

}  // namespace
