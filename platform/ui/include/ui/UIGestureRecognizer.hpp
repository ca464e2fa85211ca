#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/CGPoint.hpp"
#include "ui/UIEvent.hpp"
#include "ui/UIGestureRecognizerDelegate.hpp"
#include "ui/UITouch.hpp"

namespace ui {

class UIView;

enum class UIGestureRecognizerState {
    possible,
    began,
    changed,
    ended,
    cancelled,
    failed,
    recognized = ended
};

// Turns a sequence of touches into a gesture. Discrete recognisers go from possible to
// recognized (or failed); continuous ones through began, changed… to ended or cancelled.
// Actions run on every state change other than to failed or back to possible.
//
// The touch dispatcher arbitrates: a recogniser waits while any it must wait for (`require`,
// the delegate, `shouldRequireFailure`) may still recognise; one that recognises fails the
// others on the same touches unless they may recognise simultaneously; with
// `cancelsTouchesInView` the view hears its touches cancelled. After a gesture ends and its
// touches lift, recognisers are `reset` to possible.
//
// Attach to a view with `addGestureRecognizer` (ui/UIViewGestureRecognizers.hpp).
class UIGestureRecognizer : public std::enable_shared_from_this<UIGestureRecognizer> {
public:
    using Action = std::function<void(UIGestureRecognizer&)>;

    UIGestureRecognizer() = default;
    explicit UIGestureRecognizer(Action action);
    virtual ~UIGestureRecognizer();
    UIGestureRecognizer(const UIGestureRecognizer&) = delete;
    UIGestureRecognizer& operator=(const UIGestureRecognizer&) = delete;

    UIGestureRecognizerState state() const { return state_; }
    // For subclasses (and their tests): a transition the state machine does not allow is a
    // programming error.
    void setState(UIGestureRecognizerState state);

    // Actions: a closure, or a member function of a target held weakly.
    std::size_t addTarget(Action action);
    template <typename T, typename G>
    std::size_t addTarget(const std::shared_ptr<T>& target, void (T::*method)(G&)) {
        std::weak_ptr<T> weak = target;
        return addTarget([weak, method](UIGestureRecognizer& recognizer) {
            if (auto strong = weak.lock()) {
                if (auto* typed = dynamic_cast<G*>(&recognizer)) ((*strong).*method)(*typed);
            }
        });
    }
    void removeTarget(std::size_t id);

    std::shared_ptr<UIView> view() const { return view_.lock(); }
    bool isEnabled() const { return enabled_; }
    // Disabling cancels a gesture in progress (and fails one that has not begun).
    void setEnabled(bool enabled);
    bool cancelsTouchesInView = true;
    bool delaysTouchesBegan = false;
    bool delaysTouchesEnded = true;
    bool requiresExclusiveTouchType = true;
    std::weak_ptr<UIGestureRecognizerDelegate> delegate;

    // require(toFail:): this recogniser recognises only once `other` has failed.
    void require(const std::shared_ptr<UIGestureRecognizer>& other);
    const std::vector<std::weak_ptr<UIGestureRecognizer>>& failureRequirements() const {
        return requirements_;
    }

    // The centroid of the touches being tracked (the last one's place after they lift).
    virtual CGPoint location(const UIView* view) const;
    CGPoint location(const UIView* view, std::size_t touchIndex) const;
    std::size_t numberOfTouches() const { return touches_.size(); }
    const std::vector<std::shared_ptr<UITouch>>& trackedTouches() const { return touches_; }

    // Overridable policy.
    virtual bool canPrevent(const UIGestureRecognizer& /*other*/) const { return true; }
    virtual bool canBePrevented(const UIGestureRecognizer& /*other*/) const { return true; }
    virtual bool shouldRequireFailure(const UIGestureRecognizer& /*other*/) const { return false; }
    virtual bool shouldBeRequiredToFail(const UIGestureRecognizer& /*other*/) const { return false; }

    // Touch handling for subclasses; call the base first, it tracks the touches.
    virtual void touchesBegan(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent& event);
    // Back to possible: forget the gesture. Subclasses clear their own state and call this.
    virtual void reset();
    // Stops receiving `touch` (it keeps going to the view).
    void ignore(const std::shared_ptr<UITouch>& touch);

    // The dispatcher's side.
    void attach(const std::shared_ptr<UIView>& view) { view_ = view; }
    void sendActions();
    void applyState(UIGestureRecognizerState state);
    void resetIfNeeded();
    std::optional<UIGestureRecognizerState> pendingState;
    bool isIgnoring(const UITouch& touch) const;

protected:
    CGPoint lastLocationInWindow_;

private:
    struct Target {
        std::size_t id;
        Action action;
    };
    std::vector<Target> targets_;
    std::size_t nextTargetId_ = 1;
    std::weak_ptr<UIView> view_;
    std::vector<std::weak_ptr<UIGestureRecognizer>> requirements_;
    std::vector<std::shared_ptr<UITouch>> touches_;
    std::vector<const UITouch*> ignored_;
    UIGestureRecognizerState state_ = UIGestureRecognizerState::possible;
    bool enabled_ = true;

    void forget(const UITouchSet& touches);
};

}  // namespace ui
