/*
 * Checks when animation tokens make their changes, using a clock that the tests move forward
 * themselves. A helper makes steps that note their name and time when their changes are applied,
 * wraps them in tokens over a view, and compares the list with the expected times. Tokens are run
 * in sequence, in parallel, in chains, and by being let go without a start. The steps write into
 * the helper, so it has to outlive any token that may still run.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Animations/AnimationToken.hpp"

namespace zova {
namespace {

// Records, in milliseconds since the fixture began, when each step's changes were made.
struct Timeline {
    kittest::KitFixture f;
    // Needs the fixture above it to exist already, so the order of these members matters.
    foundation::Clock::TimePoint begin = f.time.clock().now();
    std::vector<std::pair<std::string, long>> events;

    // The step keeps its own copy of the name but only a pointer to this object. The name is
    // marked when the changes are made, not when the animation ends.
    Animation step(std::string name, double duration, double delay = 0) {
        return {duration, delay, ui::UIViewAnimationOptions::curveEaseOut, [this, name](ui::UIView& view) {
                    view.setAlpha(1);
                    mark(name);
                }};
    }
    void mark(const std::string& name) {
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(f.time.clock().now() - begin);
        events.emplace_back(name, long(elapsed.count()));
    }
    // The view starts at alpha 0 and each step sets it to 1, so a test can see on the view itself
    // that a step took effect.
    std::shared_ptr<AnimationToken> token(std::vector<Animation> steps,
                                          AnimationMode mode = AnimationMode::inSequence) {
        auto view = ui::UIView::make();
        view->setAlpha(0);
        f.root()->addSubview(view);
        return std::make_shared<AnimationToken>(view, std::move(steps), mode);
    }
    using Events = std::vector<std::pair<std::string, long>>;
    // The events in order, each within a few frames (animations end on the display's frame
    // ticks, so a chain drifts by up to a frame per step).
    void expect(const Events& expected) const {
        std::string seen;
        for (const auto& [name, ms] : events) seen += name + "@" + std::to_string(ms) + " ";
        // Ends this helper only, not the calling test, which is enough to keep the loop from
        // indexing past the shorter list.
        ASSERT_EQ(events.size(), expected.size()) << seen;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].first, expected[i].first);
            EXPECT_NEAR(double(events[i].second), double(expected[i].second), 60) << events[i].first;
        }
    }
};

TEST(AnimationTokenTest, TotalDurations) {
    Timeline t;
    // Builds fresh steps for each token, since a token takes its list over.
    auto steps = [&] { return std::vector<Animation>{t.step("a", 0.7, 0.2), t.step("b", 0.7, 0)}; };
    auto sequence = t.token(steps()), parallel = t.token(steps(), AnimationMode::inParallel);
    // In sequence the delays and durations add up: 0.2 + 0.7 + 0 + 0.7 = 1.6. In parallel the
    // longest step counts: the larger of 0.9 and 0.7.
    EXPECT_DOUBLE_EQ(sequence->totalDuration(), 1.6);
    EXPECT_DOUBLE_EQ(parallel->totalDuration(), 0.9);
    EXPECT_EQ(t.token({})->totalDuration(), 0);
    // A token let go unstarted would run by itself, and its steps write into t. Both are started
    // and run to their end while t is still there.
    sequence->start();
    parallel->start();
    t.f.time.run(std::chrono::seconds(2));
}

TEST(AnimationTokenTest, StepsRunInSequenceOrTogetherExactlyOnce) {
    Timeline t;
    auto sequence = t.token({t.step("a", 0.5, 0.2), t.step("b", 0.3)});
    auto parallel = t.token({t.step("c", 0.5), t.step("d", 0.3)}, AnimationMode::inParallel);
    sequence->start();
    parallel->start();
    sequence->start();
    t.f.time.run(std::chrono::seconds(2));
    // "a" is marked at 0 despite its delay, because changes are made when a step is launched. "b"
    // follows after 0.2 + 0.5 seconds, and the second start of the sequence adds no events.
    t.expect(Timeline::Events{{"a", 0}, {"c", 0}, {"d", 0}, {"b", 700}});
    EXPECT_FALSE(sequence->isValid());
    EXPECT_EQ(sequence->view()->alpha(), 1);
}

TEST(AnimationTokenTest, ChainsRunTokenAfterTokenAndStopAtAStartedOne) {
    Timeline t;
    bool done = false;
    auto first = t.token({t.step("a", 0.4)}), second = t.token({t.step("b", 0.2, 0.1)});
    auto third = t.token({t.step("c", 0.1)}, AnimationMode::inParallel);
    // The second token starts after 400 ms and takes 100 + 200, so the third starts at 700 and the
    // completion comes at 800.
    start({first, second, third}, [&] { t.mark("done"); });
    t.f.time.run(std::chrono::seconds(2));
    t.expect(Timeline::Events{{"a", 0}, {"b", 400}, {"c", 700}, {"done", 800}});

    // A chain that meets a started token stops there and never completes.
    t.events.clear();
    auto fresh = t.token({t.step("e", 0.1)});
    // "e" runs, then the chain reaches a token that was used up above. One event and no completion
    // are what is left.
    start({fresh, first}, [&] { done = true; });
    t.f.time.run(std::chrono::seconds(1));
    EXPECT_EQ(t.events.size(), 1u);
    EXPECT_FALSE(done);
    // Empty tokens and an empty list complete at once.
    auto empty = t.token({});
    start({empty}, [&] { done = true; });
    // Checked without moving the clock, so the completion has to run inside the call to start.
    EXPECT_TRUE(done);
    EXPECT_FALSE(empty->isValid());
}

TEST(AnimationTokenTest, ATokenLetGoRunsItself) {
    Timeline t;
    auto view = ui::UIView::make();
    view->setAlpha(0);
    t.f.root()->addSubview(view);
    { AnimationToken token(view, {t.step("a", 0.3), t.step("b", 0.3)}); }
    // The braces above end the token's life before any time passes. Its steps still run in
    // sequence on the view, the second after the first one's 300 ms.
    t.f.time.run(std::chrono::seconds(1));
    t.expect(Timeline::Events{{"a", 0}, {"b", 300}});
    // One started before it goes does not run again.
    t.events.clear();
    {
        AnimationToken token(view, {t.step("c", 0.1)});
        token.start();
    }
    t.f.time.run(std::chrono::seconds(1));
    // If going out of scope started the token a second time, "c" would be listed twice.
    EXPECT_EQ(t.events.size(), 1u);
}

}  // namespace
}  // namespace zova
