#pragma once

#include <memory>

namespace ui {
class CADisplayLink;
}

namespace zova {

// Told by the progress clock where it stands and when it reached an end.
class HeroProgressRunnerDelegate {
public:
    virtual ~HeroProgressRunnerDelegate() = default;
    virtual void updateProgress(double progress) = 0;
    virtual void complete(bool finished) = 0;
};

// The clock that plays a transition on by itself: a display link on the main run loop moves the
// time position by one frame per frame, forwards or back, until it comes within a frame of an end
// and ends the transition. Present display link: the clock runs.
class HeroProgressRunner {
public:
    static constexpr double endTolerance = 1.0 / 120;

    explicit HeroProgressRunner(std::weak_ptr<HeroProgressRunnerDelegate> delegate);
    ~HeroProgressRunner();
    HeroProgressRunner(const HeroProgressRunner&) = delete;
    HeroProgressRunner& operator=(const HeroProgressRunner&) = delete;

    void start(double timePassed, double totalTime, bool reverse);
    void stop();
    bool isRunning() const { return displayLink_ != nullptr; }
    // The frame callback: one frame of `frameDuration` seconds.
    void displayUpdate(double frameDuration);

    double timePassed = 0;
    double duration = 0;
    bool isReversed = false;

private:
    std::weak_ptr<HeroProgressRunnerDelegate> delegate_;
    std::shared_ptr<ui::CADisplayLink> displayLink_;
    // Expires with the runner, which the display link's callback checks before it reaches in.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zova
