/*
 * Holds one linear relation between two item attributes and keeps it registered in step with its
 * active state. Activation enters the constraint in both items' lists and then in the engine;
 * deactivation undoes both. Items and constraints refer to each other by raw pointer, so whichever
 * goes first must unregister: the constraint in its destructor, the item through
 * itemWillDisappear.
 */
#include "ui/NSLayoutConstraint.hpp"

#include <algorithm>

#include "LayoutEngine.hpp"
#include "LayoutEngineState.hpp"
#include "foundation/FatalError.hpp"
#include "ui/LayoutItem.hpp"

namespace ui {

// Without a second item the second attribute is forced to notAnAttribute, whatever the caller
// passed.
NSLayoutConstraint::NSLayoutConstraint(LayoutItem* firstItem, NSLayoutAttribute firstAttribute,
                                       NSLayoutRelation relation, LayoutItem* secondItem,
                                       NSLayoutAttribute secondAttribute, CGFloat multiplier,
                                       CGFloat constant)
    : first_(firstItem),
      second_(secondItem),
      firstAttribute_(firstAttribute),
      secondAttribute_(secondItem ? secondAttribute : NSLayoutAttribute::notAnAttribute),
      relation_(relation),
      multiplier_(multiplier),
      constant_(constant) {
    foundation::precondition(firstItem != nullptr && firstAttribute != NSLayoutAttribute::notAnAttribute,
                             "NSLayoutConstraint: the first item and attribute are required");
}

NSLayoutConstraint::~NSLayoutConstraint() {
    // The item lists hold raw pointers to this object, so an active constraint must leave them
    // before it is gone.
    if (active_) setActive(false);
}

std::shared_ptr<NSLayoutConstraint> NSLayoutConstraint::make(
    LayoutItem* firstItem, NSLayoutAttribute firstAttribute, NSLayoutRelation relation,
    LayoutItem* secondItem, NSLayoutAttribute secondAttribute, CGFloat multiplier, CGFloat constant) {
    return std::make_shared<NSLayoutConstraint>(firstItem, firstAttribute, relation, secondItem,
                                                secondAttribute, multiplier, constant);
}

void NSLayoutConstraint::activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& c : constraints)
        if (c) c->setActive(true);
}

void NSLayoutConstraint::deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    for (const auto& c : constraints)
        if (c) c->setActive(false);
}

void NSLayoutConstraint::setActive(bool active) {
    if (active == active_) return;
    auto keep = weak_from_this().lock();  // the engine may hold the last reference
    if (active && !first_) return;        // its item went away: it can never be active again
    active_ = active;
    for (LayoutItem* item : {first_, second_}) {
        if (!item) continue;
        auto& list = item->engineState().constraints;
        if (active)
            list.push_back(this);
        else
            std::erase(list, this);
        // A constraint between two attributes of one item, such as width against height, is listed
        // once.
        if (first_ == second_) break;
    }
    if (active)
        LayoutEngine::shared().activate(*this);
    else
        LayoutEngine::shared().deactivate(*this);
}

void NSLayoutConstraint::setConstant(CGFloat constant) {
    if (constant == constant_) return;
    constant_ = constant;
    if (active_) LayoutEngine::shared().constantChanged(*this);
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
    // Priorities outside the range are pulled in without an error: 0 becomes 1.
    priority = std::clamp(priority, 1.0f, layoutPriority::required);
    if (priority == priority_) return;
    // True only when the change crosses the required limit; moving between two optional priorities
    // is allowed while active.
    const bool requiredChanges =
        (priority == layoutPriority::required) != (priority_ == layoutPriority::required);
    foundation::precondition(
        !(active_ && requiredChanges),
        "NSLayoutConstraint: a priority cannot change between required and not while active");
    priority_ = priority;
    // A new priority takes the same engine path as a new constant.
    if (active_) LayoutEngine::shared().constantChanged(*this);
}

// Builds first = second * multiplier + constant, or the matching inequality, from the current
// values. For a second width of 200, multiplier 0.5 and constant 10, the right side is 110. first_
// must not be null here.
solver::Constraint NSLayoutConstraint::makeSolverConstraint() const {
    const solver::Expression lhs = first_->expression(firstAttribute_);
    solver::Expression rhs(constant_);
    if (second_) rhs = second_->expression(secondAttribute_) * multiplier_ + constant_;
    solver::RelationalOperator op = solver::RelationalOperator::equal;
    if (relation_ == NSLayoutRelation::lessThanOrEqual) op = solver::RelationalOperator::lessThanOrEqual;
    if (relation_ == NSLayoutRelation::greaterThanOrEqual)
        op = solver::RelationalOperator::greaterThanOrEqual;
    return solver::Constraint(lhs, op, rhs, priority_);
}

void NSLayoutConstraint::itemWillDisappear(LayoutItem* item) {
    // Forget the item before telling the engine, so nothing asks a dying item anything.
    auto keep = weak_from_this().lock();
    const bool wasActive = active_;
    // Both lists are cleaned, so the surviving item keeps no pointer to this constraint either.
    for (LayoutItem* other : {first_, second_})
        if (other) std::erase(other->engineState().constraints, this);
    active_ = false;
    if (first_ == item) first_ = nullptr;
    if (second_ == item) second_ = nullptr;
    // The engine is told last, and only if it had the constraint; setActive cannot be used as it
    // would see active_ already false.
    if (wasActive) LayoutEngine::shared().deactivate(*this);
}

}  // namespace ui
