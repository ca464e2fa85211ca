#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/CAAnimation.hpp"
#include "ui/UIView.hpp"

namespace ui {

// The animations one block made, and its completion: called once all have stopped, with
// whether every one finished (or on the next turn, finished, when the block animated nothing).
class ViewAnimationGroup {
public:
    explicit ViewAnimationGroup(UIView::Completion completion) : completion_(std::move(completion)) {}
    void animationAdded() { ++pending_; }
    void animationStopped(bool finished);
    // The block has run: from now on the completion may fire.
    void close();
    void blockInteraction(UIView& view);

private:
    void fireIfDone();
    UIView::Completion completion_;
    int pending_ = 0;
    bool allFinished_ = true;
    bool closed_ = false;
    bool fired_ = false;
    std::vector<std::weak_ptr<UIView>> blocked_;
};

// Someone who wants the layer animations a block creates (the property animator).
using ViewAnimationRecorder = std::function<void(CALayer& layer, const std::string& key,
                                                 const std::shared_ptr<CAAnimation>& animation)>;

// How the innermost open animation block animates.
struct ViewAnimationSettings {
    bool enabled = true;
    double duration = 0.2;
    double delay = 0;
    UIViewAnimationOptions options = UIViewAnimationOptions::none;
    std::optional<double> springDamping;
    double springVelocity = 0;
    CAMediaTimingFunctionRef timingFunction;  // overrides the options' curve
    std::shared_ptr<ViewAnimationGroup> group;
    ViewAnimationRecorder recorder;
};

// The stack of open animation blocks (main thread), and what a view's layer action is in them.
class ViewAnimationContext {
public:
    // Runs `body` with `settings` as the innermost block.
    static void run(const ViewAnimationSettings& settings, const std::function<void()>& body);
    static const ViewAnimationSettings* current();
    static bool& enabled();
    // The animation for a change of `key` of `view`'s layer now, or null for none.
    static std::shared_ptr<CAAnimation> actionFor(UIView& view, std::string_view key);
    static CAMediaTimingFunctionRef curveFor(UIViewAnimationOptions options);
};

}  // namespace ui
