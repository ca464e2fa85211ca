#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/OptionSet.hpp"
#include "ui/UIAction.hpp"
#include "ui/UIView.hpp"

namespace ui {

enum class UIControlState : std::uint32_t {
    normal = 0,
    highlighted = 1 << 0,
    disabled = 1 << 1,
    selected = 1 << 2,
    focused = 1 << 3
};
template <>
struct IsOptionSet<UIControlState> : std::true_type {};

enum class UIControlEvents : std::uint32_t {
    none = 0,
    touchDown = 1 << 0,
    touchDownRepeat = 1 << 1,
    touchDragInside = 1 << 2,
    touchDragOutside = 1 << 3,
    touchDragEnter = 1 << 4,
    touchDragExit = 1 << 5,
    touchUpInside = 1 << 6,
    touchUpOutside = 1 << 7,
    touchCancel = 1 << 8,
    valueChanged = 1 << 12,
    primaryActionTriggered = 1 << 13,
    editingDidBegin = 1 << 16,
    editingChanged = 1 << 17,
    editingDidEnd = 1 << 18,
    editingDidEndOnExit = 1 << 19,
    allTouchEvents = 0x0FFF,
    allEditingEvents = 0xF0000,
    allEvents = 0xFFFFFFFF,
};
template <>
struct IsOptionSet<UIControlEvents> : std::true_type {};

enum class UIControlContentHorizontalAlignment { center, left, right, fill, leading, trailing };
enum class UIControlContentVerticalAlignment { center, top, bottom, fill };

// A view that turns touches into events for its targets and actions: it tracks a touch from
// touch-down, highlights while the finger is inside (with a generous margin around the
// bounds, as a finger is imprecise), and reports touch-up inside or outside, or cancel.
class UIControl : public UIView {
public:
    // How far outside its bounds a tracked finger still counts as inside.
    static constexpr CGFloat touchTrackingMargin = 70;

    explicit UIControl(const CGRect& frame = {}, std::shared_ptr<CALayer> layer = nullptr);
    ~UIControl() override;
    static std::shared_ptr<UIControl> make(const CGRect& frame = {}) {
        return std::make_shared<UIControl>(frame);
    }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    UIControlState state() const;
    UIControlContentHorizontalAlignment contentHorizontalAlignment =
        UIControlContentHorizontalAlignment::center;
    UIControlContentVerticalAlignment contentVerticalAlignment = UIControlContentVerticalAlignment::center;

    // Target-action. The closure form returns an id for `removeTarget`; the member form holds
    // the target weakly and is removed with it.
    using Handler = std::function<void(UIControl& sender)>;
    std::size_t addTarget(Handler handler, UIControlEvents events);
    template <typename T, typename C>
    std::size_t addTarget(const std::shared_ptr<T>& target, void (T::*method)(C&), UIControlEvents events) {
        std::weak_ptr<T> weak = target;
        return addTarget(
            [weak, method](UIControl& sender) {
                auto strong = weak.lock();
                auto* typed = dynamic_cast<C*>(&sender);
                if (strong && typed) ((*strong).*method)(*typed);
            },
            events, target.get());
    }
    template <typename T>
    std::size_t addTarget(const std::shared_ptr<T>& target, void (T::*method)(), UIControlEvents events) {
        std::weak_ptr<T> weak = target;
        return addTarget(
            [weak, method](UIControl&) {
                if (auto strong = weak.lock()) ((*strong).*method)();
            },
            events, target.get());
    }
    void removeTarget(std::size_t id);
    // Removes the target's entries for `events` (every target for nullptr).
    void removeTarget(const void* target, UIControlEvents events);
    void addAction(const std::shared_ptr<UIAction>& action, UIControlEvents events);
    void removeAction(const std::shared_ptr<UIAction>& action, UIControlEvents events);
    void removeAction(const std::string& identifier, UIControlEvents events);
    UIControlEvents allControlEvents() const;
    // Runs every target and action registered for any of `events`, in the order they were added.
    void sendActions(UIControlEvents events);

    // Tracking, for subclasses. `beginTracking` and `continueTracking` return whether to keep
    // tracking.
    bool isTracking() const { return tracking_; }
    bool isTouchInside() const { return touchInside_; }
    virtual bool beginTracking(const UITouch& touch, const UIEvent& event);
    virtual bool continueTracking(const UITouch& touch, const UIEvent& event);
    virtual void endTracking(const UITouch* touch, const UIEvent* event);
    virtual void cancelTracking(const UIEvent* event);

    // UIResponder
    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

    std::shared_ptr<UIView> hitTest(CGPoint point) override;

protected:
    // Called after the state changed (enabled, selected, highlighted); subclasses restyle.
    virtual void stateDidChange() {}

private:
    struct Entry {
        std::size_t id;
        UIControlEvents events;
        Handler handler;
        std::shared_ptr<UIAction> action;
        const void* target = nullptr;
    };
    std::vector<Entry> entries_;
    std::size_t nextId_ = 1;
    std::shared_ptr<UITouch> trackingTouch_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;

    std::size_t addTarget(Handler handler, UIControlEvents events, const void* target);
    bool isInsideTrackingArea(const UITouch& touch) const;
};

}  // namespace ui
