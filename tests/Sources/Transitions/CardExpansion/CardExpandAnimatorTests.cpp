/*
 * Checks the card transition's arithmetic, its delegate and its animator without a window or an
 * application. The geometry tests work out by hand where a transform puts a rectangle and compare
 * the result with the card's frame. The delegate tests ask for animators directly and look at
 * which card and frame they hold. The animator tests call animateTransition with a hand-made
 * context, which stores what the animator reports; the cancelling test also steps a manual clock,
 * so that it can raise the flag in the middle of the animation.
 */
#include <gtest/gtest.h>

#include "CardExpansionFixture.hpp"
#include "Transitions/CardExpansion/CardExpandAnimator.hpp"
#include "Transitions/CardExpansion/CardExpandGeometry.hpp"
#include "Transitions/CardExpansion/ScreenCornerRadius.hpp"
#include "ui/UIViewControllerContextTransitioning.hpp"

namespace {

using namespace cardexpansiontest;
using zova::CardExpandAnimator;
using zova::CardExpandGeometry;

constexpr double tolerance = 0.01;

void expectRect(const ui::CGRect& actual, const ui::CGRect& expected, const std::string& label) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, tolerance) << label;
    EXPECT_NEAR(actual.origin.y, expected.origin.y, tolerance) << label;
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance) << label;
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance) << label;
}

// `rect` (in a view's frame coordinates) as `transform` about the view's centre moves it.
ui::CGRect transformedAboutCentre(const ui::CGRect& rect, const ui::CGRect& frame,
                                  const ui::CGAffineTransform& transform) {
    // A view's transform acts about its centre, while CGRect::applying works about the origin. The
    // rectangle is therefore shifted so that the frame's centre is at (0, 0), transformed, and
    // shifted back. Without the shift a plain shrink would also pull the rectangle towards the
    // window's corner.
    const ui::CGRect local{rect.origin.x - frame.midX(), rect.origin.y - frame.midY(), rect.size.width,
                           rect.size.height};
    const auto moved = local.applying(transform);
    return {moved.origin.x + frame.midX(), moved.origin.y + frame.midY(), moved.size.width,
            moved.size.height};
}

// The step lies just past 400 points: a width of exactly 400 still gets 40, and 401 gets 56.
TEST(ScreenCornerRadius, FollowsTheScreenWidth) {
    const struct {
        ui::CGFloat width;
        ui::CGFloat radius;
    } cases[] = {{390, 40}, {400, 40}, {401, 56}, {820, 56}};
    for (const auto& c : cases) EXPECT_EQ(zova::screenCornerRadius(c.width), c.radius) << c.width;
}

TEST(CardExpandGeometry, PutsTheFullSizeScreenExactlyOverTheCard) {
    const ui::CGRect screen{0, 0, 390, 844};
    const struct {
        const char* name;
        ui::CGRect card;
    } cases[] = {
        {"a card in a row", {20, 300, 160, 200}},
        {"a card scrolled above the top", {20, -400, 160, 200}},
        {"a wide card", {16, 100, 358, 180}},
        {"a card past the right edge", {300, 500, 150, 150}},
    };
    for (const auto& c : cases) {
        const auto shape = CardExpandGeometry::make(c.card, screen.size.width);
        ASSERT_TRUE(shape.canMorph()) << c.name;
        EXPECT_NEAR(shape.aspectRatio, c.card.size.height / c.card.size.width, 1e-9) << c.name;
        // The radius is set on the unscaled view and shrinks with it, so it has to be larger than
        // the card's own by the inverse of the scale. Multiplying it by the scale must give the
        // card's radius back.
        EXPECT_NEAR(shape.smallCornerRadius * shape.scale, CardExpandGeometry::cardCornerRadius, 1e-9)
            << c.name;
        // The opening starts card-shaped at full width, transformed onto the card.
        const auto start = shape.cardShapedFrame(screen);
        // For the 160 x 200 card the ratio is 200 / 160 = 1.25, so on a 390-point screen the start
        // is 390 wide and 487.5 high. The transform has to shrink that by 160 / 390, about 0.41,
        // in both directions, which leaves the card's shape undistorted.
        const auto opening = shape.transformOntoCard(start);
        expectRect(transformedAboutCentre(start, start, opening), c.card, std::string(c.name) + " opening");
        // The closing ends with the screen's card-shaped top on the card.
        const ui::CGRect top{0, 0, screen.size.width, shape.aspectRatio * screen.size.width};
        expectRect(transformedAboutCentre(top, screen, shape.closingTransform(screen)), c.card,
                   std::string(c.name) + " closing");
    }
}

