/*
 * Keeps a control's enabled, selected and highlighted flags, follows one touch at a time, and
 * turns that touch into control events for registered handlers and actions. The touch methods
 * update the highlight, call the overridable tracking hooks and then dispatch through sendActions.
 * Handlers and actions share one entry list, each entry with a mask of the events it wants.
 * Dispatch needs the control to be owned by a shared_ptr, because it calls shared_from_this.
 */
#include "ui/UIControl.hpp"

#include <algorithm>

namespace ui {

UIControl::UIControl(const CGRect& frame, std::shared_ptr<CALayer> layer) : UIView(frame, std::move(layer)) {}

UIControl::~UIControl() = default;

void UIControl::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Disabling during a touch forgets that touch, so its later moves and its end are ignored. No
    // touchCancel event goes out on this path.
    if (!enabled && tracking_) cancelTracking(nullptr);
    stateDidChange();
    setNeedsDisplay();
}

void UIControl::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
    setNeedsDisplay();
}

void UIControl::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    stateDidChange();
    setNeedsDisplay();
}

UIControlState UIControl::state() const {
    UIControlState state = UIControlState::normal;
    if (highlighted_) state |= UIControlState::highlighted;
    if (!enabled_) state |= UIControlState::disabled;
    if (selected_) state |= UIControlState::selected;
    return state;
}

std::size_t UIControl::addTarget(Handler handler, UIControlEvents events) {
    return addTarget(std::move(handler), events, nullptr);
}

std::size_t UIControl::addTarget(Handler handler, UIControlEvents events, const void* target) {
    // Ids come from one rising counter that addAction also uses, so removing one entry cannot hit
    // another.
    const std::size_t id = nextId_++;
    entries_.push_back({id, events, std::move(handler), nullptr, target});
    return id;
}

void UIControl::removeTarget(std::size_t id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

// Clears the given events from matching handler entries and drops entries whose mask becomes
// empty. A null target matches every handler, while entries holding an action are left alone. An
// entry for touchDown and touchUpInside survives the removal of touchDown and still fires on
// touchUpInside.
void UIControl::removeTarget(const void* target, UIControlEvents events) {
    for (auto& entry : entries_) {
        if (entry.action || (target && entry.target != target)) continue;
        entry.events &= ~events;
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.events == UIControlEvents::none; });
}

void UIControl::addAction(const std::shared_ptr<UIAction>& action, UIControlEvents events) {
    if (!action) return;
    // The same action for the same events is kept once.
    for (auto& entry : entries_) {
        if (entry.action == action) {
            entry.events |= events;
            return;
        }
    }
    entries_.push_back({nextId_++, events, nullptr, action, nullptr});
}

void UIControl::removeAction(const std::shared_ptr<UIAction>& action, UIControlEvents events) {
    for (auto& entry : entries_) {
        if (entry.action && entry.action == action) entry.events &= ~events;
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.events == UIControlEvents::none; });
}

void UIControl::removeAction(const std::string& identifier, UIControlEvents events) {
    for (auto& entry : entries_) {
        if (entry.action && entry.action->identifier == identifier) entry.events &= ~events;
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.events == UIControlEvents::none; });
}

UIControlEvents UIControl::allControlEvents() const {
    UIControlEvents all = UIControlEvents::none;
    for (const auto& entry : entries_) all |= entry.events;
    return all;
}

void UIControl::sendActions(UIControlEvents events) {
    // Holds the control until the loop ends, since a handler may release the last outside
    // reference to it.
    auto self = std::static_pointer_cast<UIControl>(shared_from_this());
    // A handler may add or remove entries while it runs: work on a copy.
    auto entries = entries_;
    // An entry removed by a handler still runs in this pass, and one added by a handler waits for
    // the next dispatch.
    for (auto& entry : entries) {
        // One shared bit is enough, and an entry runs once per call even if it matches both
        // touchDown and touchDownRepeat.
        if ((entry.events & events) == UIControlEvents::none) continue;
        if (entry.action)
            entry.action->perform(self);
        else if (entry.handler)
            entry.handler(*this);
    }
}

