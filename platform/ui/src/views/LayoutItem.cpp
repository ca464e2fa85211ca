/*
 * Expresses an item's geometry as linear expressions over four solver variables (minX, minY, width
 * and height) and reads the solved frame back from them. Edges, centres and baselines are derived
 * from those four, so constraints on different attributes of one item meet in the same unknowns.
 * The engine state also lists the constraints that touch the item, and teardown walks that list to
 * detach them.
 */
#include "ui/LayoutItem.hpp"

#include "LayoutEngine.hpp"
#include "LayoutEngineState.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIView.hpp"

namespace ui {

LayoutItem::LayoutItem() : engine_(std::make_unique<EngineState>()) {}

LayoutItem::~LayoutItem() {
    // Normally done by the derived destructor already; what is left only loses its pointers.
    auto constraints = engine_->constraints;
    // itemWillDisappear erases the constraint from the item's own list, so the loop must run over
    // a copy.
    for (NSLayoutConstraint* constraint : constraints) constraint->itemWillDisappear(this);
}

void LayoutItem::endConstraints() {
    // Constraints end with their items, as the platform removes them with the view.
    auto constraints = engine_->constraints;
    for (NSLayoutConstraint* constraint : constraints) constraint->itemWillDisappear(this);
    // Forgetting comes last, once no constraint points at this item's variables through it.
    LayoutEngine::shared().forget(*this);
}

bool LayoutItem::isRightToLeft() const {
    const UIView* view = owningLayoutView();
    return view &&
           view->effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
}

solver::Expression LayoutItem::expression(NSLayoutAttribute attribute) const {
    const EngineState& s = *engine_;
    using A = NSLayoutAttribute;
    switch (attribute) {
        case A::left:
            return s.minX;
        case A::right:
            return s.minX + s.width;
        case A::leading:
            // Leading is the right edge in right-to-left: with minX 10 and width 100 it is 110,
            // and trailing is 10.
            return isRightToLeft() ? s.minX + s.width : solver::Expression(s.minX);
        case A::trailing:
            return isRightToLeft() ? solver::Expression(s.minX) : s.minX + s.width;
        case A::centerX:
            return s.minX + s.width * 0.5;
        case A::width:
            return s.width;
        case A::top:
            return s.minY;
        case A::bottom:
            return s.minY + s.height;
        case A::centerY:
            return s.minY + s.height * 0.5;
        case A::height:
            return s.height;
        case A::firstBaseline: {
            // An item without a first baseline uses its bottom edge instead.
            if (auto offset = firstBaselineOffsetFromTop()) return s.minY + *offset;
            return s.minY + s.height;
        }
        case A::lastBaseline:
            return s.minY + s.height - lastBaselineOffsetFromBottom();
        case A::notAnAttribute:
            return solver::Expression(0.0);
    }
    return solver::Expression(0.0);
}

CGRect LayoutItem::engineFrame() const {
    const EngineState& s = *engine_;
    CGFloat x = s.minX.value(), y = s.minY.value();
    // Relative to the container's origin: a view's superview, a guide's own view.
    if (UIView* container = layoutContainer()) {
        const EngineState& c = container->engineState();
        // Solver positions share one coordinate space: an item at 120 in a container at 100 gets x
        // = 20.
        x -= c.minX.value();
        y -= c.minY.value();
    }
    return {x, y, s.width.value(), s.height.value()};
}

}  // namespace ui
