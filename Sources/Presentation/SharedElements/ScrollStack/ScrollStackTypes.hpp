#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "ui/CGPoint.hpp"
#include "ui/CGSize.hpp"
#include "ui/NSLayoutAttribute.hpp"

namespace ui {
class UIView;
class UIViewController;
}  // namespace ui

namespace zova {

class ScrollStack;
class ScrollStackRow;

// Where a new row goes. A location that names a view or controller no row hosts cannot be
// resolved (the row is not added).
struct ScrollStackInsertLocation {
    enum class Kind { atIndex, afterView, beforeView, after, before, top, bottom };
    Kind kind = Kind::bottom;
    std::size_t index = 0;
    std::shared_ptr<ui::UIView> view;
    std::shared_ptr<ui::UIViewController> controller;

    static ScrollStackInsertLocation atIndex(std::size_t i) { return {Kind::atIndex, i, {}, {}}; }
    static ScrollStackInsertLocation afterView(std::shared_ptr<ui::UIView> v) {
        return {Kind::afterView, 0, std::move(v), {}};
    }
    static ScrollStackInsertLocation beforeView(std::shared_ptr<ui::UIView> v) {
        return {Kind::beforeView, 0, std::move(v), {}};
    }
    static ScrollStackInsertLocation after(std::shared_ptr<ui::UIViewController> c) {
        return {Kind::after, 0, {}, std::move(c)};
    }
    static ScrollStackInsertLocation before(std::shared_ptr<ui::UIViewController> c) {
        return {Kind::before, 0, {}, std::move(c)};
    }
    static ScrollStackInsertLocation top() { return {Kind::top, 0, {}, {}}; }
    static ScrollStackInsertLocation bottom() { return {Kind::bottom, 0, {}, {}}; }
};

// The size a hosted controller asks for: a fixed extent along the stack's axis, the content's
// fitting size along the axis, or none set by the stack (the controller's constraints decide).
struct ScrollStackControllerSize {
    enum class Kind { fixed, fitLayoutForAxis, customSize };
    Kind kind = Kind::customSize;
    ui::CGFloat extent = 0;

    static ScrollStackControllerSize fixed(ui::CGFloat value) { return {Kind::fixed, value}; }
    static ScrollStackControllerSize fitLayoutForAxis() { return {Kind::fitLayoutForAxis, 0}; }
    static ScrollStackControllerSize customSize() { return {Kind::customSize, 0}; }
};

enum class ScrollStackRowVisibility { hidden, partial, entire, offscreen, removed };

inline bool isVisible(ScrollStackRowVisibility visibility) {
    return visibility == ScrollStackRowVisibility::partial || visibility == ScrollStackRowVisibility::entire;
}

enum class ScrollStackScrollPosition { middle, final, initial, automatic };

// Adopted by a hosted view controller that chooses its row's size and refreshes its content
// before the stack re-measures it.
class ScrollStackContainableController {
public:
    virtual ~ScrollStackContainableController() = default;
    virtual std::optional<ScrollStackControllerSize> sizeForAxis(ui::NSLayoutConstraintAxis axis,
                                                                 ScrollStackRow& row, ScrollStack& stack) = 0;
    virtual void reloadContent(ScrollStack& stack, ScrollStackRow& row, bool animated) = 0;
};

// Timing of a choreographed hide or show of a row.
struct ScrollStackAnimationInfo {
    double duration = 0.25;
    double delay = 0;
    double fractionalDelay = 0.25;
    double springDamping = 0.8;
};

// Adopted by a hosted view controller that animates its own content while its row is hidden
// or shown.
class ScrollStackRowAnimatable {
public:
    virtual ~ScrollStackRowAnimatable() = default;
    virtual ScrollStackAnimationInfo animationInfo() const { return {}; }
    virtual void willBeginAnimationTransition(bool /*toHide*/) {}
    virtual void didEndAnimationTransition(bool /*toHide*/) {}
    virtual void animateTransition(bool /*toHide*/) {}
};

// Adopted by a row's content view that shows a pressed state.
class ScrollStackRowHighlightable {
public:
    virtual ~ScrollStackRowHighlightable() = default;
    virtual bool isHighlightable() const { return true; }
    // By default: the hosting row's background becomes its highlight colour (or back).
    virtual void setIsHighlighted(bool highlighted);
};

// Hears the stack's scrolling, rows coming into and going out of view, layout passes and
// content-size changes. Held weakly by the stack.
class ScrollStackControllerDelegate {
public:
    virtual ~ScrollStackControllerDelegate() = default;
    virtual void didScrollStack(ScrollStack& stack, ui::CGPoint offset) = 0;
    virtual void didShowRow(ScrollStack& stack, ScrollStackRow& row, std::size_t index,
                            ScrollStackRowVisibility visibility) = 0;
    virtual void didHideRow(ScrollStack& stack, ScrollStackRow& row, std::size_t index,
                            ScrollStackRowVisibility visibility) = 0;
    virtual void didUpdateStackLayout(ScrollStack& stack) = 0;
    virtual void didChangeStackContentSize(ScrollStack& stack, ui::CGSize previous, ui::CGSize current) = 0;
};

}  // namespace zova
