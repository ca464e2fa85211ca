#include "ui/CADisplayLink.hpp"

#include "FrameTicker.hpp"
#include "foundation/Clock.hpp"

namespace ui {

double CACurrentMediaTime() { return foundation::toSeconds(foundation::Clock::shared()->now()); }

CADisplayLink::CADisplayLink(Target target) : target_(std::move(target)) {}

CADisplayLink::~CADisplayLink() {
    if (added_) FrameTicker::shared().removeListener(tickerToken_);
}

void CADisplayLink::addToMainRunLoop() {
    if (!valid_ || added_) return;
    added_ = true;
    // The run loop holds the link (strongly, as the platform does) until it is invalidated.
    tickerToken_ = FrameTicker::shared().addListener([self = shared_from_this()](double time, bool isFrame) {
        if (isFrame) self->deliverFrame(time);
    });
}

void CADisplayLink::removeFromMainRunLoop() {
    if (!added_) return;
    added_ = false;
    FrameTicker::shared().removeListener(tickerToken_);
}

void CADisplayLink::invalidate() {
    valid_ = false;
    auto keep = weak_from_this().lock();  // removing the listener may drop the last owner
    removeFromMainRunLoop();
    target_ = nullptr;
}

void CADisplayLink::deliverFrame(double frameTime) {
    if (!valid_ || isPaused || !target_) return;
    const double interval = preferredFramesPerSecond > 0 && preferredFramesPerSecond < framesPerSecond
                                ? 1.0 / preferredFramesPerSecond
                                : duration();
    // Half a frame of slack keeps a 30 fps link on every other 60 fps frame.
    if (lastDelivered_ >= 0 && frameTime - lastDelivered_ < interval - duration() / 2) return;
    lastDelivered_ = frameTime;
    timestamp_ = frameTime;
    targetTimestamp_ = frameTime + interval;
    auto target = target_;  // the target may invalidate the link
    target(*this);
}

}  // namespace ui
