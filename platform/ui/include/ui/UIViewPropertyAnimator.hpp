#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/CAMediaTimingFunction.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewAnimationOptions.hpp"

namespace ui {

class CABasicAnimation;
class CALayer;

enum class UIViewAnimatingState { inactive, active, stopped };
enum class UIViewAnimatingPosition { end, start, current };

// An interruptible view animation: its blocks run once (the views take their new values),
// and the layer animations they make are driven by the animator — started, paused at a
// fraction, scrubbed, reversed, stopped where they are, or finished at either end.
// `fractionComplete` is the share of the duration elapsed; each animation applies the
// animator's curve or spring to it. Main thread only; held by `std::shared_ptr`.
class UIViewPropertyAnimator : public std::enable_shared_from_this<UIViewPropertyAnimator> {
public:
    using Animations = std::function<void()>;
    using Completion = std::function<void(UIViewAnimatingPosition)>;

    static std::shared_ptr<UIViewPropertyAnimator> make(double duration, UIViewAnimationCurve curve,
                                                        Animations animations = nullptr);
    // A cubic curve through two control points.
    static std::shared_ptr<UIViewPropertyAnimator> make(double duration, CGPoint controlPoint1,
                                                        CGPoint controlPoint2,
                                                        Animations animations = nullptr);
    // A spring that settles over the duration with this damping ratio (1: no overshoot).
    static std::shared_ptr<UIViewPropertyAnimator> make(double duration, double dampingRatio,
                                                        Animations animations = nullptr,
                                                        double initialVelocity = 0);

    UIViewPropertyAnimator(double duration, CAMediaTimingFunctionRef curve,
                           std::optional<double> dampingRatio, double initialVelocity);
    ~UIViewPropertyAnimator();

    void addAnimations(Animations animations);
    void addCompletion(Completion completion);

    void startAnimation();
    void startAnimation(double afterDelay);
    void pauseAnimation();
    // Leaves the views where they are now; without finishing, nothing is called back.
    void stopAnimation(bool withoutFinishing);
    // After a stop that did not finish: the views go to `position` and completions run.
    void finishAnimation(UIViewAnimatingPosition position);

    double fractionComplete() const;
    void setFractionComplete(double fraction);
    bool isReversed() const { return reversed_; }
    void setReversed(bool reversed);
    UIViewAnimatingState state() const { return state_; }
    bool isRunning() const { return running_; }
    double duration() const { return duration_; }
    bool pausesOnCompletion = false;

private:
    struct Track;
    class TrackDelegate;

    void begin(double delay);
    // Puts every track's animation back on its layer at the current elapsed time.
    void restage();
    double elapsedNow() const;
    void trackStopped(std::size_t generation, std::size_t track, bool finished);
    // Completes at the end of the duration by the animator's own clock.
    void completeWhenDue();
    void complete(UIViewAnimatingPosition position);
    void setModelValues(UIViewAnimatingPosition position);
    void removeTracks();

    double duration_;
    CAMediaTimingFunctionRef curve_;
    std::optional<double> dampingRatio_;
    double initialVelocity_;
    std::vector<Animations> pendingBlocks_;
    std::vector<Completion> completions_;
    std::vector<Track> tracks_;
    UIViewAnimatingState state_ = UIViewAnimatingState::inactive;
    bool running_ = false;
    bool reversed_ = false;
    double elapsed_ = 0;
    double runningSince_ = 0;
    std::size_t generation_ = 0;
    std::size_t finishedTracks_ = 0;
    std::size_t stagedTracks_ = 0;
    bool interrupted_ = false;
};

}  // namespace ui
