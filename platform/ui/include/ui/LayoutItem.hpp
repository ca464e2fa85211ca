#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/CGRect.hpp"
#include "ui/NSLayoutAnchor.hpp"
#include "ui/NSLayoutAttribute.hpp"
#include "ui/solver/Expression.hpp"
#include "ui/solver/Variable.hpp"

namespace ui {

class NSLayoutConstraint;
class UIView;

// Something Auto Layout places: a view or a layout guide. It owns four unknowns of the
// layout engine — its left and top edges (in the engine's space) and its width and height —
// and hands out the anchors that constraints are made from.
class LayoutItem {
public:
    virtual ~LayoutItem();

    NSLayoutXAxisAnchor leadingAnchor() { return {this, NSLayoutAttribute::leading}; }
    NSLayoutXAxisAnchor trailingAnchor() { return {this, NSLayoutAttribute::trailing}; }
    NSLayoutXAxisAnchor leftAnchor() { return {this, NSLayoutAttribute::left}; }
    NSLayoutXAxisAnchor rightAnchor() { return {this, NSLayoutAttribute::right}; }
    NSLayoutXAxisAnchor centerXAnchor() { return {this, NSLayoutAttribute::centerX}; }
    NSLayoutYAxisAnchor topAnchor() { return {this, NSLayoutAttribute::top}; }
    NSLayoutYAxisAnchor bottomAnchor() { return {this, NSLayoutAttribute::bottom}; }
    NSLayoutYAxisAnchor centerYAnchor() { return {this, NSLayoutAttribute::centerY}; }
    NSLayoutYAxisAnchor firstBaselineAnchor() { return {this, NSLayoutAttribute::firstBaseline}; }
    NSLayoutYAxisAnchor lastBaselineAnchor() { return {this, NSLayoutAttribute::lastBaseline}; }
    NSLayoutDimension widthAnchor() { return {this, NSLayoutAttribute::width}; }
    NSLayoutDimension heightAnchor() { return {this, NSLayoutAttribute::height}; }

    // The attribute as an expression of the item's unknowns.
    solver::Expression expression(NSLayoutAttribute attribute) const;
    // The view whose coordinate space the item's frame is given in (a view's superview, a
    // guide's owning view).
    virtual UIView* layoutContainer() const = 0;
    // The view the item belongs to (a view itself, a guide's owning view).
    virtual UIView* owningLayoutView() const = 0;
    // The solved frame in the container's coordinates.
    CGRect engineFrame() const;

    // Internal to the layout engine.
    struct EngineState;
    EngineState& engineState() { return *engine_; }

protected:
    LayoutItem();
    // Baseline offsets, for views with text; a plain item's baselines are its bottom edge.
    virtual std::optional<CGFloat> firstBaselineOffsetFromTop() const { return std::nullopt; }
    virtual CGFloat lastBaselineOffsetFromBottom() const { return 0; }
    bool isRightToLeft() const;
    // Ends every constraint that mentions the item; the most derived destructor calls it,
    // while the item can still answer for itself.
    void endConstraints();

private:
    std::unique_ptr<EngineState> engine_;
};

}  // namespace ui
