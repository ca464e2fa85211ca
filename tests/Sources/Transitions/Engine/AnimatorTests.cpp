/*
 * Checks how a change of place or look becomes a running animation, working upwards from the
 * length derived from a distance, through a single layer context, to a whole matched transition.
 * The layer contexts are built without an animator and given their duration by hand, so each
 * expected time can be worked out from the numbers in the test. The last test goes through the
 * coordinator instead and scrubs it by progress. Positions in motion are read from the
 * presentation layer, which tells where a view appears now, while the model layer holds its set
 * value.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Core/Drawing/TimingCurve.hpp"
#include "PipelineFixture.hpp"
#include "Transitions/Engine/HeroCoreAnimationViewContext.hpp"
#include "Transitions/Engine/HeroDefaultAnimator.hpp"
#include "ui/CAKeyframeAnimation.hpp"
#include "ui/CASpringAnimation.hpp"

using namespace zova;
using namespace std::chrono_literals;
using Direction = HeroAnimator::Direction;

namespace {

// Hands over an empty weak pointer as the animator, so nothing here can depend on a running
// transition. The checks against 0.3 further down rely on the default duration.
std::shared_ptr<HeroCoreAnimationViewContext> layerContext(const std::shared_ptr<ui::UIView>& snapshot,
                                                           const HeroModifiers& modifiers,
                                                           bool appearing = false, double duration = 0.3) {
    auto context = std::make_shared<HeroCoreAnimationViewContext>(std::weak_ptr<HeroAnimator>(), snapshot,
                                                                  HeroTargetState(modifiers), appearing);
    context->duration = duration;
    return context;
}

// Returns the first entry with this key, or null if there is none. The context keeps owning the
// animation, so the pointer must not be used after the context or its entry is gone.
const ui::CAAnimation* attached(const HeroCoreAnimationViewContext& context, const std::string& key) {
    for (const auto& entry : context.animations)
        if (entry.key == key) return entry.animation.get();
    return nullptr;
}

}  // namespace

TEST(DistanceBasedDuration, GrowsWithMovementAndIsCapped) {
    auto view = ui::UIView::make({0, 0, 100, 100});
    struct Case {
        std::optional<ui::CGPoint> position;
        std::optional<ui::CGSize> size;
        std::optional<ui::CATransform3D> transform;
        double expected;
    };
    // The view starts with its centre at (50, 50) and a size of 100 × 100. In the second case the
    // centre moves by 300 and the width grows by 400, which combine to sqrt(300² + 400²) = 500
    // rather than 700. In the third, 90 / 3000 = 0.03 on top of 0.208 gives 0.238.
    for (const auto& c :
         {Case{std::nullopt, std::nullopt, std::nullopt, 0.208},
          Case{ui::CGPoint{350, 50}, ui::CGSize{500, 100}, std::nullopt, 0.208 + 500.0 / 3000},
          Case{std::nullopt, std::nullopt, ui::CATransform3DMakeTranslation(0, 90, 0), 0.238}})
        EXPECT_NEAR(distanceBasedDuration(*view, c.position, c.size, c.transform), c.expected, 1e-9);
}

TEST(HeroCoreAnimationViewContext, ClaimsLayerChangesOnlyAndRunsEachKindOfAnimation) {
    auto view = ui::UIView::make({0, 0, 100, 100});
    // A change of zPosition alone gives the context no reason to claim the view. Adding
    // forceAnimate to the same modifier is enough to turn the answer round.
    EXPECT_FALSE(
        HeroCoreAnimationViewContext::canAnimate(*view, HeroTargetState({HeroModifier::zPosition(2)}), true));
    EXPECT_TRUE(HeroCoreAnimationViewContext::canAnimate(
        *view, HeroTargetState({HeroModifier::zPosition(2), HeroModifier::forceAnimate()}), true));

    testsupport::ManualTime time;
    struct Case {
        const char* name;
        HeroModifiers modifiers;
        const char* key;
        std::function<bool(const ui::CAAnimation&)> holds;
    };
    // Each predicate tells the kinds of animation apart by dynamic type. The first case moves from
    // (50, 50) to (150, 50), which is purely horizontal, so the arc is dropped and no keyframe
    // path may appear.
    const std::vector<Case> cases{
        {"straight move despite an arc",
         {HeroModifier::position({150, 50}), HeroModifier::arc()},
         "hero.position",
         [](const auto& a) { return !dynamic_cast<const ui::CAKeyframeAnimation*>(&a); }},
        {"arced move",
         {HeroModifier::position({150, 100}), HeroModifier::arc()},
         "hero.position",
         [](const auto& a) {
             const auto* k = dynamic_cast<const ui::CAKeyframeAnimation*>(&a);
             // From (50, 50) to (150, 100): mid (100, 75), corner (50, 100), control (50, 100).
             return k && k->path && k->path->elements().back().points[0] == ui::CGPoint{50, 100};
         }},
        {"spring settles in its own time",
         {HeroModifier::position({80, 80}), HeroModifier::spring(250, 30)},
         "hero.position",
         [](const auto& a) {
             // The spring must replace the context's 0.3 with its settling duration; the corner
             // radius case below asks for the same spring and must keep 0.3.
             const auto* s = dynamic_cast<const ui::CASpringAnimation*>(&a);
             return s && s->duration == s->settlingDuration() && s->duration != 0.3;
         }},
        {"corners never spring",
         {HeroModifier::cornerRadius(9), HeroModifier::spring(250, 30)},
         "hero.cornerRadius",
         [](const auto& a) { return !dynamic_cast<const ui::CASpringAnimation*>(&a) && a.duration == 0.3; }},
        {"overlay on its own layer",
         {HeroModifier::overlay(ui::UIColor::black(), 0.4)},
         "hero.opacity",
         [](const auto& a) {
             return a.fillMode == ui::CAMediaTimingFillMode::both && !a.isRemovedOnCompletion;
         }},
    };
    for (const auto& c : cases) {
        // A new view and context for each case keep the animations of one case from being found
        // under the same key in the next.
        auto snapshot = ui::UIView::make({0, 0, 100, 100});
        auto context = layerContext(snapshot, c.modifiers);
        context->startAnimating();
        const auto* animation = attached(*context, c.key);
        // Stops the test on a missing animation, because the predicate below dereferences the
        // pointer.
        ASSERT_TRUE(animation) << c.name;
        EXPECT_TRUE(c.holds(*animation)) << c.name;
    }
}

TEST(HeroCoreAnimationViewContext, ScaleBasedSizeChangesScaleTheTransform) {
    auto snapshot = ui::UIView::make({0, 0, 100, 50});
    auto context =
        layerContext(snapshot, {HeroModifier::size({200, 25}), HeroModifier::useScaleBasedSizeChange()});
    // From 100 × 50 to 200 × 25 the scales are 200 / 100 = 2 and 25 / 50 = 0.5. The bounds must
    // not be listed as well, or the size would change twice.
    const auto values = context->layerValues(context->targetState);
    EXPECT_FALSE(values.contains("bounds.size"));
    const auto& transform = std::get<ui::CATransform3D>(values.at("transform"));
    EXPECT_EQ(transform.m11, 2);
    EXPECT_EQ(transform.m22, 0.5);
}

TEST(HeroCoreAnimationViewContext, SeekingHoldsAnimationsAndResumingRunsWhatIsLeft) {
    testsupport::ManualTime time;
    auto snapshot = ui::UIView::make({0, 0, 100, 100});
    auto context = layerContext(snapshot, {HeroModifier::position({250, 50}), HeroModifier::delay(0.1),
                                           HeroModifier::timingFunction(TimingCurve::named("linear"))});
    // The returned time covers the delay too: 0.1 + 0.3 = 0.4. Seek times are counted on that same
    // scale, so 0.05 still lies inside the delay and holds the animation at offset 0.
    EXPECT_NEAR(context->startAnimating(), 0.4, 1e-9);
    context->seekTo(0.05);
    EXPECT_EQ(context->animations.front().animation->timeOffset, 0);
    // A seek past the end stops a millisecond short of the full 0.3.
    context->seekTo(9);
    EXPECT_NEAR(context->animations.front().animation->timeOffset, 0.3 - 0.001, 1e-9);
    // Taking off the delay leaves 0.15 of 0.3, and with linear timing that is halfway from x = 50
    // to x = 250.
    context->seekTo(0.25);
    EXPECT_NEAR(snapshot->layer()->presentation()->position().x, 150, 1) << "half way along, paused there";
    // Forward from 0.2 there is 0.4 - 0.2 = 0.2 left to run. Past the end nothing is left, and
    // backwards from 0.05 nothing has moved yet, so both of those give 0.
    EXPECT_NEAR(context->resume(0.2, Direction::forward), 0.2, 1e-9);
    EXPECT_EQ(context->resume(0.5, Direction::forward), 0);
    EXPECT_EQ(context->resume(0.05, Direction::reverse), 0);
}

TEST(HeroDefaultAnimator, AMatchedTransitionScrubsItsSnapshotsBetweenTheTwoPlaces) {
    enginetest::Pipeline p;
    // An endless duration keeps the transition interactive, so it waits for update() instead of
    // playing by the clock.
    enginetest::RecordingPlugin::record().duration = std::numeric_limits<double>::infinity();
    auto source = p.add(p.from->view(), {0, 0, 100, 100}, "card");
    auto destination = p.add(p.to->view(), {100, 400, 200, 200}, "card");
    p.coordinator->transition(p.from, p.to, p.host);
    ASSERT_EQ(p.coordinator->state(), HeroTransitionState::animating);
    // Copies the shared pointer, so the snapshot can still be examined after the transition has
    // ended and dropped its context.
    auto snapshot = p.coordinator->context()->snapshotViews().at(source);
    struct Case {
        double progress;
        ui::CGPoint center;
    };
    for (auto [progress, center] : {Case{0, {50, 50}}, Case{1, {200, 500}}}) {
        p.coordinator->update(progress);
        const auto shown = snapshot->layer()->presentation();
        EXPECT_NEAR(shown->position().x, center.x, 1) << progress;
        EXPECT_NEAR(shown->position().y, center.y, 1) << progress;
    }
    p.coordinator->cancel();
    p.time.run(2s);
    EXPECT_EQ(p.coordinator->state(), HeroTransitionState::possible);
    EXPECT_EQ(source->alpha(), 1);
    EXPECT_EQ(destination->alpha(), 1);
    EXPECT_FALSE(snapshot->superview()) << "no snapshot is left on screen";
    EXPECT_EQ(p.host->subviews().back(), p.from->view());
}
