#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace ui {

// The media time: the shared clock's monotonic time in seconds.
double CACurrentMediaTime();

// Calls its target once per display frame while it is added to the main run loop and not
// paused. Frames come from the one frame tick that also drives animations, at 60 per second
// on the shared clock; a lower `preferredFramesPerSecond` skips frames. The link holds its
// target (a closure: capture weakly what should not be kept alive). Main thread only.
class CADisplayLink : public std::enable_shared_from_this<CADisplayLink> {
public:
    using Target = std::function<void(CADisplayLink&)>;
    static constexpr double framesPerSecond = 60;

    explicit CADisplayLink(Target target);
    ~CADisplayLink();
    static std::shared_ptr<CADisplayLink> make(Target target) {
        return std::make_shared<CADisplayLink>(std::move(target));
    }

    // add(to: .main, forMode:): starts delivering frames; the run loop keeps the link alive
    // until `invalidate`. Modes are all the same here.
    void addToMainRunLoop();
    void removeFromMainRunLoop();
    // Stops for good and lets go of the target.
    void invalidate();
    bool isValid() const { return valid_; }

    bool isPaused = false;
    // 0: every frame.
    int preferredFramesPerSecond = 0;

    // The time of the frame being delivered, the next frame's, and the interval between them.
    double timestamp() const { return timestamp_; }
    double targetTimestamp() const { return targetTimestamp_; }
    double duration() const { return 1.0 / framesPerSecond; }

    // Called by the frame tick.
    void deliverFrame(double frameTime);

private:
    Target target_;
    bool valid_ = true;
    bool added_ = false;
    double timestamp_ = 0;
    double targetTimestamp_ = 0;
    double lastDelivered_ = -1;
    std::size_t tickerToken_ = 0;
};

}  // namespace ui