// Besides an empty or negative width, a zero height, a NaN origin and an infinite width rule the
// morph out, since no usable transform onto such a frame exists.
TEST(CardExpandGeometry, AFrameWithoutWidthCannotMorph) {
    const ui::CGRect cases[] = {{},
                                {10, 10, 0, 100},
                                {10, 10, -5, 100},
                                {10, 10, 100, 0},
                                {NAN, 10, 100, 100},
                                {10, 10, INFINITY, 100}};
    for (const auto& card : cases) {
        const auto shape = CardExpandGeometry::make(card, 390);
        EXPECT_FALSE(shape.canMorph()) << card.origin.x << " " << card.size.width;
        // Dividing the height by a width of zero or less would give a meaningless ratio, so the
        // shape falls back to 1, a square.
        if (card.size.width <= 0) {
            EXPECT_EQ(shape.aspectRatio, 1);
        }
    }
}

TEST(CardTransitioningDelegate, HandsOutAnimatorsThatReadTheCardWhenMade) {
    auto card = zova::CardExpandInfo::make();
    card->cardFrameInWindow.set({1, 2, 30, 40});
    auto transitions = zova::CardTransitioningDelegate::make();
    transitions->cardExpandInfo = card;
    auto opening = std::dynamic_pointer_cast<CardExpandAnimator>(
        transitions->animationControllerForPresented(nullptr, nullptr, nullptr));
    // Moving the card after the opening animator is made shows that the frame is copied at
    // creation: opening keeps {1, 2, 30, 40}, while closing, made afterwards, gets {5, 6, 70, 80}.
    // A close therefore aims at where the card is when the animator is requested.
    card->cardFrameInWindow.set({5, 6, 70, 80});
    auto closing =
        std::dynamic_pointer_cast<CardExpandAnimator>(transitions->animationControllerForDismissed(nullptr));
    ASSERT_TRUE(opening && closing);
    EXPECT_TRUE(opening->presenting());
    EXPECT_FALSE(closing->presenting());
    EXPECT_EQ(opening->originFrame(), (ui::CGRect{1, 2, 30, 40}));
    EXPECT_EQ(closing->originFrame(), (ui::CGRect{5, 6, 70, 80}));
    EXPECT_EQ(opening->cardExpandInfo(), card);
    EXPECT_EQ(opening->transitionDuration(nullptr), 0.75);
    EXPECT_EQ(transitions->interactionControllerForPresentation(opening), nullptr);
    EXPECT_EQ(transitions->presentationControllerForPresented(nullptr, nullptr, nullptr), nullptr);
    // A null card state is accepted and reads as an empty frame, which is a frame that cannot
    // morph.
    EXPECT_EQ(CardExpandAnimator::make(nullptr, CardExpandAnimator::Direction::opening)->originFrame(),
              ui::CGRect{});
}

TEST(CardTransitioningDelegate, AScreenClosesOntoTheCardItWasOpenedFrom) {
    auto first = zova::CardExpandInfo::make(), second = zova::CardExpandInfo::make();
    auto firstScreen = std::make_shared<ui::UIViewController>(),
         secondScreen = std::make_shared<ui::UIViewController>();
    auto transitions = zova::CardTransitioningDelegate::make();
    transitions->cardExpandInfo = first;
    // The returned animator is dropped on purpose: asking for it is what ties the screen to the
    // card set at that moment. The later change of cardExpandInfo must not redirect the first
    // screen.
    transitions->animationControllerForPresented(firstScreen, nullptr, nullptr);
    transitions->cardExpandInfo = second;
    transitions->animationControllerForPresented(secondScreen, nullptr, nullptr);
    const auto closing = [&](const std::shared_ptr<ui::UIViewController>& screen) {
        return std::dynamic_pointer_cast<CardExpandAnimator>(
                   transitions->animationControllerForDismissed(screen))
            ->cardExpandInfo();
    };
    EXPECT_EQ(closing(firstScreen), first);
    EXPECT_EQ(closing(secondScreen), second);
    // A screen it never opened closes onto the card opened last.
    EXPECT_EQ(closing(std::make_shared<ui::UIViewController>()), second);
}

}  // namespace

