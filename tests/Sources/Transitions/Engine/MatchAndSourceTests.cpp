/*
 * Checks what happens to views on two screens that share an id: who fades, whose timing counts,
 * and where each heads. Every test adds views to the Pipeline's screens, runs it and reads the
 * copied target states. A view must be in the list given to run before its state can be read.
 */
#include <gtest/gtest.h>

#include "PipelineFixture.hpp"

using namespace zova;
using enginetest::Pipeline;

TEST(MatchPreprocessor, TheUpperViewDisappearsAndTheLowerFadesOnlyWhenThePairIsNotOpaque) {
    struct Case {
        const char* name;
        HeroViewOrderingStrategy order;
        ui::CGFloat destinationAlpha;
        bool sourceNonFade;
        std::optional<float> sourceOpacity, destinationOpacity;
        bool sourceShadow, destinationShadow;
    };
    // In the first case the source is the upper view, so it goes to opacity 0 while the opaque
    // destination below stays unstated. At alpha 0.5 the lower view fades too and both keep their
    // shadows. With forceNonFade the lower source stays visible, and the upper view loses its
    // shadow again.
    const std::vector<Case> cases{
        {"opaque, source on top", HeroViewOrderingStrategy::sourceViewOnTop, 1, false, 0.f, std::nullopt,
         false, true},
        {"see-through, destination on top", HeroViewOrderingStrategy::destinationViewOnTop, 0.5, false, 0.f,
         0.f, true, true},
        {"see-through but must not fade", HeroViewOrderingStrategy::destinationViewOnTop, 0.5, true,
         std::nullopt, 0.f, true, false},
    };
    for (const auto& c : cases) {
        Pipeline p;
        p.coordinator->viewOrderingStrategy = c.order;
        HeroModifiers sourceModifiers{HeroModifier::scale(0.5)};
        if (c.sourceNonFade) sourceModifiers.push_back(HeroModifier::forceNonFade());
        auto source = p.add(p.from->view(), {20, 20, 100, 100}, "card", sourceModifiers);
        auto destination =
            p.add(p.to->view(), {0, 0, 400, 300}, "card", HeroModifiers{HeroModifier::delay(0.1)});
        // The alpha has to be set before run, as the pair's opacity decides whether the lower view
        // fades.
        destination->setAlpha(c.destinationAlpha);
        p.run({source, destination});
        EXPECT_EQ(p.state(source).opacity, c.sourceOpacity) << c.name;
        EXPECT_EQ(p.state(destination).opacity, c.destinationOpacity) << c.name;
        EXPECT_EQ(p.state(source).displayShadow, c.sourceShadow) << c.name;
        EXPECT_EQ(p.state(destination).displayShadow, c.destinationShadow) << c.name;
        EXPECT_EQ(p.state(source).source, "card") << c.name;
        EXPECT_EQ(p.state(destination).source, "card") << c.name;
    }
}

TEST(MatchPreprocessor, AnUnstatedSourceTakesTheDestinationsTimingAndUnmatchedViewsStayAsTheyAre) {
    Pipeline p;
    // With no modifiers of its own, the source has no timing to defend and takes over duration,
    // delay, arc and spring from its partner.
    auto source = p.add(p.from->view(), {20, 20, 100, 100}, "card");
    auto destination = p.add(p.to->view(), {0, 0, 400, 300}, "card",
                             HeroModifiers{HeroModifier::duration(0.7), HeroModifier::delay(0.1),
                                           HeroModifier::arc(0.5), HeroModifier::spring(100, 10)});
    auto lonely = p.add(p.to->view(), {0, 400, 100, 100}, "nobody");
    auto stated =
        p.add(p.to->view(), {0, 500, 100, 100}, "nobody-either", HeroModifiers{HeroModifier::fade()});
    p.run({source, destination, lonely, stated});
    const auto& s = p.state(source);
    EXPECT_EQ(s.duration, 0.7);
    EXPECT_EQ(s.delay, 0.1);
    EXPECT_EQ(s.arc, 0.5);
    EXPECT_EQ(s.spring, (HeroTargetState::Spring{100, 10}));
    EXPECT_FALSE(p.states.at(lonely.get())) << "no state is filled in for an unmatched view";
    EXPECT_FALSE(p.state(stated).source);
    EXPECT_EQ(p.state(stated).opacity, 0.f);
}

TEST(SourcePreprocessor, MatchedViewsHeadForEachOthersPlaceSizeAndLook) {
    Pipeline p;
    // The holder shifts the destination down by 100, so a position taken from the destination's
    // own frame would differ from the one expected in the container.
    auto holder = p.add(p.to->view(), {0, 100, 400, 400}, std::nullopt);
    auto source = p.add(p.from->view(), {20, 20, 100, 100}, "card");
    source->layer()->setCornerRadius(16);
    auto destination = p.add(holder, {0, 0, 400, 300}, "card");
    auto sameSize = p.add(p.from->view(), {200, 600, 50, 50}, "dot");
    auto sameSizeTarget = p.add(p.to->view(), {10, 10, 50, 50}, "dot");
    p.run({source, destination, sameSize});

    const auto& s = p.state(source);
    // The destination's centre is (200, 150) inside the holder, and the holder's offset of 100
    // makes it (200, 250).
    EXPECT_EQ(s.position, (ui::CGPoint{200, 250})) << "the destination's centre in the container";
    EXPECT_EQ(s.size, (ui::CGSize{400, 300}));
    EXPECT_EQ(s.coordinateSpace, HeroCoordinateSpace::global);
    EXPECT_EQ(s.cornerRadius, 0);
    const auto& d = p.state(destination);
    // This is the centre of the source's frame: 20 + 100 / 2 = 70 on both axes.
    EXPECT_EQ(d.position, (ui::CGPoint{70, 70}));
    EXPECT_EQ(d.size, (ui::CGSize{100, 100}));
    EXPECT_EQ(d.cornerRadius, 16);
    EXPECT_FALSE(p.state(sameSize).size) << "equal sizes give no target size";
    // Equal sizes still leave a move: the target's centre is 10 + 50 / 2 = 35 on both axes.
    EXPECT_EQ(p.state(sameSize).position, (ui::CGPoint{35, 35}));
    (void)sameSizeTarget;
}
