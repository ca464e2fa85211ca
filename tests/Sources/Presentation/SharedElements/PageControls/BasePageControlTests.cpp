/*
 * Drives a page control through page counts, jumps, animated moves and tint changes, then reads
 * back its hidden state, current page, drawn progress and tap recognisers. Simulated time from the
 * fixture advances the animation, so frames pass only when a test runs the clock. A recording
 * subclass stands between the base control and the real drawing and notes the values handed down.
 * The moves are checked against the page count, so it is set before any progress or page.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/PageControls/PageControlHardtack.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

// A page control that writes down every progress it is asked to draw.
class Recording : public PageControlHardtack {
public:
    using PageControlHardtack::PageControlHardtack;
    // Holds repeats as well as changes, in call order, so a test has to clear or filter it before
    // counting steps.
    std::vector<double> drawn;
    void applyProgress(double progress) override {
        drawn.push_back(progress);
        PageControlHardtack::applyProgress(progress);
    }
};

TEST(BasePageControlTest, ThePageCountAloneDecidesTheHiddenState) {
    kittest::KitFixture f;
    auto control = BasePageControl::make<PageControlHardtack>();
    EXPECT_FALSE(control->isHidden());
    // Zero pages hide the control just as one does, and hiding is on without being asked for.
    for (int pages : {0, 1}) {
        control->setNumberOfPages(pages);
        EXPECT_TRUE(control->isHidden());
    }
    control->setHidesForSinglePage(false);
    // Changing the flag leaves the state alone; it is only applied when the page count is set
    // again, as the next line does.
    EXPECT_TRUE(control->isHidden());
    control->setNumberOfPages(1);
    EXPECT_FALSE(control->isHidden());
    control->setHidesForSinglePage(true);
    control->setNumberOfPages(2);
    EXPECT_FALSE(control->isHidden());
}

TEST(BasePageControlTest, AnAnimatedMoveStepsATenthPerFrameAndStopsExactlyOnThePage) {
    kittest::KitFixture f;
    auto control = BasePageControl::make<Recording>();
    control->setNumberOfPages(5);
    control->drawn.clear();
    control->setPage(3, true);
    f.time.run(1s);
    // Layout passes draw the current progress again; the move's own steps are the new values.
    std::vector<double> steps;
    // An empty list accepts only a value above 0, which skips redraws of the starting page; later
    // values count only if they differ from the last one kept. Draws of 0, 0.1, 0.1, 0.2 become
    // 0.1, 0.2.
    for (double value : control->drawn)
        if (steps.empty() ? value > 0 : value != steps.back()) steps.push_back(value);
    ASSERT_EQ(steps.size(), 30u);
    EXPECT_NEAR(steps[0], 0.1, 1e-9);
    EXPECT_NEAR(steps[1], 0.2, 1e-9);
    // Compared exactly, unlike the steps above: thirty floating-point additions of 0.1 need not
    // sum to 3, so the move must finish on the target itself.
    EXPECT_EQ(control->progress(), 3);
    EXPECT_FALSE(control->moveToProgress());
    const auto frames = control->drawn.size();
    f.time.run(100ms);
    EXPECT_EQ(control->drawn.size(), frames);  // nothing more once there

    // Five pages have the indices 0 to 4, so 5 and -1 lie just outside at either end. Both are
    // ignored, animated or not.
    for (int page : {5, -1}) {
        control->setPage(page, true);
        control->setPage(page, false);
        EXPECT_FALSE(control->moveToProgress());
        EXPECT_EQ(control->progress(), 3);
    }
    control->setPage(2, false);
    EXPECT_EQ(control->drawn.back(), 2);
}

TEST(BasePageControlTest, CurrentPageRoundsHalvesAwayAndNonFiniteProgressShowsTheFirstPage) {
    kittest::KitFixture f;
    auto control = BasePageControl::make<Recording>();
    control->setNumberOfPages(5);
    // 2.49 and 2.5 lie on either side of a boundary. Rounding halves to even would turn 2.5 into
    // 2, not 3.
    const std::pair<double, int> cases[] = {{2.5, 3}, {3.49, 3}, {2.49, 2}, {1.5, 2}};
    for (auto [progress, page] : cases) {
        control->setProgress(progress);
        EXPECT_EQ(control->currentPage(), page) << progress;
    }
    for (double odd : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        // Neither value converts to a page number, so 0 must replace it in the drawing as well as
        // in the page reported.
        control->setProgress(odd);
        EXPECT_EQ(control->currentPage(), 0);
        EXPECT_EQ(control->drawn.back(), 0);
    }
}

TEST(BasePageControlTest, TintColoursFollowThePageCount) {
    kittest::KitFixture f;
    auto control = BasePageControl::make<PageControlHardtack>();
    const auto tint = control->tintColor();
    control->setNumberOfPages(3);
    control->setTintColors({ui::UIColor::red(), ui::UIColor::green(), ui::UIColor::blue()});
    // Growing from 3 to 5 keeps the colours already set and fills the new places with the
    // control's own tint; shrinking to 2 later cuts from the end.
    control->setNumberOfPages(5);
    EXPECT_EQ(control->tintColors(), (std::vector<ui::UIColor>{ui::UIColor::red(), ui::UIColor::green(),
                                                               ui::UIColor::blue(), tint, tint}));
    control->setNumberOfPages(2);
    EXPECT_EQ(control->tintColors(), (std::vector<ui::UIColor>{ui::UIColor::red(), ui::UIColor::green()}));

    auto plain = BasePageControl::make<PageControlHardtack>();
    plain->setNumberOfPages(4);
    plain->setElementTintColor(ui::UIColor::red(), 1);
    EXPECT_EQ(plain->tintColors(), (std::vector<ui::UIColor>{tint, ui::UIColor::red(), tint, tint}));
}

TEST(BasePageControlTest, TapsAreRecognisedOnlyWhileEnabledWithOneRecogniser) {
    kittest::KitFixture f;
    auto control = BasePageControl::make<PageControlHardtack>();
    control->setEnableTouchEvents(true);
    // A repeated call must not add a second recogniser, or one tap could be reported twice.
    control->setEnableTouchEvents(true);
    EXPECT_EQ(ui::gestureRecognizers(*control).size(), 1u);
    control->setEnableTouchEvents(false);
    EXPECT_TRUE(ui::gestureRecognizers(*control).empty());
    EXPECT_EQ(control->tapEvent(), nullptr);
}

TEST(BasePageControlTest, TheDisplayLinkDoesNotKeepTheControlAlive) {
    kittest::KitFixture f;
    auto control = BasePageControl::make<PageControlHardtack>();
    std::weak_ptr<PageControlHardtack> weak = control;
    // This reference keeps the link object around after the control is gone, so that its validity
    // can still be read.
    auto link = control->displayLink();
    control.reset();
    // A link that owned its target would keep the control alive and fail here.
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(link->isValid());
}

}  // namespace
}  // namespace zova
