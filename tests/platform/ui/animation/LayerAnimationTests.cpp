/*
 * Runs layer animations, transactions and display links against a clock that the tests move by
 * hand. A test typically changes a layer or adds an animation, lets time run, and then compares
 * what `presentation()` shows with the model value, which animations leave alone. Delegate events,
 * completion blocks and display link ticks are gathered in lists, so their order and number can be
 * checked as well. The last test does the same for a layer subclass that draws from a property of
 * its own.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "testsupport/ManualTime.hpp"
#include "ui/CAAnimationGroup.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/CALayer.hpp"
#include "ui/CASpringAnimation.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;

// Logs "stop" for an animation that ran to its end and "cut" for one removed or replaced before
// that, so a single list shows both order and outcome.
struct RecordingDelegate : CAAnimationDelegate {
    std::vector<std::string> events;
    void animationDidStart(CAAnimation&) override { events.push_back("start"); }
    void animationDidStop(CAAnimation&, bool finished) override {
        events.push_back(finished ? "stop" : "cut");
    }
};

CGFloat presentedOpacity(const CALayer& layer) { return layer.presentation()->opacity(); }

class LayerAnimations : public ::testing::Test {
protected:
    // Declared first, so the manual clock is in place before the layers are made and goes only
    // after them.
    testsupport::ManualTime time;
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> layer = CALayer::make();
    void SetUp() override {
        // The layer joins the tree with actions off, so it starts without animations; several
        // tests compare its full list of keys.
        CATransaction::begin();
        CATransaction::setDisableActions(true);
        root->addSublayer(layer);
        CATransaction::commit();
    }
};

TEST_F(LayerAnimations, BasicAnimationIsSampledAtTheClocksTime) {
    auto fade = CABasicAnimation::make("opacity");
    fade->fromValue = CGFloat(0);
    fade->toValue = CGFloat(1);
    fade->duration = 1;
    auto delegate = std::make_shared<RecordingDelegate>();
    fade->delegate = delegate;
    layer->add(fade, "fade");
    fade->duration = 100;  // the layer keeps its own copy

    EXPECT_NEAR(presentedOpacity(*layer), 0, 1e-6);
    time.run(250ms);
    // Had the layer followed the later change of duration to 100, this would be 0.0025.
    EXPECT_NEAR(presentedOpacity(*layer), 0.25, 1e-6);
    EXPECT_EQ(delegate->events, std::vector<std::string>{"start"});
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"fade"});
    time.run(750ms);
    // Removed on completion: the model value shows again.
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{});
    // The model's opacity is 1, the same as the animation's end, so it is the empty key list above
    // that proves the removal.
    EXPECT_NEAR(presentedOpacity(*layer), 1, 1e-6);
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(LayerAnimations, FillForwardsKeepsTheEndWhenNotRemoved) {
    // Without a `fromValue` the move starts from the model's x, which is 0.
    auto move = CABasicAnimation::make("position.x");
    move->toValue = CGFloat(300);
    move->duration = 0.5;
    move->fillMode = CAMediaTimingFillMode::forwards;
    move->isRemovedOnCompletion = false;
    // This curve is symmetric, so at half the duration it is exactly half way: 150 of 300.
    move->timingFunction = CAMediaTimingFunction::named(CAMediaTimingFunctionName::easeInEaseOut);
    layer->add(move, "move");
    time.run(250ms);
    EXPECT_NEAR(layer->presentation()->position().x, 150, 1e-6);
    // This is 1.25 s after the start, well past the 0.5 s duration, so the 300 comes from the fill
    // mode alone.
    time.run(1s);
    EXPECT_NEAR(layer->presentation()->position().x, 300, 1e-6);
    EXPECT_EQ(layer->position().x, 0);  // the model never moved
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"move"});
    layer->removeAnimation("move");
    EXPECT_EQ(layer->presentation()->position().x, 0);
}

TEST_F(LayerAnimations, ReplacingOrRemovingTellsTheDelegateItDidNotFinish) {
    auto first = std::make_shared<RecordingDelegate>();
    auto a = CABasicAnimation::make("opacity");
    a->toValue = CGFloat(0);
    a->delegate = first;
    layer->add(a, "k");
    auto second = std::make_shared<RecordingDelegate>();
    auto b = CABasicAnimation::make("opacity");
    b->toValue = CGFloat(0.5);
    b->delegate = second;
    layer->add(b, "k");
    // The cut is told from within `add`, as the second animation takes over the key. No time has
    // run, so there is no "start" before it.
    EXPECT_EQ(first->events, std::vector<std::string>{"cut"});
    layer->removeAllAnimations();
    EXPECT_EQ(second->events, std::vector<std::string>{"cut"});
    // Runs past the time the animation would have ended, to show that no late "stop" follows the
    // cut.
    time.run(1s);
    EXPECT_EQ(second->events, std::vector<std::string>{"cut"});
}

TEST_F(LayerAnimations, DelayedBeginRepeatForeverAndPausedLayers) {
    auto pulse = CABasicAnimation::make("transform.scale");
    pulse->fromValue = CGFloat(1);
    pulse->toValue = CGFloat(2);
    pulse->duration = 1;
    pulse->autoreverses = true;
    pulse->repeatCount = std::numeric_limits<double>::infinity();
    // The begin time is on the layer's timeline, which still agrees with the media clock because
    // the layer's speed and offset are untouched.
    pulse->beginTime = CACurrentMediaTime() + 1;
    layer->add(pulse, "pulse");
    time.run(500ms);
    EXPECT_NEAR(layer->presentation()->transform().m11, 1, 1e-9);  // not begun, no backwards fill
    time.run(1s);
    // 1.5 s after adding, the pulse is 0.5 s into its first half, so the scale is 1.5. A second
    // later it is 1.5 s into its two-second cycle and passes 1.5 again on the way back.
    EXPECT_NEAR(layer->presentation()->transform().m11, 1.5, 1e-6);
    time.run(1s);
    EXPECT_NEAR(layer->presentation()->transform().m11, 1.5, 1e-6);  // on the way back
    time.run(100s);
    EXPECT_EQ(layer->animationKeys().size(), 1u);

    // Pausing the layer freezes what it shows.
    const double paused = layer->convertTime(CACurrentMediaTime(), nullptr);
    const CGFloat frozen = layer->presentation()->transform().m11;
    layer->setSpeed(0);
    // At speed 0 the layer's time is just this offset, so it must be the time read before the
    // speed changed. Left at 0, the layer would stand before the pulse's begin time and show scale
    // 1.
    layer->setTimeOffset(paused);
    time.run(300ms);
    EXPECT_NEAR(layer->presentation()->transform().m11, frozen, 1e-9);
}

TEST_F(LayerAnimations, SpringDrivesTheValueAndGroupsShareATimeline) {
    auto spring = CASpringAnimation::make("position.y");
    spring->fromValue = CGFloat(0);
    spring->toValue = CGFloat(100);
    // A spring has no natural end at a fixed time, so it is given the time it needs to settle.
    spring->duration = spring->settlingDuration();
    layer->add(spring, "spring");
    time.run(300ms);
    // The expected value comes from the spring's own curve, so this checks that the layer applies
    // the curve, not the curve's shape.
    EXPECT_NEAR(layer->presentation()->position().y, 100 * spring->fraction(0.3), 1e-6);

    auto group = CAAnimationGroup::make();
    auto fade = CABasicAnimation::make("opacity");
    fade->fromValue = CGFloat(1);
    fade->toValue = CGFloat(0);
    auto grow = CABasicAnimation::make("bounds.size.width");
    grow->fromValue = CGFloat(0);
    grow->toValue = CGFloat(80);
    // Counted from the start of the group. At 0.75 s the growth is 0.25 s into its 0.5 s, so the
    // width is 40 of 80.
    grow->beginTime = 0.5;
    grow->duration = 0.5;
    group->animations = {fade, grow};
    group->duration = 1;
    layer->add(group, "group");
    time.run(750ms);
    EXPECT_NEAR(layer->presentation()->bounds().size.width, 40, 1e-6);
    EXPECT_EQ(layer->presentation()->opacity(), layer->opacity());  // the fade ended at 0.25 s
}

TEST_F(LayerAnimations, ImplicitActionsForLayersInATreeOnly) {
    layer->setOpacity(0);
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"opacity"});
    // Half of the default 0.25 s. The limits are wide, so the test does not depend on the timing
    // curve.
    time.run(125ms);
    EXPECT_GT(presentedOpacity(*layer), 0.1);
    EXPECT_LT(presentedOpacity(*layer), 0.9);
    time.run(200ms);
    EXPECT_NEAR(presentedOpacity(*layer), 0, 1e-6);

    // This layer has no parent, so its change takes effect at once without an animation.
    auto loose = CALayer::make();
    loose->setOpacity(0.5);
    EXPECT_TRUE(loose->animationKeys().empty());

    CATransaction::begin();
    CATransaction::setDisableActions(true);
    layer->setPosition({40, 40});
    CATransaction::commit();
    EXPECT_TRUE(layer->animationKeys().empty());

    layer->actions["position"] = nullptr;  // a null action: none
    layer->setPosition({50, 50});
    EXPECT_TRUE(layer->animationKeys().empty());

    CATransaction::begin();
    // Implicit animations take their duration from the transaction they are made in, so the bounds
    // change gets 2 s.
    CATransaction::setAnimationDuration(2);
    layer->setBounds({0, 0, 100, 100});
    CATransaction::commit();
    EXPECT_DOUBLE_EQ(layer->animation("bounds")->duration, 2);
}

TEST_F(LayerAnimations, TransactionCompletionWaitsForItsAnimations) {
    std::vector<std::string> log;
    CATransaction::begin();
    // Set before the animations are added, inside the transaction that is to wait for them.
    CATransaction::setCompletionBlock([&] { log.push_back("done"); });
    auto a = CABasicAnimation::make("opacity");
    a->toValue = CGFloat(0);
    a->duration = 1;
    layer->add(a, "a");
    CATransaction::begin();  // nested: the outer one waits for these too
    auto b = CABasicAnimation::make("opacity");
    b->toValue = CGFloat(0);
    b->duration = 2;
    layer->add(b, "b");
    CATransaction::commit();
    CATransaction::commit();
    // At 1.5 s `a` has ended but `b`, from the nested transaction, runs until 2 s. The block may
    // run only after that, which the next 600 ms cover.
    time.run(1500ms);
    EXPECT_TRUE(log.empty());
    time.run(600ms);
    EXPECT_EQ(log, std::vector<std::string>{"done"});

    // With nothing to wait for, the block runs on the next turn, not inside commit.
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { log.push_back("empty"); });
    CATransaction::commit();
    // The log still holds just "done" here; "empty" arrives once the pending work is run below.
    EXPECT_EQ(log.size(), 1u);
    time.runUntilIdle();
    EXPECT_EQ(log.back(), "empty");

    // A removed animation counts as done.
    CATransaction::begin();
    CATransaction::setCompletionBlock([&] { log.push_back("removed"); });
    // `a` can be added again under a new key because the layer works on a copy of it.
    layer->add(a, "c");
    CATransaction::commit();
    layer->removeAnimation("c");
    // No time runs between the removal and this check, so the block is called from within
    // `removeAnimation`.
    EXPECT_EQ(log.back(), "removed");
}

TEST(DisplayLink, TicksAtItsRateUntilInvalidated) {
    testsupport::ManualTime time;
    std::vector<double> every, half;
    auto fast = CADisplayLink::make([&](CADisplayLink& link) {
        every.push_back(link.timestamp());
        EXPECT_NEAR(link.targetTimestamp() - link.timestamp(), 1.0 / 60, 1e-9);
    });
    auto slow = CADisplayLink::make([&](CADisplayLink& link) { half.push_back(link.timestamp()); });
    slow->preferredFramesPerSecond = 30;
    fast->addToMainRunLoop();
    slow->addToMainRunLoop();
    const double start = CACurrentMediaTime();
    time.run(1s);
    // One tick more or less is allowed, as a tick may fall right on the end of the second.
    EXPECT_NEAR(double(every.size()), 60, 1);
    EXPECT_NEAR(double(half.size()), 30, 1);
    // The first tick comes one frame after the link is added, not at once.
    EXPECT_NEAR(every.front() - start, 1.0 / 60, 1e-6);

    fast->isPaused = true;
    time.run(500ms);
    const auto paused = every.size();
    EXPECT_NEAR(double(paused), 60, 1);
    fast->isPaused = false;
    // Resumed and invalidated with no time in between, so the count must stay where the pause left
    // it.
    fast->invalidate();
    slow->invalidate();
    time.run(500ms);
    EXPECT_EQ(every.size(), paused);
    EXPECT_FALSE(fast->isValid());
}

TEST(DisplayLink, ALinkMayInvalidateItselfWhileItRuns) {
    testsupport::ManualTime time;
    int calls = 0;
    std::weak_ptr<CADisplayLink> weak;
    {
        // The callback uses its parameter rather than capturing `link`. A captured shared pointer
        // would make the link own itself, and the check for its release could not pass.
        auto link = CADisplayLink::make([&](CADisplayLink& l) {
            ++calls;
            l.invalidate();
        });
        link->addToMainRunLoop();
        weak = link;
    }
    // Long enough for about 12 ticks at 60 a second, so a link that kept running would be counted
    // more than once.
    time.run(200ms);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(weak.expired());  // the run loop let go of it
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// A layer with its own animatable property that it draws from, as progress rings do.
class ProgressLayer : public CALayer {
public:
    ProgressLayer() = default;
    ProgressLayer(const ProgressLayer&) = default;
    // Copies must keep this type, or they would lose its `draw` and its displayed key.
    std::shared_ptr<CALayer> copyLayer() const override { return std::make_shared<ProgressLayer>(*this); }
    bool needsDisplayForKey(std::string_view key) const override { return key == "progress"; }
    void draw(CGContext&) override {
        // Records -1 when the property has no value, which cannot be mistaken for progress between
        // 0 and 1. A value of another type makes `std::get` throw.
        drawnProgress->push_back(std::get<CGFloat>(value("progress").value_or(CGFloat(-1))));
    }
    // Shared on purpose: copying the layer copies the pointer, so what a copy draws is logged in
    // the same list the test reads.
    std::shared_ptr<std::vector<CGFloat>> drawnProgress = std::make_shared<std::vector<CGFloat>>();
};

TEST(CustomProperties, AnimateAndRedrawAtTheirPresentedValue) {
    testsupport::ManualTime time;
    auto layer = std::make_shared<ProgressLayer>();
    layer->setBounds({0, 0, 10, 10});
    layer->setValue(CGFloat(0), "progress");
    EXPECT_TRUE(layer->needsDisplay());  // a change of a displayed key asks for a redraw
    auto fill = CABasicAnimation::make("progress");
    fill->fromValue = CGFloat(0);
    fill->toValue = CGFloat(1);
    fill->duration = 1;
    layer->add(fill, "fill");
    time.run(500ms);
    auto context = CGContext::bitmap(10, 10, 1);
    layer->render(*context);
    // Stops the test here if nothing was drawn, since `back()` on an empty vector is undefined.
    ASSERT_FALSE(layer->drawnProgress->empty());
    // The model drew once for its pending display; the presentation draws what is on screen.
    EXPECT_NEAR(layer->drawnProgress->back(), 0.5, 1e-6);
}

}  // namespace
}  // namespace ui
