/*
 * Lays out the page control variants in a test window and checks where their layers, masks and
 * element frames lie for given progress values. One helper builds the controls at their intrinsic
 * size, and the tests then move the progress and read the geometry directly. At a whole progress
 * value the elements rest in their slots; a fractional one shows the blend between two neighbours.
 * Many of the expected numbers come from elements 20 wide with gaps of 5, which puts neighbouring
 * slots 25 apart.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/PageControls/PageControlAji.hpp"
#include "Presentation/SharedElements/PageControls/PageControlAleppo.hpp"
#include "Presentation/SharedElements/PageControls/PageControlChimayo.hpp"
#include "Presentation/SharedElements/PageControls/PageControlFresno.hpp"
#include "Presentation/SharedElements/PageControls/PageControlHardtack.hpp"
#include "Presentation/SharedElements/PageControls/PageControlJalapeno.hpp"
#include "Presentation/SharedElements/PageControls/PageControlJaloro.hpp"
#include "Presentation/SharedElements/PageControls/PageControlPaprika.hpp"
#include "Presentation/SharedElements/PageControls/PageControlPuya.hpp"
#include "Presentation/SharedElements/PageControls/PageControlSanpedro.hpp"

namespace zova {
namespace {

// A control of `pages` pages laid out at its intrinsic size in the test window.
template <class Variant>
std::shared_ptr<Variant> laidOut(kittest::KitFixture& f, int pages, double progress = 0) {
    // The order matters: the intrinsic size depends on the page count, so the frame is set after
    // it, and settling comes last so that layout has run before a frame is read. The origin (20,
    // 100) is relied on by the tap test below.
    auto control = BasePageControl::make<Variant>();
    control->setNumberOfPages(pages);
    control->setProgress(progress);
    control->setFrame({{20, 100}, control->intrinsicContentSize()});
    f.root()->addSubview(control);
    f.settle();
    return control;
}

// Needs a layer whose background colour is set, as the colour is read without a check.
ui::CGFloat alphaOf(const PageControlLayer& layer) { return layer.backgroundColor()->alpha; }

TEST(PageControlHardtackTest, TheNearestPageIsHighlightedAndTheRowKeepsItsSize) {
    kittest::KitFixture f;
    auto control = laidOut<PageControlHardtack>(f, 4);
    // 1.49 and 1.5 lie on either side of the boundary between pages 1 and 2. 3.2 is beyond the
    // last index, 3, and the highlight is expected on page 2, where the case before left it, so
    // keep the cases in this order.
    const std::pair<double, std::size_t> cases[] = {{1.49, 1}, {1.5, 2}, {3.2, 2}};
    for (auto [progress, lit] : cases) {
        control->setProgress(progress);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(alphaOf(*control->inactive()[i]), i == lit ? 1 : 0.4) << progress << " " << i;
    }
    auto walkthrough = BasePageControl::make<PageControlHardtack>();
    walkthrough->setRadius(3);
    walkthrough->setPadding(14);
    // Dots of radius 3 are 6 wide, so four of them with three gaps of 14 take 4 * 6 + 3 * 14 = 66.
    walkthrough->setNumberOfPages(4);
    EXPECT_EQ(walkthrough->intrinsicContentSize(), (ui::CGSize{66, 6}));

    auto single = laidOut<PageControlHardtack>(f, 1);
    single->setProgress(0);
    // With a single page there is nothing to tell apart, so even the current dot keeps the
    // inactive alpha.
    EXPECT_EQ(alphaOf(*single->inactive()[0]), 0.4);
}

TEST(PageControlVariantsTest, RowSizesFollowTheirElements) {
    kittest::KitFixture f;
    // Three pages give four dots here, one more than the page count, which makes the row 80 + 15 =
    // 95 wide.
    EXPECT_EQ(laidOut<PageControlSanpedro>(f, 3)->intrinsicContentSize(), (ui::CGSize{4 * 20 + 3 * 5, 20}));
    EXPECT_EQ(laidOut<PageControlSanpedro>(f, 3)->inactive().size(), 4u);
    // One element per page this time: 3 * 20 + 2 * 5 = 70.
    EXPECT_EQ(laidOut<PageControlJaloro>(f, 3)->intrinsicContentSize(), (ui::CGSize{70, 6}));
}

TEST(PageControlVariantsTest, ActiveLayersTravelWithTheProgress) {
    kittest::KitFixture f;
    auto aleppo = laidOut<PageControlAleppo>(f, 4, 1.5);
    // Halfway between two pages the active layer is stretched to twice its width of 20; on a whole
    // page it is back to 20.
    EXPECT_EQ(aleppo->active()->frame().width(), 40);
    EXPECT_EQ(aleppo->active()->frame().minX(), 25 * 1.5);
    aleppo->setProgress(2);
    EXPECT_EQ(aleppo->active()->frame().width(), 20);

    auto aji = laidOut<PageControlAji>(f, 5, 2);
    EXPECT_EQ(aji->active()->frame().minX(), aji->inactive()[2]->frame().minX());

    auto sanpedro = laidOut<PageControlSanpedro>(f, 3, 1);
    // The active layer covers two dots and the gap between them, 20 + 5 + 20 = 45, which is why
    // the row needs the extra dot.
    EXPECT_EQ(sanpedro->active()->frame(), (ui::CGRect{25, 0, 45, 20}));  // over dots 1 and 2
}

TEST(PageControlJalapenoTest, AJumpMovesTheLastPageOneStepAtATime) {
    kittest::KitFixture f;
    auto control = laidOut<PageControlJalapeno>(f, 5);
    EXPECT_EQ(control->lastPage(), 0);
    // One call crosses three pages, so the last page has to catch up from 0 to 3 within it.
    control->setProgress(3);
    EXPECT_EQ(control->lastPage(), 3);
    EXPECT_TRUE(control->active()->path().has_value());
    // At rest the blob is a circle over the dot: its path spans the dot's width.
    const auto box = control->active()->path()->boundingBox();
    EXPECT_NEAR(box.minX(), control->inactive()[3]->frame().minX(), 1e-9);
    EXPECT_NEAR(box.width(), 20, 1e-9);
}

TEST(PageControlChimayoTest, TheCurrentRingFillsAsTheNextEmpties) {
    kittest::KitFixture f;
    auto control = laidOut<PageControlChimayo>(f, 4, 2);
    // Cannot tell how far a ring has filled, because the box stays the same while the hole
    // shrinks; `ellipse` below answers that.
    auto hole = [&](std::size_t i) {
        auto mask = std::dynamic_pointer_cast<ui::CAShapeLayer>(control->inactive()[i]->mask());
        return mask->path()->boundingBox();  // the outer rectangle and the hole: the rectangle
    };
    ASSERT_TRUE(control->inactive()[2]->mask());
    EXPECT_EQ(hole(0), (ui::CGRect{0, 0, 20, 20}));
    // Tests the middle of the 20 by 20 dot by the even-odd rule: inside the rectangle alone the
    // point counts as filled, inside the hole as well it counts as cut out.
    auto ellipse = [&](std::size_t i) {
        auto mask = std::dynamic_pointer_cast<ui::CAShapeLayer>(control->inactive()[i]->mask());
        return mask->path()->contains({10, 10}, ui::CGPathFillRule::evenOdd);
    };
    EXPECT_TRUE(ellipse(2));   // full: the hole has closed
    EXPECT_FALSE(ellipse(1));  // a ring: the middle is cut out
    control->setProgress(2.5);
    // Halfway between pages 2 and 3 both holes are equally large, so the two answers must agree.
    EXPECT_EQ(ellipse(2), ellipse(3));
}

TEST(PageControlPuyaTest, TheTravellerPassesAndTheOthersStepBack) {
    kittest::KitFixture f;
    auto control = laidOut<PageControlPuya>(f, 5, 2.5);
    // Element 0 travels. At 2.5 it has passed elements 1 and 2, which each moved back a slot, and
    // it meets element 3 midway between slots 2 and 3. Element 4 has not been reached yet.
    const auto& slots = control->frames();
    const auto& e = control->elements();
    EXPECT_EQ(e[1]->frame(), slots[0]);
    EXPECT_EQ(e[2]->frame(), slots[1]);
    EXPECT_EQ(e[0]->frame().minX(), (slots[2].minX() + slots[3].minX()) / 2);
    EXPECT_EQ(e[3]->frame().minX(), (slots[2].minX() + slots[3].minX()) / 2);
    EXPECT_EQ(e[4]->frame(), slots[4]);

    control->setProgress(4);
    EXPECT_EQ(e[0]->frame(), slots[4]);
    EXPECT_EQ(e[4]->frame(), slots[3]);
}

// Notes the pages reported for taps.
class Taps : public CHIBasePageControlDelegate {
public:
    std::vector<int> pages;
    void pageControl(BasePageControl&, int page) override { pages.push_back(page); }
};

TEST(PageControlPuyaTest, TapsReportThePageWhoseSlotTheElementOccupies) {
    kittest::KitFixture f;
    auto control = laidOut<PageControlPuya>(f, 5);
    auto taps = std::make_shared<Taps>();
    control->delegate = taps;
    control->setEnableTouchEvents(true);
    // At 2.3 the traveller is nearest slot 2, elements 1 and 2 have stepped back to slots 0 and 1,
    // and element 4 is still in its own. Element 3 is already on its way back and is not tapped.
    control->setProgress(2.3);
    const std::size_t elements[] = {0, 1, 2, 4};
    for (auto i : elements) {
        const auto frame = control->elements()[i]->frame();
        // Frames are relative to the control, so its origin in the window is added to aim the
        // finger.
        f.fingers.tap({20 + frame.midX(), 100 + frame.midY()});
        f.settle();
    }
    EXPECT_EQ(taps->pages, (std::vector<int>{2, 0, 1, 4}));
}

TEST(PageControlTravellingTest, FresnoLiftsThePairApartAndPaprikaClamps) {
    kittest::KitFixture f;
    auto fresno = laidOut<PageControlFresno>(f, 5, 1.5);
    const ui::CGFloat row = fresno->frames()[0].minY();
    // At 1.5 the traveller and element 2 are changing places, each 15 off the row on opposite
    // sides so that they do not collide. Between pages 2 and 3 the partner passes below instead,
    // and on a whole page the traveller is back in the row.
    EXPECT_EQ(fresno->elements()[2]->frame().minY(), row - 15);  // above the row
    EXPECT_EQ(fresno->elements()[0]->frame().minY(), row + 15);
    fresno->setProgress(2.5);
    EXPECT_EQ(fresno->elements()[3]->frame().minY(), row + 15);
    fresno->setProgress(2);
    EXPECT_EQ(fresno->elements()[0]->frame().minY(), row);

    // -1 and 9 lie outside the range 0 to 4, so the traveller stops at the first and the last
    // slot.
    auto paprika = laidOut<PageControlPaprika>(f, 5, -1);
    EXPECT_EQ(paprika->elements()[0]->frame(), paprika->frames()[0]);
    paprika->setProgress(9);
    EXPECT_EQ(paprika->elements()[0]->frame().minX(), paprika->frames()[4].minX());
}

}  // namespace
}  // namespace zova