bool UIControl::beginTracking(const UITouch&, const UIEvent&) { return true; }
bool UIControl::continueTracking(const UITouch&, const UIEvent&) { return true; }
void UIControl::endTracking(const UITouch*, const UIEvent*) {}
void UIControl::cancelTracking(const UIEvent*) {
    tracking_ = false;
    trackingTouch_.reset();
    setHighlighted(false);
}

bool UIControl::isInsideTrackingArea(const UITouch& touch) const {
    const CGPoint point = touch.location(this);
    // The negative inset enlarges the bounds by the margin, so a finger slightly outside still
    // counts as inside.
    return bounds().insetBy(-touchTrackingMargin, -touchTrackingMargin).contains(point);
}

std::shared_ptr<UIView> UIControl::hitTest(CGPoint point) {
    // A disabled control lets touches through to what lies behind it.
    if (!enabled_) return nullptr;
    return UIView::hitTest(point);
}

void UIControl::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    if (!enabled_ || tracking_ || touches.empty()) return;
    auto keepAlive = shared_from_this();
    trackingTouch_ = touches.front();
    touchInside_ = true;
    setHighlighted(true);
    tracking_ = beginTracking(*trackingTouch_, event);
    if (trackingTouch_->tapCount() > 1)
        sendActions(UIControlEvents::touchDown | UIControlEvents::touchDownRepeat);
    else
        sendActions(UIControlEvents::touchDown);
    // Tracking may have been refused by beginTracking or cancelled by a handler. Dropping the
    // touch makes the later touch methods return early.
    if (!tracking_) trackingTouch_.reset();
}

void UIControl::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
    if (!trackingTouch_ || std::find(touches.begin(), touches.end(), trackingTouch_) == touches.end()) return;
    auto keepAlive = shared_from_this();
    const bool inside = isInsideTrackingArea(*trackingTouch_);
    const bool wasInside = touchInside_;
    touchInside_ = inside;
    setHighlighted(inside);
    if (tracking_) {
        tracking_ = continueTracking(*trackingTouch_, event);
        // The touch itself is kept after tracking stops, so drag and touch-up events continue.
        // touchesEnded sees tracking_ false and does not call endTracking again.
        if (!tracking_) endTracking(trackingTouch_.get(), &event);
    }
    if (inside != wasInside)
        sendActions(inside ? UIControlEvents::touchDragEnter : UIControlEvents::touchDragExit);
    sendActions(inside ? UIControlEvents::touchDragInside : UIControlEvents::touchDragOutside);
}

void UIControl::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    if (!trackingTouch_ || std::find(touches.begin(), touches.end(), trackingTouch_) == touches.end()) return;
    auto keepAlive = shared_from_this();
    // Moving the touch out first means that the hook and the handlers below run with no tracked
    // touch stored.
    auto touch = std::move(trackingTouch_);
    touchInside_ = isInsideTrackingArea(*touch);
    setHighlighted(false);
    if (tracking_) endTracking(touch.get(), &event);
    tracking_ = false;
    // Sent after endTracking, so anything the hook reports reaches handlers before the touch-up
    // event.
    sendActions(touchInside_ ? UIControlEvents::touchUpInside : UIControlEvents::touchUpOutside);
    touchInside_ = false;
}

void UIControl::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    if (!trackingTouch_ || std::find(touches.begin(), touches.end(), trackingTouch_) == touches.end()) return;
    auto keepAlive = shared_from_this();
    cancelTracking(&event);
    // These resets repeat the base cancelTracking so that the state is cleared even when an
    // override does not call it.
    tracking_ = false;
    trackingTouch_.reset();
    touchInside_ = false;
    setHighlighted(false);
    sendActions(UIControlEvents::touchCancel);
}

}  // namespace ui
