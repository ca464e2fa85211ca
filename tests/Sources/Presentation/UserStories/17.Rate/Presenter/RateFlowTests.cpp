// The rating sheet as a user meets it: which rows and whether "send" works for each starting
// rating and each touch of the stars, what sending and closing hand back, and the star step's
// touches in each fill mode, left to right and right to left.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../../../SharedElements/Views/KitFixture.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateStars/RateStarsViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/RateViewController.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

using kittest::KitFixture;
using namespace std::chrono_literals;

// The order matters: the chips are laid out in it, and the reopening test below finds the session
// content tag at index 2.
const std::vector<RateSessionTag> sessionTags{RateSessionTag::mentorVoice, RateSessionTag::voiceFlow,
                                              RateSessionTag::sessionContent};

// Keeps the two ways a rating leaves the sheet apart. The pending copy is overwritten with each
// change, while sent ratings are appended, so a second send would be seen.
struct Overview : IRatePresenterDelegate {
    std::optional<RateSessionModel> pending;
    std::vector<RateSessionModel> sent;
    void setTempRateModel(const RateSessionModel& model) override { pending = model; }
    void didSendRating(double rating, const std::string& comment,
                       const std::set<RateSessionTag>& tags) override {
        sent.push_back({rating, comment, tags});
    }
};

// Opens the sheet over the kit's controller. The fixture shares ownership of the rating screen, so
// it can still be reached after the sheet has closed.
struct RateFlowFixture : ::testing::Test {
    KitFixture kit;
    std::shared_ptr<Overview> overview = std::make_shared<Overview>();
    std::shared_ptr<RateViewController> screen;

    // Returns nothing because the fatal assertions of the test library are only allowed in a
    // function without a result. The model is taken by value, so moving it into the sheet leaves
    // the overview's pending copy intact when that is what a test passes.
    void open(std::optional<RateSessionModel> model, std::vector<RateSessionTag> tags) {
        auto sheet = RateAssembly::build(overview, std::move(model), std::move(tags), ScreenServices{});
        // The assembly returns the sheet as a general controller. It is a navigation controller,
        // and the rating screen is the one on top of its stack.
        auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(sheet);
        ASSERT_TRUE(navigation);
        EXPECT_EQ(navigation->modalPresentationStyle, ui::UIModalPresentationStyle::pageSheet);
        screen = std::dynamic_pointer_cast<RateViewController>(navigation->topViewController());
        ASSERT_TRUE(screen);
        kit.controller->present(sheet, false);
        kit.settle();
    }
    // The tag row takes a little over a second to fold away.
    void settleRows() {
        kit.time.run(2s);
        kit.window->layoutIfNeeded();
    }
    // The sheet counts as open for as long as the kit's controller presents something.
    bool isOpen() const { return kit.controller->presentedViewController() != nullptr; }
};

