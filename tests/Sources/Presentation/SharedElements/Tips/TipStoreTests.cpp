// A shown popover tells the tip store, so a tip's "shown" state is kept; before the store is
// configured nothing is kept.
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Tips/TipUIPopoverViewController.hpp"
#include "tips/Tips.hpp"

namespace zova {
namespace {

TEST(TipStoreTest, EachPresentationOfAPopoverIsOneDisplayOfItsTip) {
    tips::Tips::resetForTesting();
    kittest::KitFixture f;
    auto source = ui::UIView::make();
    f.root()->addSubview(source);
    auto present = [&] {
        auto tip = TipUIPopoverViewController::make(PopupTip{"Set a sleep timer"}, source);
        EXPECT_EQ(tip->tipID, PopupTip::identifier);
        f.controller->present(tip, false);
        f.settle();
        tip->dismiss(false);
        f.settle();
    };
    present();
    EXPECT_EQ(tips::Tips::displayCount(PopupTip::identifier), 0) << "no store yet";
    ASSERT_TRUE(tips::Tips::configure());
    present();
    present();
    EXPECT_EQ(tips::Tips::displayCount(PopupTip::identifier), 2);
    tips::Tips::resetForTesting();
}

}  // namespace
}  // namespace zova
