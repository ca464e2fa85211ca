#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/CAAnimationDelegate.hpp"
#include "ui/CAMediaTimingFillMode.hpp"
#include "ui/CAMediaTimingFunction.hpp"
#include "ui/CGFloat.hpp"

namespace ui {

class CALayer;

// Where an animation is within one pass of its curve.
struct CAAnimationPhase {
    // Seconds into the current pass (0…duration), after repeats and autoreversing.
    double time = 0;
    double duration = 0;
    // time / duration through the timing function.
    double fraction = 0;
};

// The base of every animation: the platform's media timing (begin time, duration, speed,
// time offset, repeats, autoreverse, fill mode), a timing function, removal on completion, a
// delegate (held strongly, as the platform does) and arbitrary stored values.
//
// Animations never run on their own: a layer holds a copy made when it is added and
// evaluates it at the time of the shared clock whenever its presentation is asked for.
class CAAnimation {
public:
    // The duration an animation of duration 0 runs for.
    static constexpr double defaultDuration = 0.25;

    virtual ~CAAnimation() = default;
    // A copy of the animation as it is (what adding it to a layer stores).
    virtual std::shared_ptr<CAAnimation> copy() const = 0;

    double beginTime = 0;
    double duration = 0;
    double speed = 1;
    double timeOffset = 0;
    // 0 means once; infinity means for ever.
    double repeatCount = 0;
    double repeatDuration = 0;
    bool autoreverses = false;
    CAMediaTimingFillMode fillMode = CAMediaTimingFillMode::removed;
    CAMediaTimingFunctionRef timingFunction;
    bool isRemovedOnCompletion = true;
    std::shared_ptr<CAAnimationDelegate> delegate;

    void setValue(std::any value, const std::string& key) { values_[key] = std::move(value); }
    const std::any* value(const std::string& key) const;

    // The duration actually used (0 means the default) and the whole active span with repeats.
    double effectiveDuration() const { return duration > 0 ? duration : defaultDuration; }
    double activeDuration() const;
    // The phase at `elapsed` seconds of the parent's time since `beginTime`; nothing when the
    // animation has no effect then (before its start or after its end without a fill mode).
    std::optional<CAAnimationPhase> phase(double elapsed) const;
    // Whether the active span is over at `elapsed`.
    bool isFinished(double elapsed) const;

    // Changes the presentation copy `layer` as this animation shows it `elapsed` seconds
    // after its begin time.
    virtual void apply(CALayer& layer, double elapsed) const = 0;
    // Whether it animates a property `layer` redraws for (see CALayer::needsDisplay(forKey:)).
    virtual bool animatesDisplayedKey(const CALayer& layer) const;

protected:
    CAAnimation() = default;
    CAAnimation(const CAAnimation&) = default;
    CAAnimation& operator=(const CAAnimation&) = default;

private:
    std::map<std::string, std::any> values_;
};

}  // namespace ui