// Starts from a given rating, applies the touches in turn and checks the final rows. The tags show
// for 3 and 3.5 but not for 0 or 5, and with no tags on offer a rating of 2 shows none.
TEST_F(RateFlowFixture, RowsAndTheSendButtonFollowTheStartingRatingAndEachTouch) {
    struct Case {
        const char* name;
        double start;
        bool offersTags;
        std::vector<double> touches;
        bool sendEnabled, tagsShown;
    };
    // In the row that starts at 7, sending stays off as it does for an unrated session, yet the
    // tags are on view, so the two answers do not depend on each other alone.
    const Case cases[] = {
        {"not rated yet", 0, true, {}, false, false},
        {"three stars show the tags", 0, true, {3}, true, true},
        {"five stars hide them again", 0, true, {3, 5}, true, false},
        {"opened at five", 5, true, {}, true, false},
        {"opened at a half", 3.5, true, {}, true, true},
        {"a rating above five changes nothing", 7, true, {}, false, true},
        {"a session without tags", 0, false, {2}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(RateSessionModel{c.start, "", {}}, c.offersTags ? sessionTags : std::vector<RateSessionTag>{});
        for (double touch : c.touches) {
            // Reports the end of a touch straight to the star view, so these cases do not depend
            // on where the stars are on the screen.
            screen->rateStarsViewController()->ratingView()->didFinishTouchingRatingView(touch);
            // Each touch is given time to finish its folding, so in the case of 3 followed by 5
            // the row is fully open before it has to close.
            settleRows();
        }
        EXPECT_EQ(screen->isSendEnabled(), c.sendEnabled);
        EXPECT_EQ(screen->areTagsShown(), c.tagsShown);
        EXPECT_TRUE(screen->isCommentShown());
        // Closes the sheet before the next case, because all cases present on the same controller.
        screen->closeButtonAction();
        kit.settle();
    }
}

// Walks through every kind of value, with the pending copy checked before sending and the sent one
// after it.
TEST_F(RateFlowFixture, SendHandsBackEveryValueOnceAndClosesTheSheet) {
    open(std::nullopt, sessionTags);
    screen->rateStarsViewController()->ratingView()->didFinishTouchingRatingView(4);
    screen->presenter()->tagDidChange(RateSessionTag::voiceFlow, true);
    // Choosing this tag and taking it back must leave no trace, so only the voice flow tag remains
    // in the set.
    screen->presenter()->tagDidChange(RateSessionTag::mentorVoice, true);
    screen->presenter()->tagDidChange(RateSessionTag::mentorVoice, false);
    screen->presenter()->commentDidChange("Calm voice — ありがとう");
    ASSERT_TRUE(overview->pending);
    EXPECT_EQ(*overview->pending,
              (RateSessionModel{4, "Calm voice — ありがとう", {RateSessionTag::voiceFlow}}))
        << "every change is mirrored into the overview's pending copy";
    // Mirroring a change is not sending: up to this point nothing may have reached the sent list.
    EXPECT_TRUE(overview->sent.empty());
    screen->presenter()->sendTapped();
    kit.settle();
    ASSERT_EQ(overview->sent.size(), 1u);
    // What is sent must match the last pending copy, so the overview sees the same rating by
    // either way.
    EXPECT_EQ(overview->sent[0], *overview->pending);
    EXPECT_FALSE(isOpen());
}

// The pending copy is the only thing that outlives the closed sheet. A second sheet built from it
// has to show the stars, the text and the chosen tag again without any further input.
TEST_F(RateFlowFixture, CloseSendsNothingAndReopeningFromThePendingCopyRestoresEverything) {
    open(std::nullopt, sessionTags);
    screen->rateStarsViewController()->ratingView()->didFinishTouchingRatingView(2);
    screen->presenter()->tagDidChange(RateSessionTag::sessionContent, true);
    screen->presenter()->commentDidChange("Too long");
    screen->closeButtonAction();
    kit.settle();
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(overview->sent.empty());
    ASSERT_TRUE(overview->pending);

    open(overview->pending, sessionTags);
    EXPECT_EQ(screen->rateStarsViewController()->ratingView()->rating(), 2);
    EXPECT_EQ(screen->rateCommentViewController()->rateCommentView()->textfield()->text(), "Too long");
    const auto& chips = screen->rateTagsViewController()->tagListView()->tagViews();
    ASSERT_EQ(chips.size(), 3u);
    // Compared as one list so that the position counts too: only the third chip, session content,
    // may be ticked.
    EXPECT_EQ((std::vector<bool>{chips[0]->isSelected(), chips[1]->isSelected(), chips[2]->isSelected()}),
              (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(screen->isSendEnabled());
}

TEST_F(RateFlowFixture, SendIsInertUntilARatingIsChosen) {
    open(std::nullopt, sessionTags);
    // A real tap at the middle of the button is used here rather than a call to the presenter,
    // because the button's own state is part of what must stop the sending.
    kit.fingers.tap(kit.centerOf(*screen->sendButton()));
    kit.settle();
    EXPECT_TRUE(overview->sent.empty());
    EXPECT_TRUE(isOpen());
}

TEST_F(RateFlowFixture, AKeyboardOfAnotherAppLeavesTheLayoutAlone) {
    open(RateSessionModel{3, "", {}}, sessionTags);
    // The frame is taken after the sheet has settled, so any later difference comes from the
    // keyboard notice.
    const auto before = screen->sendButton()->frame();
    // The notice carries a full-size keyboard, 300 points tall, and is marked as not local. The
    // size alone would justify moving the button, so the mark is what has to hold it back.
    foundation::NotificationCenter::defaultCenter()->post(
        ui::UIResponder::keyboardWillShowNotification, nullptr,
        {{ui::UIResponder::keyboardIsLocalUserInfoKey, false},
         {ui::UIResponder::keyboardFrameEndUserInfoKey, ui::CGRect{{0, 500}, {390, 300}}}});
    kit.settle();
    EXPECT_FALSE(screen->isKeyboardShown());
    EXPECT_EQ(screen->sendButton()->frame(), before);
}

// The star row as it stands in the sheet and in a container taller than the row: its stars keep
// their height at the top, centred, and the layout engine breaks none of its constraints.
TEST_F(RateFlowFixture, TheStarRowHoldsItsConstraintsInTheSheetAndInATallerContainer) {
    // Checks one row against the height of its container. Five stars have four gaps between them,
    // hence the width, and the row's middle must match the middle of its view.
    const auto expectRow = [](RateStarsViewController& step, double containerHeight) {
        const auto& stars = step.ratingView();
        const auto frame = stars->frame();
        EXPECT_EQ(frame.height(), RateStarsViewController::starSide);
        EXPECT_EQ(frame.width(), 5 * RateStarsViewController::starSide + 4 * stars->starMargin());
        EXPECT_EQ(frame.minY(), 0);
        EXPECT_EQ(frame.midX(), step.view()->bounds().width() / 2);
        EXPECT_EQ(step.view()->bounds().height(), containerHeight);
    };
    ::testing::internal::CaptureStderr();
    // The sheet is opened while the error output is being captured, so a complaint made during its
    // first layout is kept as well.
    open(RateSessionModel{3, "", {}}, sessionTags);
    expectRow(*screen->rateStarsViewController(),
              RateStarsViewController::starSide + RateStarsViewController::bottomInset);

    // This part is about layout only, so the listener ignores the ratings.
    struct Unheard : IRateStarsPresenterDelegate {
        void starsDidChange(double) override {}
    };
    auto alone = RateStarsAssembly::build(std::make_shared<Unheard>(), 2);
    // Filling the whole root view gives the step far more height than the stars and their bottom
    // inset need. The row must stay at the top and not stretch.
    alone->view()->setFrame(kit.root()->bounds());
    kit.root()->addSubview(alone->view());
    kit.settle();
    expectRow(*alone, kit.root()->bounds().height());
    // The layout engine reports conflicting constraints as text on the error output, so finding no
    // such message there, for either container, is the proof.
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("Unable to simultaneously"), std::string::npos);
}

// Tests the star step alone, without the sheet, with a listener that records each rating it is
// told.
struct StarTouchFixture : ::testing::Test {
    KitFixture kit;
    struct Listener : IRateStarsPresenterDelegate {
        std::vector<double> ratings;
        void starsDidChange(double rating) override { ratings.push_back(rating); }
    };
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(StarTouchFixture, ATapRatesByFillModeFromEitherSide) {
    struct Case {
        StarFillMode mode;
        bool rightToLeft;
        double intoThirdStar;  // points from the third star's leading edge
        double expected;
    };
    // The precise rows give the scale: 23 points into a star is half of it and 11.5 is a quarter,
    // so the third star yields 2.5 and 2.25. Half mode rounds to halves, so 40 points reach the
    // full 3, and full mode gives 3 already at 23.
    const Case cases[] = {
        {StarFillMode::full, false, 23, 3},        {StarFillMode::half, false, 23, 2.5},
        {StarFillMode::half, false, 40, 3},        {StarFillMode::precise, false, 23, 2.5},
        {StarFillMode::full, true, 23, 3},         {StarFillMode::half, true, 23, 2.5},
        {StarFillMode::precise, true, 11.5, 2.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.mode) << (c.rightToLeft ? " rtl" : " ltr") << " " << c.intoThirdStar);
        listener->ratings.clear();
        auto step = RateStarsAssembly::build(listener, 0);
        const auto& stars = step->ratingView();
        if (c.rightToLeft) stars->semanticContentAttribute = ui::UISemanticContentAttribute::forceRightToLeft;
        // The settings are copied out, changed and set back, so the other values stay as the step
        // configured them.
        auto settings = stars->settings();
        settings.fillMode = c.mode;
        stars->setSettings(settings);
        step->view()->setFrame(kit.root()->bounds());
        kit.root()->addSubview(step->view());
        kit.settle();
        EXPECT_EQ(stars->rating(), 0) << "built with no rating, no star is filled";
        // One star together with its gap. Two of these lie before the third star, whichever side
        // the row starts from.
        const double step_ = RateStarsViewController::starSide + stars->starMargin();
        const double fromLeading = 2 * step_ + c.intoThirdStar;
        const double width = stars->bounds().width();
        // From right to left the leading edge is on the right, so the same distance is measured
        // back from the row's width.
        const double x = c.rightToLeft ? width - fromLeading : fromLeading;
        // The finger works in window coordinates, so the point is converted from the star view.
        // Its height is the middle of the star.
        kit.fingers.tap(
            stars->convert(ui::CGPoint{x, RateStarsViewController::starSide / 2}, kit.window.get()));
        ASSERT_EQ(listener->ratings.size(), 1u) << "lifting the finger reports exactly once";
        EXPECT_NEAR(listener->ratings[0], c.expected, 1e-9);
        // Takes this case's view away so the next tap lands on the new stars and not on a pile of
        // old ones.
        step->view()->removeFromSuperview();
    }
}

TEST(RateStarsLayout, StarsSpreadOverAPhoneAndKeepTheirGapOnATablet) {
    struct Case {
        bool isPad;
        double width;
        double margin;
    };
    // On the phone 390 − 4 × 28 and 320 − 4 × 10.5 both give 278: that much is taken before the
    // rest is shared by the four gaps. At 200 nothing is left and the gap stops at 0 instead of
    // turning negative. The tablet keeps 24 at either width.
    const Case cases[] = {
        {false, 390, 28}, {false, 320, 10.5}, {false, 200, 0}, {true, 1024, 24}, {true, 600, 24}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RateStarsViewController::starMargin(c.isPad, c.width, 5), c.margin) << c.width;
}

}  // namespace
}  // namespace zova
