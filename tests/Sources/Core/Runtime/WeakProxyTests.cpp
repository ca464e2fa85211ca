/*
 * Checks a proxy that passes calls to a target it does not own. While the target lives, calls
 * arrive; after its last owner lets go, direct calls return false and a stored forwarder does
 * nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Core/Runtime/WeakProxy.hpp"

namespace zova {
namespace {

struct FrameTarget {
    int frames = 0;
    void step(int count) { frames += count; }
};

TEST(WeakProxy, ForwardsWhileTheTargetLivesWithoutKeepingItAlive) {
    auto target = std::make_shared<FrameTarget>();
    const WeakProxy<FrameTarget> proxy(target);
    // What a display link would keep: only the proxy's forwarder.
    std::function<void(int)> link = proxy.forwarder(&FrameTarget::step);

    EXPECT_EQ(proxy.forwardingTarget(), target);
    link(2);
    EXPECT_TRUE(proxy.forward(&FrameTarget::step, 1));
    EXPECT_EQ(target->frames, 3);
    // One owner is left although the proxy and the stored link both exist, so neither holds a
    // strong reference.
    EXPECT_EQ(target.use_count(), 1);

    const std::weak_ptr<FrameTarget> watch = target;
    target.reset();
    // Releasing the single owner destroys the target even though link is still around.
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(proxy.isTargetAlive());
    EXPECT_EQ(proxy.forwardingTarget(), nullptr);
    EXPECT_FALSE(proxy.forward(&FrameTarget::step, 1));
    link(1);  // goes nowhere, and nothing breaks
}

}  // namespace
}  // namespace zova
