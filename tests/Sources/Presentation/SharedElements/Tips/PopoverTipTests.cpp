/*
 * Hosts a 56-point row with a popover tip attached and checks when the tip appears, on which side
 * of the row it stands and what closes it. TippedRow sets up the tip store, hosts the row in the
 * fixture's controller and lets the interface settle; the tests then look at the presented
 * controller. Updates go through setRootView, as they would when a list redraws a row. The tip
 * store is shared by the whole process, so TippedRow resets it both before and after use.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Tips/PopoverTip.hpp"
#include "declarative/Layout.hpp"
#include "declarative/Text.hpp"
#include "declarative/UIHostingController.hpp"
#include "tips/Tips.hpp"
#include "ui/UIPopoverPresentationController.hpp"

namespace zova {
namespace {

constexpr auto arrowLength = ui::UIPopoverPresentationController::arrowLength;

// Where the tip's bubble (without its arrow) stands in the window.
ui::CGRect bubbleFrame(TipUIPopoverViewController& tip) {
    const auto& view = tip.view();
    return view->convert(view->bounds(), view->window().get());
}

// A list row's stand-in hosted at a given place of the screen, carrying a tip or none, with
// the tip store configured (or not).
struct TippedRow {
    // Declared before host, so it is destroyed after it: the controller and root view outlive the
    // hosted row.
    kittest::KitFixture f;
    std::shared_ptr<declarative::UIHostingController> host;

    TippedRow(ui::CGFloat y, std::optional<ListPopupTip> tip, TipArrowEdge edge = TipArrowEdge::bottom,
              bool storeConfigured = true) {
        // Displays and closed tips left from an earlier row would otherwise decide whether this
        // one shows. The reset has to come before the row is hosted, as does configure().
        tips::Tips::resetForTesting();
        if (storeConfigured) {
            EXPECT_TRUE(tips::Tips::configure());
        }
        host = declarative::UIHostingController::make(row(std::move(tip), edge));
        f.controller->addChild(host);
        host->view()->setFrame({0, y, 390, 56});
        f.root()->addSubview(host->view());
        host->didMoveToParentViewController(f.controller.get());
        f.settle();
        f.settle();
    }

    ~TippedRow() { tips::Tips::resetForTesting(); }

    static declarative::View row(std::optional<ListPopupTip> tip, TipArrowEdge edge) {
        return popoverTip(declarative::Text("Evening wind-down").frame(390, 56), std::move(tip), edge);
    }

    // Null when nothing is presented and also when something other than a tip is, so one check on
    // the result covers both.
    std::shared_ptr<TipUIPopoverViewController> shown() const {
        return std::dynamic_pointer_cast<TipUIPopoverViewController>(f.controller->presentedViewController());
    }
};

TEST(PopoverTipTest, ARowWithATipShowsItAboveTheRowAndATapClosesItForGood) {
    TippedRow row(400, ListPopupTip{"Bought already", 2});
    auto tip = row.shown();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->tip().title, "Bought already");
    // The row's top is at 400 and the arrow fills the gap, so the bubble ends one arrow length
    // above it.
    EXPECT_EQ(bubbleFrame(*tip).maxY(), 400 - arrowLength);
    EXPECT_EQ(tips::Tips::displayCount(ListPopupTip::identifier), 1);

    // The row covers 400 to 456, so this tap lands outside it.
    row.f.fingers.tap({200, 200});
    row.f.settle();
    EXPECT_FALSE(row.f.controller->presentedViewController());
    // The row updates with the same tip: a closed tip stays closed.
    row.host->setRootView(TippedRow::row(ListPopupTip{"Bought already", 2}, TipArrowEdge::bottom));
    row.f.settle();
    EXPECT_FALSE(row.f.controller->presentedViewController());
}

TEST(PopoverTipTest, PlacementFollowsTheArrowEdgeAndTheRoomThereIs) {
    struct Case {
        ui::CGFloat rowY;
        TipArrowEdge edge;
        bool above;
    };
    // With room, the bottom edge puts the tip above the row and the top edge puts it below. The
    // last two cases lack that room and flip: a row at 60 leaves under 60 points above it, and a
    // row at 730 already ends at 786.
    for (const Case& c : {Case{400, TipArrowEdge::top, false}, Case{60, TipArrowEdge::bottom, false},
                          Case{730, TipArrowEdge::top, true}}) {
        SCOPED_TRACE(c.rowY);
        TippedRow row(c.rowY, ListPopupTip{"Bought already", 0}, c.edge);
        auto tip = row.shown();
        ASSERT_TRUE(tip);
        const auto bubble = bubbleFrame(*tip);
        // Below, the bubble starts after the row and the arrow: for a row at 400 that is 456 plus
        // the arrow length. Above, its own height must also come off, because the check is on the
        // top edge.
        const auto expected = c.above ? c.rowY - arrowLength - bubble.height() : c.rowY + 56 + arrowLength;
        EXPECT_EQ(bubble.minY(), expected);
    }
}

TEST(PopoverTipTest, NoTipShowsNothingAndTakingTheTipAwayClosesIt) {
    {
        // The block ends this row's life, and with it the store's state, before the next row
        // configures its own.
        TippedRow plain(400, std::nullopt);
        EXPECT_FALSE(plain.f.controller->presentedViewController());
    }
    {
        TippedRow noStore(400, ListPopupTip{"Bought already", 1}, TipArrowEdge::bottom, false);
        EXPECT_FALSE(noStore.f.controller->presentedViewController()) << "no tip before the store is set up";
    }

    TippedRow row(400, ListPopupTip{"Bought already", 1});
    // Proves the tip was up first; otherwise the last check would also pass if it had never been
    // shown.
    ASSERT_TRUE(row.shown());
    row.host->setRootView(TippedRow::row(std::nullopt, TipArrowEdge::bottom));
    row.f.settle();
    EXPECT_FALSE(row.f.controller->presentedViewController());
}

}  // namespace
}  // namespace zova
