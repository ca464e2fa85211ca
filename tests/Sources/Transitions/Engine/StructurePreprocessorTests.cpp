/*
 * Checks the modifiers that act on a view hierarchy or on conditions: ignoring subviews,
 * conditional modifiers and cascades. Each test builds a small tree on the Pipeline's screens,
 * runs it once per variant and compares the target states. The trees are added in an order that
 * differs from the expected processing order where order is the point.
 */
#include <gtest/gtest.h>

#include "PipelineFixture.hpp"
#include "Transitions/Engine/HeroConditionalContext.hpp"

using namespace zova;
using enginetest::Pipeline;
using ViewPtr = std::shared_ptr<ui::UIView>;

namespace {
// A fade gives a view a target state, so its absence after a run shows that the modifiers were
// dropped.
HeroModifiers faded() { return {HeroModifier::fade()}; }
}  // namespace

TEST(IgnoreSubviewModifiersPreprocessor, DropsDirectSubviewsOrEveryDescendant) {
    for (auto recursion :
         {HeroModifier::Recursion::directSubviews, HeroModifier::Recursion::allDescendants}) {
        Pipeline p;
        auto parent = p.add(p.from->view(), {0, 0, 200, 200}, std::nullopt,
                            HeroModifiers{HeroModifier::ignoreSubviewModifiers(recursion)});
        auto child = p.add(parent, {0, 0, 100, 100}, std::nullopt, faded());
        auto grandchild = p.add(child, {0, 0, 50, 50}, std::nullopt, faded());
        auto sibling = p.add(p.from->view(), {0, 300, 100, 100}, std::nullopt, faded());
        p.run({parent, child, grandchild, sibling});
        EXPECT_TRUE(p.states.at(parent.get()));
        EXPECT_FALSE(p.states.at(child.get()));
        // With directSubviews the effect stops after one level, so the grandchild keeps its state;
        // with allDescendants it loses it.
        EXPECT_EQ(p.states.at(grandchild.get()).has_value(),
                  recursion == HeroModifier::Recursion::directSubviews);
        EXPECT_TRUE(p.states.at(sibling.get()));
    }
}

TEST(ConditionalPreprocessor, HoldingConditionsApplyInOrderSourceViewsFirst) {
    Pipeline p;
    std::vector<std::string> asked;
    // Builds a condition that notes its name and side when asked and then gives a fixed answer.
    // The asked list therefore shows both the order of evaluation and how often a condition is
    // consulted.
    auto noting = [&asked](std::string name, bool answer) {
        return [&asked, name, answer](const HeroConditionalContext& c) {
            asked.push_back(name + (c.isAppearing ? " appearing" : " disappearing"));
            return answer;
        };
    };
    auto destination = p.add(p.to->view(), {0, 0, 100, 100}, "card");
    // The two scales multiply to 2 × 2 = 4. The third condition is asked but refuses, so its delay
    // of 9 never reaches the state.
    auto other = p.add(p.to->view(), {0, 200, 100, 100}, std::nullopt,
                       HeroModifiers{HeroModifier::when(noting("d", true), {HeroModifier::scale(2)}),
                                     HeroModifier::when(noting("d", true), {HeroModifier::scale(2)}),
                                     HeroModifier::when(noting("d", false), {HeroModifier::delay(9)})});
    // The source is leaving during a presentation, so the disappearing and presenting branches
    // apply and the appearing and dismissing ones do not. It is added last yet asked first. Its
    // final condition carries no modifiers and serves only to record the call.
    auto source = p.add(p.from->view(), {0, 0, 100, 100}, "card",
                        HeroModifiers{HeroModifier::whenAppearing({HeroModifier::delay(1)}),
                                      HeroModifier::whenDisappearing({HeroModifier::zPosition(4)}),
                                      HeroModifier::whenMatched({HeroModifier::arc()}),
                                      HeroModifier::whenPresenting({HeroModifier::cornerRadius(3)}),
                                      HeroModifier::whenDismissing({HeroModifier::borderWidth(2)}),
                                      HeroModifier::when(noting("s", true), {})});
    p.run({source, destination, other});
    EXPECT_EQ(asked,
              (std::vector<std::string>{"s disappearing", "d appearing", "d appearing", "d appearing"}));
    const auto& d = p.state(other);
    EXPECT_EQ(d.transform->m11, 4) << "the second pair builds on the first";
    EXPECT_EQ(d.delay, 0);
    const auto& s = p.state(source);
    EXPECT_EQ(s.zPosition, 4);
    EXPECT_EQ(s.arc, std::nullopt) << "matching copies the destination's arc over the source's own";
    EXPECT_EQ(s.cornerRadius, 3);
    EXPECT_FALSE(s.borderWidth);
    EXPECT_EQ(s.delay, 0) << "and the destination's delay";
}

TEST(CascadePreprocessor, StaggersSubtreesInOrderAndDelaysMatchedViewsToTheEnd) {
    for (bool delayMatched : {true, false}) {
        Pipeline p;
        // The start is 0.2 and the step 0.1. Sorted by height on screen, the children are first,
        // matched and third, giving 0.2, 0.3 and 0.4, although third was added first.
        auto list =
            p.add(p.from->view(), {0, 0, 400, 600}, std::nullopt,
                  HeroModifiers{HeroModifier::delay(0.2),
                                HeroModifier::cascade(0.1, CascadeDirection::topToBottom(), delayMatched)});
        auto third = p.add(list, {0, 400, 400, 100}, std::nullopt, faded());
        auto first = p.add(list, {0, 0, 400, 100}, std::nullopt, faded());
        auto firstInner = p.add(first, {0, 0, 50, 50}, std::nullopt, faded());
        auto matched = p.add(list, {0, 200, 400, 100}, "row", faded());
        auto matchedInner = p.add(matched, {0, 0, 50, 50}, std::nullopt, faded());
        auto partner = p.add(p.to->view(), {0, 0, 400, 100}, "row", faded());
        // A cascade without subviews has nothing to stagger and must leave the view's own delay
        // alone.
        auto empty = p.add(p.from->view(), {0, 700, 10, 10}, std::nullopt,
                           HeroModifiers{HeroModifier::delay(0.3), HeroModifier::cascade()});
        p.run({first, firstInner, matched, matchedInner, third, partner, empty});
        EXPECT_DOUBLE_EQ(p.state(first).delay, 0.2);
        EXPECT_DOUBLE_EQ(p.state(firstInner).delay, 0.2) << "a subtree starts together";
        // The matched row still uses up its slot: its unmatched inner view starts at 0.3 whether
        // or not the row itself is delayed.
        EXPECT_DOUBLE_EQ(p.state(matchedInner).delay, 0.3);
        EXPECT_DOUBLE_EQ(p.state(third).delay, 0.4);
        // When matched views are delayed they wait until the three slots are over, 0.2 + 3 × 0.1 =
        // 0.5, and the partner on the other screen gets the same delay so the pair moves together.
        EXPECT_DOUBLE_EQ(p.state(matched).delay, delayMatched ? 0.5 : 0);
        EXPECT_DOUBLE_EQ(p.state(partner).delay, delayMatched ? 0.5 : 0);
        EXPECT_DOUBLE_EQ(p.state(empty).delay, 0.3);
    }
}
