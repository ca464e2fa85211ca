/*
 * Checks the tip types, the layout of a tip's text and the popover that carries it. The first
 * tests work on values and measured sizes alone; the later ones place a source view in a window,
 * present the popover from the fixture's controller and compare the bubble's window frame with the
 * source's. Taps then show that the popover closes and that the view it points at still receives
 * the touch. The interface has to settle after each presentation or tap before frames and the
 * presented controller are read.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Tips/TipUIPopoverViewController.hpp"
#include "declarative/Font.hpp"
#include "declarative/Text.hpp"
#include "testsupport/ViewSearch.hpp"
#include "ui/UIButton.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIPopoverPresentationController.hpp"

namespace zova {
namespace {

using testsupport::labelShowing;

TEST(TipsTest, TipsShareTheirTypesIdentifierAndShowTheirTextAsGiven) {
    // The identifier belongs to the type, not to the content: different texts and numbers give the
    // same id, while another tip type with the same text gives a different one.
    EXPECT_STREQ(ListPopupTip({"a", 1}).id(), ListPopupTip({"b", 7}).id());
    EXPECT_STRNE(PopupTip{"a"}.id(), ListPopupTip({"a", 0}).id());
    auto configuration = PopupTip{"player_tip_timer"}.configuration();
    // The title looks like a localization key but comes back unchanged, so any translation has to
    // happen before the tip is made.
    EXPECT_EQ(configuration.title, "player_tip_timer");
    EXPECT_FALSE(configuration.message);
    EXPECT_TRUE(configuration.actions.empty());
}

TEST(TipsTest, ATitleAloneSitsInsideTheTwentyPointPadding) {
    kittest::KitFixture f;
    auto host = declarative::UIHostingController::make(NoCloseButtonTipStyle{}.makeBody({"Try the timer"}));
    auto title = declarative::UIHostingController::make(
        declarative::Text("Try the timer").font(declarative::Font::headline()).lineLimit(std::nullopt));
    // The title is measured at 318 points, which is the 358 offered to the tip less 20 on each
    // side. Both then wrap at the same width and differ by exactly the padding.
    auto size = host->sizeThatFits({358, 800}), titleSize = title->sizeThatFits({318, 800});
    EXPECT_EQ(size.width, titleSize.width + 40);
    EXPECT_EQ(size.height, titleSize.height + 40);
}

constexpr auto arrowLength = ui::UIPopoverPresentationController::arrowLength;

// Where the tip's bubble (without its arrow) stands in the window.
ui::CGRect bubbleFrame(TipUIPopoverViewController& tip) {
    // The view's own bounds are converted to window coordinates, so the result can be compared
    // directly with source frames given in the full-size root view.
    const auto& view = tip.view();
    return view->convert(view->bounds(), view->window().get());
}

// Presents a tip from a source view at the given frame. The first settle lays the source out
// before the popover needs its position, and the second completes the presentation.
struct Popover {
    kittest::KitFixture f;
    std::shared_ptr<ui::UIView> source = ui::UIView::make();
    std::shared_ptr<TipUIPopoverViewController> tip;

    explicit Popover(ui::CGRect at) {
        source->setFrame(at);
        f.root()->addSubview(source);
        f.settle();
        tip = TipUIPopoverViewController::make(PopupTip{"Set a sleep timer"}, source);
        f.controller->present(tip, false);
        f.settle();
    }
};

TEST(TipsTest, ThePopoverPointsAtItsViewFromBelowOrAbove) {
    constexpr auto margins = ui::UIPopoverPresentationController::defaultLayoutMargins;
    // The source ends at y 160, so the bubble starts one arrow length below that. Its right edge
    // at 360 is close to the screen's 390, so the bubble must shift left to respect the margin.
    Popover high({{300, 120}, {60, 40}});
    auto bubble = bubbleFrame(*high.tip);
    EXPECT_EQ(bubble.minY(), 160 + arrowLength);
    EXPECT_LE(bubble.maxX(), 390 - margins.right);
    EXPECT_EQ(ui::popoverPresentationController(*high.tip)->presentationStyle(),
              ui::UIModalPresentationStyle::popover)
        << "a popover, not a window-wide overlay";
    EXPECT_FALSE(high.f.root()->isHidden());
    EXPECT_TRUE(labelShowing(high.tip->view(), "Set a sleep timer"));

    // The source starts at y 760, which leaves too little room below, so the bubble goes above.
    // Centred on x 50 it would run past the left margin, so it is held there.
    Popover low({{20, 760}, {60, 40}});
    bubble = bubbleFrame(*low.tip);
    EXPECT_EQ(bubble.maxY(), 760 - arrowLength);
    EXPECT_EQ(bubble.minX(), margins.left);
    // A tap anywhere closes it.
    low.f.fingers.tap({200, 400});
    low.f.settle();
    EXPECT_EQ(low.f.controller->presentedViewController(), nullptr);
}

TEST(TipsTest, ATapOnThePointedAtButtonActsAndClosesTheTip) {
    kittest::KitFixture f;
    auto button = ui::UIButton::make();
    button->setFrame({{150, 300}, {90, 44}});
    int taps = 0;
    button->addTarget([&taps](ui::UIControl&) { ++taps; }, ui::UIControlEvents::touchUpInside);
    f.root()->addSubview(button);
    f.settle();
    auto tip = TipUIPopoverViewController::make(PopupTip{"Change the sound"}, button);
    f.controller->present(tip, false);
    f.settle();
    // The middle of the button: 150 + 45 across and 300 + 22 down. One tap must do both jobs,
    // closing the tip and reaching the control underneath.
    f.fingers.tap({195, 322});
    f.settle();
    EXPECT_EQ(f.controller->presentedViewController(), nullptr);
    EXPECT_EQ(taps, 1) << "the tap reaches the button";
}

TEST(TipsTest, TheBubbleStaysOffTheKeptClearView) {
    kittest::KitFixture f;
    auto source = ui::UIView::make(), clear = ui::UIView::make();
    source->setFrame({{150, 400}, {90, 44}});
    // The source ends at 444 and this band begins at 460, which leaves 16 points between them. A
    // bubble below would run into the band, so it has to go above the source although the screen
    // has room further down.
    clear->setFrame({{0, 460}, {390, 60}});
    f.root()->addSubview(source);
    f.root()->addSubview(clear);
    f.settle();
    auto tip = TipUIPopoverViewController::make(PopupTip{"Change the sound"}, source);
    // Set before presenting, so that the placement can take it into account.
    tip->keepClear = clear;
    f.controller->present(tip, false);
    f.settle();
    EXPECT_EQ(bubbleFrame(*tip).maxY(), 400 - arrowLength);
}

}  // namespace
}  // namespace zova
