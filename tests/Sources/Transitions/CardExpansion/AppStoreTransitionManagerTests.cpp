/*
 * Runs the manager for both transition types against a container placed off the origin, and checks
 * the frames, alphas and stacking of the two views that addBackgroundViews inserts. For a
 * presentation both views go in fully clear; for a dismissal the blur goes in at 1 and the dimming
 * at 0.1.
 */
#include <gtest/gtest.h>

#include "Transitions/CardExpansion/AppStoreTransitionManager.hpp"

namespace {

using zova::AppStoreTransitionManager;

TEST(AppStoreTransitionManager, LaysTheBackdropOverTheContainersFrame) {
    const struct {
        AppStoreTransitionManager::TransitionType transition;
        ui::CGFloat blurAlpha;
        ui::CGFloat dimmingAlpha;
    } cases[] = {{AppStoreTransitionManager::TransitionType::presentation, 0, 0},
                 {AppStoreTransitionManager::TransitionType::dismissal, 1, 0.1}};
    for (const auto& c : cases) {
        // A container not at the origin: the backdrop takes its frame, offset and all.
        auto container = ui::UIView::make({10, 20, 300, 500});
        auto manager = AppStoreTransitionManager::make(c.transition);
        manager->addBackgroundViews(*container);
        EXPECT_EQ(manager->blurEffectView->frame(), container->frame());
        EXPECT_EQ(manager->dimmingView->frame(), container->frame());
        EXPECT_FLOAT_EQ(manager->blurEffectView->alpha(), c.blurAlpha);
        EXPECT_FLOAT_EQ(manager->dimmingView->alpha(), c.dimmingAlpha);
        // An ASSERT, because the next two lines index the array. Later subviews draw on top, so
        // the dimming view has to come second to lie over the blur.
        ASSERT_EQ(container->subviews().size(), 2u);
        EXPECT_EQ(container->subviews()[0], manager->blurEffectView);
        EXPECT_EQ(container->subviews()[1], manager->dimmingView);
    }
    EXPECT_EQ(AppStoreTransitionManager::transitionDuration, 0.8);
}

}  // namespace