namespace {

// A transition's context run by hand: its container, one controller on either side, and a
// cancelled flag the test sets.
class HandContext final : public ui::UIViewControllerContextTransitioning {
public:
    std::shared_ptr<ui::UIView> container = ui::UIView::make({0, 0, 390, 844});
    std::shared_ptr<ui::UIViewController> from, to;
    bool cancelled = false;
    // One entry for each call of completeTransition, so a second call or a wrong result shows up
    // when the whole vector is compared.
    std::vector<bool> completions;

    std::shared_ptr<ui::UIView> containerView() const override { return container; }
    std::shared_ptr<ui::UIViewController> viewController(
        ui::UITransitionContextViewControllerKey key) const override {
        return key == ui::UITransitionContextViewControllerKey::from ? from : to;
    }
    std::shared_ptr<ui::UIView> view(ui::UITransitionContextViewKey key) const override {
        const auto& controller = key == ui::UITransitionContextViewKey::from ? from : to;
        // The view follows from the controller, so a side left unset gives null for both.
        return controller ? controller->view() : nullptr;
    }
    ui::CGRect initialFrame(const ui::UIViewController&) const override { return container->bounds(); }
    ui::CGRect finalFrame(const ui::UIViewController&) const override { return container->bounds(); }
    bool isAnimated() const override { return true; }
    bool isInteractive() const override { return false; }
    bool transitionWasCancelled() const override { return cancelled; }
    ui::UIModalPresentationStyle presentationStyle() const override {
        return ui::UIModalPresentationStyle::custom;
    }
    void updateInteractiveTransition(double) override {}
    void finishInteractiveTransition() override {}
    void cancelInteractiveTransition() override {}
    void pauseInteractiveTransition() override {}
    void completeTransition(bool didComplete) override { completions.push_back(didComplete); }
};

TEST(CardExpandAnimator, AnUndoneTransitionLeavesTheScreenAndTheCardAsBefore) {
    testsupport::ManualTime time;
    const struct {
        const char* name;
        CardExpandAnimator::Direction direction;
        ui::CGFloat cardAlphaAfter;
        bool hiddenAfter;
    } cases[] = {
        // The screen never opened: the card shows again.
        {"an undone opening", CardExpandAnimator::Direction::opening, 1, false},
        // The screen stays open over the card, full size.
        {"an undone close", CardExpandAnimator::Direction::closing, 0, false},
    };
    for (const auto& c : cases) {
        Journal journal;
        auto card = zova::CardExpandInfo::make();
        card->cardFrameInWindow.set({20, 300, 160, 200});
        // The card is visible before an opening and already hidden behind its screen before a
        // close.
        card->cardAlpha.set(c.direction == CardExpandAnimator::Direction::opening ? 1 : 0);
        auto context = std::make_shared<HandContext>();
        auto screen = std::make_shared<HookedScreen>(journal);
        auto stack = ui::UINavigationController::make(screen);
        (c.direction == CardExpandAnimator::Direction::opening ? context->to : context->from) = stack;
        // A closing screen is already on display, so it goes into the container first. In the
        // opening case the test leaves the view out of the container.
        if (!context->to) context->container->addSubview(stack->view());
        CardExpandAnimator::make(card, c.direction)->animateTransition(context);
        time.run(200ms);
        // The flag goes up 200 ms into a 0.75 s animation and nothing else is told about it. The
        // result can be false only if the animator asks the context after this point; the next 2 s
        // take the clock well past the end.
        context->cancelled = true;
        time.run(2s);
        EXPECT_EQ(context->completions, std::vector<bool>{false}) << c.name;
        EXPECT_EQ(card->cardAlpha.get(), c.cardAlphaAfter) << c.name;
        EXPECT_EQ(stack->view()->isHidden(), c.hiddenAfter) << c.name;
        EXPECT_TRUE(stack->view()->transform().isIdentity()) << c.name;
        EXPECT_EQ(stack->view()->layer()->cornerRadius(), 0) << c.name;
        // Prepare, animate and finish: the screen hears its finish hook even when the transition
        // is undone, so it can put its own layout back.
        EXPECT_EQ(journal.size(), 3u) << c.name;
    }
}

TEST(CardExpandAnimator, WithoutAControllerTheTransitionEndsAtOnce) {
    for (auto direction : {CardExpandAnimator::Direction::opening, CardExpandAnimator::Direction::closing}) {
        auto context = std::make_shared<HandContext>();
        CardExpandAnimator::make(zova::CardExpandInfo::make(), direction)->animateTransition(context);
        // No clock runs in this test, so the completion must arrive within animateTransition
        // itself. A context left without a completion would keep the transition open.
        EXPECT_EQ(context->completions, std::vector<bool>{true});
    }
}

}  // namespace
