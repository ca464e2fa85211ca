/*
 * Turns layer changes made inside an animation block into animations and reports when they have
 * all stopped. `run` keeps the block's settings on a stack while its body executes, and
 * `actionFor` builds an animation from the innermost entry for each animatable key. Each animation
 * made for a group raises its pending count, and its delegate lowers it on stopping. The
 * completion waits for both `close` and a count of zero.
 */
#include "ViewAnimationContext.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/RunLoop.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/CASpringAnimation.hpp"

namespace ui {
namespace {

std::vector<ViewAnimationSettings>& stack() {
    static std::vector<ViewAnimationSettings> blocks;
    return blocks;
}

// A key missing from this list, such as "hidden", gets no animation from a block.
bool isViewAnimatable(std::string_view key) {
    static constexpr std::string_view keys[] = {"bounds",       "position",
                                                "opacity",      "backgroundColor",
                                                "transform",    "sublayerTransform",
                                                "cornerRadius", "borderWidth",
                                                "borderColor",  "shadowOpacity",
                                                "shadowOffset", "shadowRadius",
                                                "shadowColor",  "shadowPath",
                                                "contentsRect", "path",
                                                "strokeStart",  "strokeEnd",
                                                "fillColor",    "strokeColor",
                                                "lineWidth",    "colors",
                                                "locations",    "startPoint",
                                                "endPoint",     "foregroundColor"};
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// Hands each stopped animation to its block's group.
class GroupDelegate final : public CAAnimationDelegate {
public:
    explicit GroupDelegate(std::shared_ptr<ViewAnimationGroup> group) : group_(std::move(group)) {}
    void animationDidStop(CAAnimation&, bool finished) override {
        // Emptying `group_` makes a second stop report harmless to the count and lets go of the
        // group.
        if (auto group = std::exchange(group_, nullptr)) group->animationStopped(finished);
    }

private:
    std::shared_ptr<ViewAnimationGroup> group_;
};

}  // namespace

void ViewAnimationGroup::animationStopped(bool finished) {
    // One unfinished animation settles the result: stops of true, false and true complete with
    // false.
    allFinished_ = allFinished_ && finished;
    if (pending_ > 0) --pending_;
    fireIfDone();
}

void ViewAnimationGroup::close() {
    closed_ = true;
    // Reached when nothing was animated or everything stopped while the body still ran. The
    // completion goes to the main run loop, so it does not run inside `close`, and it is moved
    // into the closure so that it does not depend on the group living on.
    if (pending_ == 0 && !fired_) {
        fired_ = true;
        for (auto& weak : blocked_)
            if (auto view = weak.lock()) --view->interactionBlockingAnimations;
        blocked_.clear();
        if (completion_) {
            foundation::RunLoop::main().perform(
                [completion = std::move(completion_), finished = allFinished_] { completion(finished); });
        }
        return;
    }
    fireIfDone();
}

// Counts a view once per group however many of its keys animate, to match the single decrement
// when the group is done. The view's own counter lets overlapping groups block it independently.
void ViewAnimationGroup::blockInteraction(UIView& view) {
    for (auto& weak : blocked_)
        if (weak.lock().get() == &view) return;
    ++view.interactionBlockingAnimations;
    blocked_.push_back(view.weak_from_this());
}

void ViewAnimationGroup::fireIfDone() {
    if (!closed_ || pending_ > 0 || fired_) return;
    // Set before the completion runs, so a call back into the group cannot fire it twice.
    // Interaction is released first, so the completion already sees this group's block lifted.
    fired_ = true;
    for (auto& weak : blocked_)
        if (auto view = weak.lock()) --view->interactionBlockingAnimations;
    blocked_.clear();
    if (auto completion = std::move(completion_)) completion(allFinished_);
}

void ViewAnimationContext::run(const ViewAnimationSettings& settings, const std::function<void()>& body) {
    stack().push_back(settings);
    if (body) body();
    stack().pop_back();
}

// Points into the stack's vector, so the result holds only until another block opens or closes.
const ViewAnimationSettings* ViewAnimationContext::current() {
    return stack().empty() ? nullptr : &stack().back();
}

bool& ViewAnimationContext::enabled() {
    static bool value = true;
    return value;
}

CAMediaTimingFunctionRef ViewAnimationContext::curveFor(UIViewAnimationOptions options) {
    // The curve sits in bits 16 and 17: 0x20000 masks to itself and shifts down to 2, which is
    // ease-out. Zero falls to the default, ease-in-ease-out.
    const auto curve = static_cast<std::uint32_t>(options) & (3u << 16);
    using N = CAMediaTimingFunctionName;
    switch (curve >> 16) {
        case 1:
            return CAMediaTimingFunction::named(N::easeIn);
        case 2:
            return CAMediaTimingFunction::named(N::easeOut);
        case 3:
            return CAMediaTimingFunction::named(N::linear);
        default:
            return CAMediaTimingFunction::named(N::easeInEaseOut);
    }
}

std::shared_ptr<CAAnimation> ViewAnimationContext::actionFor(UIView& view, std::string_view key) {
    const ViewAnimationSettings* settings = current();
    if (!settings || !settings->enabled || !enabled() || !isViewAnimatable(key)) return nullptr;
    // A view still being made inside a block takes its first values at once.
    if (view.weak_from_this().expired()) return nullptr;
    std::shared_ptr<CABasicAnimation> animation;
    if (settings->springDamping) {
        // A spring takes its shape from damping and velocity; the block's timing function and
        // curve option are not used.
        animation = CASpringAnimation::withDampingRatio(std::string(key), *settings->springDamping,
                                                        settings->duration, settings->springVelocity);
    } else {
        animation = CABasicAnimation::make(std::string(key));
        animation->duration = settings->duration;
        animation->timingFunction =
            settings->timingFunction ? settings->timingFunction : curveFor(settings->options);
    }
    // Leaves before the group counts anything, so a block of zero duration completes through
    // `close`.
    if (settings->duration <= 0) return nullptr;
    if (settings->delay > 0) {
        // Start time is in the layer's own clock: local time 10 with a delay of 0.5 begins at
        // 10.5. The backwards fill shows the starting value during the wait, where the new value
        // would otherwise appear at once.
        animation->beginTime = view.layer()->localTime() + settings->delay;
        animation->fillMode = CAMediaTimingFillMode::backwards;
    }
    if (contains(settings->options, UIViewAnimationOptions::repeat))
        animation->repeatCount = std::numeric_limits<double>::infinity();
    if (contains(settings->options, UIViewAnimationOptions::autoreverse)) animation->autoreverses = true;
    if (settings->group) {
        // Must be paired with exactly one stop, which is why each animation gets its own delegate.
        settings->group->animationAdded();
        animation->delegate = std::make_shared<GroupDelegate>(settings->group);
        if (!contains(settings->options, UIViewAnimationOptions::allowUserInteraction))
            settings->group->blockInteraction(view);
    }
    // Comes last, so the recorder receives the animation with its timing, repeat and delegate
    // already set.
    if (settings->recorder) settings->recorder(*view.layer(), std::string(key), animation);
    return animation;
}

}  // namespace ui
