#include "Transitions/Engine/HeroProgressRunner.hpp"

#include "ui/CADisplayLink.hpp"

namespace zova {

HeroProgressRunner::HeroProgressRunner(std::weak_ptr<HeroProgressRunnerDelegate> delegate)
    : delegate_(std::move(delegate)) {}

HeroProgressRunner::~HeroProgressRunner() { stop(); }

void HeroProgressRunner::start(double passed, double totalTime, bool reverse) {
    stop();
    isReversed = reverse;
    timePassed = passed;
    duration = totalTime;
    // The link holds its target: it reaches the runner through a weak hop, so a runner that
    // went away mid-run is simply not told.
    displayLink_ =
        ui::CADisplayLink::make([this, alive = std::weak_ptr<bool>(alive_)](ui::CADisplayLink& link) {
            auto keepLink = link.shared_from_this();  // the runner may drop its link inside the frame
            if (!alive.expired()) displayUpdate(link.duration());
        });
    displayLink_->addToMainRunLoop();
}

void HeroProgressRunner::stop() {
    if (!displayLink_) return;
    displayLink_->isPaused = true;
    displayLink_->removeFromMainRunLoop();
    displayLink_->invalidate();
    displayLink_.reset();
}

void HeroProgressRunner::displayUpdate(double frameDuration) {
    if (!displayLink_) return;
    timePassed += isReversed ? -frameDuration : frameDuration;
    auto delegate = delegate_.lock();
    if (isReversed && timePassed <= endTolerance) {
        stop();
        if (delegate) delegate->complete(false);
    } else if (!isReversed && timePassed > duration - endTolerance) {
        stop();
        if (delegate) delegate->complete(true);
    } else if (delegate) {
        delegate->updateProgress(timePassed / duration);
    }
}

}  // namespace zova
