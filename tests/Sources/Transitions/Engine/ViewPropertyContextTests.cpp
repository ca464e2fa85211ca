/*
 * Drives the context that fades a visual effect view by animating its effect. canAnimate decides
 * whether a view qualifies, startAnimating builds the property animator and settles the start and
 * end effects, and seekTo, resume and clean then act on that animator. Time is manual, so
 * fractions can be checked exactly.
 */
#include <gtest/gtest.h>

#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroViewPropertyViewContext.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIViewPropertyAnimator.hpp"
#include "ui/UIVisualEffectView.hpp"

using namespace zova;

namespace {

// Members are built in declaration order, so the manual time is there before the effect and view
// are made and is destroyed after them.
struct Blur {
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIBlurEffect> effect = ui::UIBlurEffect::make(ui::UIBlurEffect::Style::regular);
    std::shared_ptr<ui::UIVisualEffectView> view = ui::UIVisualEffectView::make(effect);

    std::shared_ptr<HeroViewPropertyViewContext> context(ui::CGFloat opacity, bool appearing,
                                                         double duration) {
        auto made = std::make_shared<HeroViewPropertyViewContext>(
            std::weak_ptr<HeroAnimator>(), view, HeroTargetState({HeroModifier::opacity(opacity)}),
            appearing);
        made->duration = duration;
        return made;
    }
};

}  // namespace

TEST(HeroViewPropertyViewContext, FadesTheEffectItselfBetweenPresentAndNone) {
    EXPECT_FALSE(HeroViewPropertyViewContext::canAnimate(*ui::UIView::make(),
                                                         HeroTargetState({HeroModifier::fade()}), true));
    struct Case {
        ui::CGFloat opacity;
        bool appearing;
        bool startsWithEffect, endsWithEffect;
    };
    // Opacity 0 means no effect at one end: the far end when leaving, the near end when appearing.
    // At 0.5 the effect is present at both ends.
    for (auto [opacity, appearing, starts, ends] :
         {Case{0, false, true, false}, Case{0, true, false, true}, Case{0.5, false, true, true}}) {
        Blur blur;
        EXPECT_TRUE(HeroViewPropertyViewContext::canAnimate(*blur.view,
                                                            HeroTargetState({HeroModifier::fade()}), true));
        auto context = blur.context(opacity, appearing, 0.4);
        EXPECT_EQ(context->startAnimating(), 0.4);
        EXPECT_EQ(context->startEffect != nullptr, starts);
        EXPECT_EQ(context->endEffect != nullptr, ends);
        // 0.2 of 0.4 seconds is a fraction of 0.5.
        context->seekTo(0.2);
        EXPECT_DOUBLE_EQ(context->viewPropertyAnimator->fractionComplete(), 0.5);
        context->clean();
        EXPECT_FALSE(context->viewPropertyAnimator);
    }
}

TEST(HeroViewPropertyViewContext, CancellingBuildsAReversingAnimatorWithThePassedTimeLeft) {
    Blur blur;
    auto context = blur.context(0, false, 0.4);
    context->startAnimating();
    // With 0.1 of 0.4 seconds passed, a quarter is done, so the reversing animator starts at 1 -
    // 0.25 = 0.75 and has 0.1 seconds left.
    EXPECT_EQ(context->resume(0.1, HeroAnimator::Direction::reverse), 0.4);
    EXPECT_DOUBLE_EQ(context->viewPropertyAnimator->fractionComplete(), 0.75);
    blur.time.run(std::chrono::milliseconds(500));
    EXPECT_TRUE(blur.view->effect()) << "back to the effect it started with";

    // With a zero duration there is no fraction to work out, so resume returns 0 and keeps the
    // animator it has.
    auto still = blur.context(0, false, 0);
    still->startAnimating();
    auto animator = still->viewPropertyAnimator;
    EXPECT_EQ(still->resume(0.1, HeroAnimator::Direction::reverse), 0);
    EXPECT_EQ(still->viewPropertyAnimator, animator);
}
