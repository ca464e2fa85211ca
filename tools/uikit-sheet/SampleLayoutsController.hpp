#pragma once

#include <memory>
#include <vector>

#include "ui/UIViewController.hpp"

namespace ui {
class UICollectionView;
}

namespace zova {

class CollectionViewPeekingBehavior;

// A development screen with the kit's custom collection layouts: a pager whose neighbours
// peek in, a strip that enlarges the cell at its snap position, and a two-column waterfall.
class SampleLayoutsController : public ui::UIViewController {
public:
    SampleLayoutsController();
    ~SampleLayoutsController() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // A tip pointing at the strip.
    void presentSampleTip();

private:
    struct Tiles;
    std::shared_ptr<Tiles> tiles_;
    std::shared_ptr<CollectionViewPeekingBehavior> behavior_;
    std::shared_ptr<ui::UICollectionView> pager_, strip_, wall_;
};

// A popup card over the current screen: a title and the timer wheel on a dark rounded card.
void presentSamplePopup(ui::UIViewController& presenter);

// A glass action sheet of three pills in a page sheet over the current screen.
void presentSampleGlassSheet(ui::UIViewController& presenter);

}  // namespace zova
