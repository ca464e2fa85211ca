/*
 * Keeps one pending wake-up on the shared clock, for the next frame or an earlier deadline, and
 * calls the listeners when it fires. Adding a listener or asking for a deadline schedules it, fire
 * clears it and schedules the next, and with no listeners the cycle stops.
 */
#include "FrameTicker.hpp"

#include <algorithm>
#include <vector>

#include "foundation/RunLoop.hpp"
#include "ui/CADisplayLink.hpp"

namespace ui {
namespace {

constexpr double frameInterval = 1.0 / CADisplayLink::framesPerSecond;

foundation::Duration toDuration(double seconds) {
    return std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

FrameTicker& FrameTicker::shared() {
    static FrameTicker ticker;
    return ticker;
}

std::size_t FrameTicker::addListener(Listener listener) {
    const std::size_t token = nextToken_++;
    listeners_.emplace(token, std::move(listener));
    scheduleIfNeeded();
    return token;
}

void FrameTicker::removeListener(std::size_t token) { listeners_.erase(token); }

void FrameTicker::requestDeadline(double mediaTime) {
    if (!deadline_ || mediaTime < *deadline_) deadline_ = mediaTime;
    scheduleIfNeeded();
}

void FrameTicker::scheduleIfNeeded() {
    if (listeners_.empty()) return;
    auto clock = foundation::Clock::shared();
    // A test that installs another clock starts a fresh frame sequence.
    if (clock_.lock() != clock) {
        pending_.reset();
        pendingTime_.reset();
        nextFrame_.reset();
        clock_ = clock;
    }
    const double now = foundation::toSeconds(clock->now());
    // A frame time already past is replaced by one interval from now, so missed frames are not
    // made up.
    if (!nextFrame_ || *nextFrame_ < now) nextFrame_ = now + frameInterval;
    double wake = *nextFrame_;
    if (deadline_ && *deadline_ < wake) wake = std::max(*deadline_, now);
    // An earlier or equal wake-up already covers this one; fire schedules again afterwards.
    if (pending_ && pendingTime_ && *pendingTime_ <= wake) return;
    if (pending_) clock->cancel(*pending_);
    pendingTime_ = wake;
    pending_ = clock->schedule(toDuration(wake),
                               [this] { foundation::RunLoop::main().perform([this] { fire(); }); });
}

void FrameTicker::fire() {
    pending_.reset();
    pendingTime_.reset();
    auto clock = foundation::Clock::shared();
    const double now = foundation::toSeconds(clock->now());
    // The tolerance absorbs rounding from toDuration, so a wake-up a hair early still counts as
    // its frame.
    const bool isFrame = nextFrame_ && *nextFrame_ <= now + 1e-9;
    if (isFrame) nextFrame_.reset();
    if (deadline_ && *deadline_ <= now + 1e-9) deadline_.reset();
    std::vector<std::size_t> tokens;
    for (const auto& [token, listener] : listeners_) tokens.push_back(token);
    // Tokens are copied first and looked up again, so listeners removed by an earlier one are
    // skipped and ones added meanwhile wait for the next wake-up.
    for (std::size_t token : tokens) {
        auto it = listeners_.find(token);
        if (it == listeners_.end()) continue;
        Listener listener = it->second;  // a listener may remove itself while it runs
        listener(now, isFrame);
    }
    scheduleIfNeeded();
}

}  // namespace ui
