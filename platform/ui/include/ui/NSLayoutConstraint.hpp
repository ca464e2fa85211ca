#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/CGFloat.hpp"
#include "ui/NSLayoutAttribute.hpp"
#include "ui/UILayoutPriority.hpp"
#include "ui/solver/Constraint.hpp"

namespace ui {

class LayoutItem;

// firstItem.firstAttribute (relation) multiplier × secondItem.secondAttribute + constant, at a
// priority. Active constraints take part in layout; the constant can change while active (a
// cheap re-solve), the priority only between required and not-required while inactive, as
// the platform insists. Items are not owned: a view's constraints end when it is removed
// from its hierarchy or destroyed. Main thread only.
class NSLayoutConstraint : public std::enable_shared_from_this<NSLayoutConstraint> {
public:
    NSLayoutConstraint(LayoutItem* firstItem, NSLayoutAttribute firstAttribute, NSLayoutRelation relation,
                       LayoutItem* secondItem, NSLayoutAttribute secondAttribute, CGFloat multiplier,
                       CGFloat constant);
    ~NSLayoutConstraint();
    // NSLayoutConstraint(item:attribute:relatedBy:toItem:attribute:multiplier:constant:)
    static std::shared_ptr<NSLayoutConstraint> make(LayoutItem* firstItem, NSLayoutAttribute firstAttribute,
                                                    NSLayoutRelation relation, LayoutItem* secondItem,
                                                    NSLayoutAttribute secondAttribute, CGFloat multiplier = 1,
                                                    CGFloat constant = 0);

    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    bool isActive() const { return active_; }
    void setActive(bool active);
    CGFloat constant() const { return constant_; }
    void setConstant(CGFloat constant);
    UILayoutPriority priority() const { return priority_; }
    void setPriority(UILayoutPriority priority);
    CGFloat multiplier() const { return multiplier_; }
    std::string identifier;

    LayoutItem* firstItem() const { return first_; }
    LayoutItem* secondItem() const { return second_; }
    NSLayoutAttribute firstAttribute() const { return firstAttribute_; }
    NSLayoutAttribute secondAttribute() const { return secondAttribute_; }
    NSLayoutRelation relation() const { return relation_; }

    // Internal to the layout engine: the solver's form, and forgetting an item that goes away.
    solver::Constraint makeSolverConstraint() const;
    const std::optional<solver::Constraint>& solverConstraint() const { return solverConstraint_; }
    void setSolverConstraint(std::optional<solver::Constraint> constraint) {
        solverConstraint_ = std::move(constraint);
    }
    void itemWillDisappear(LayoutItem* item);

private:
    LayoutItem* first_;
    LayoutItem* second_;
    NSLayoutAttribute firstAttribute_;
    NSLayoutAttribute secondAttribute_;
    NSLayoutRelation relation_;
    CGFloat multiplier_;
    CGFloat constant_;
    UILayoutPriority priority_ = layoutPriority::required;
    bool active_ = false;
    std::optional<solver::Constraint> solverConstraint_;
};

}  // namespace ui
