/*
 * Feeds the transition input that does not fit: ids that point in circles or nowhere, views taken
 * away halfway, and calls made when nothing is running. The tests build their screens with the
 * shared pipeline and then look at the resolved states, the alphas and the view tree. Where a
 * transition was started, the coordinator must come back to the possible state afterwards, ready
 * for the next one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "PipelineFixture.hpp"

using namespace zova;
using namespace std::chrono_literals;
using enginetest::Pipeline;
using ViewPtr = std::shared_ptr<ui::UIView>;

namespace {

// Searches depth first, the root included, and stops at the first match. The root must not be
// null.
bool treeHolds(const ViewPtr& root, const std::function<bool(const ui::UIView&)>& test) {
    if (test(*root)) return true;
    for (const auto& subview : root->subviews())
        if (treeHolds(subview, test)) return true;
    return false;
}

}  // namespace

TEST(HeroTransitionBadInput, SourceIdsThatNameEachOtherOrNobodyResolveOnce) {
    Pipeline p;
    auto a = p.add(p.from->view(), {0, 0, 50, 50}, "a", HeroModifiers{HeroModifier::source("b")});
    auto b = p.add(p.to->view(), {200, 200, 80, 80}, "b", HeroModifiers{HeroModifier::source("a")});
    auto self = p.add(p.to->view(), {0, 600, 10, 10}, "self", HeroModifiers{HeroModifier::source("self")});
    auto nobody =
        p.add(p.from->view(), {0, 700, 10, 10}, std::nullopt, HeroModifiers{HeroModifier::source("ghost")});
    p.run({a, b, self, nobody});
    // Each view takes the centre of its namesake as it was laid out: b spans 200 to 280, so a goes
    // to 240, and a spans 0 to 50, so b goes to 25. Neither follows the other's own source, which
    // would never end.
    EXPECT_EQ(p.state(a).position, (ui::CGPoint{240, 240}));
    EXPECT_EQ(p.state(b).position, (ui::CGPoint{25, 25}));
    EXPECT_FALSE(p.state(self).position) << "no view of that id on the other screen";
    EXPECT_FALSE(p.state(nobody).position);
    EXPECT_EQ(p.coordinator->state(), HeroTransitionState::possible);
}

TEST(HeroTransitionBadInput, AViewRemovedMidTransitionEndsCleanlyWithNoSnapshotLeft) {
    Pipeline p;
    enginetest::RecordingPlugin::record().duration = std::numeric_limits<double>::infinity();
    auto source = p.add(p.from->view(), {0, 0, 100, 100}, "card");
    auto destination = p.add(p.to->view(), {0, 300, 390, 200}, "card");
    auto label = p.add(p.to->view(), {20, 600, 200, 20}, std::nullopt, HeroModifiers{HeroModifier::fade()});
    // Set before the transition begins, so that 0.6 is the alpha to be remembered. A value other
    // than 1 shows that the old alpha is restored rather than a default.
    label->setAlpha(0.6);
    p.coordinator->transition(p.from, p.to, p.host);
    p.coordinator->update(0.5);
    // Both views leave between two updates, when their snapshots already exist, so the later
    // update and the finish must cope with originals that have no superview.
    label->removeFromSuperview();
    source->removeFromSuperview();
    p.coordinator->update(0.7);
    p.coordinator->finish();
    p.time.run(2s);
    EXPECT_EQ(p.coordinator->state(), HeroTransitionState::possible);
    EXPECT_FLOAT_EQ(label->alpha(), 0.6f) << "a removed view still gets its alpha back";
    EXPECT_FALSE(label->superview()) << "and stays where its owner put it";
    EXPECT_EQ(destination->alpha(), 1);
    // Hiding an original sets its alpha to 0, so a view with alpha 0 in the tree would be one that
    // was never shown again.
    EXPECT_FALSE(treeHolds(p.host, [](const ui::UIView& v) { return v.alpha() == 0; }));
    EXPECT_EQ(p.host->subviews().back(), p.to->view());
}

TEST(HeroTransitionBadInput, CallsOutOfTurnChangeNothing) {
    Pipeline p;
    p.coordinator->finish();
    p.coordinator->cancel();
    p.coordinator->complete(true);
    p.coordinator->apply(HeroModifiers{HeroModifier::fade()}, p.from->view());
    p.coordinator->changeTarget(HeroModifiers{HeroModifier::fade()}, true, p.from->view());
    p.coordinator->update(0.5);
    EXPECT_EQ(p.coordinator->state(), HeroTransitionState::possible);
    EXPECT_EQ(p.coordinator->startingProgress, 0.5) << "kept for a transition that has not begun";
    // Clears the kept progress, so that start() is tried with neither screens nor anything left
    // over from the calls above.
    p.coordinator->startingProgress.reset();
    p.coordinator->start();
    EXPECT_EQ(p.coordinator->state(), HeroTransitionState::possible);
}
