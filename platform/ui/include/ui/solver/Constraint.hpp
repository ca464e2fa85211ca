#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "ui/solver/Expression.hpp"
#include "ui/solver/Strength.hpp"

namespace ui::solver {

enum class RelationalOperator { lessThanOrEqual, equal, greaterThanOrEqual };

// `lhs op rhs` at a priority, kept as `(lhs - rhs) op 0`. A handle with identity: the solver
// knows a constraint by the handle it was added with, so copies name the same constraint.
class Constraint {
public:
    Constraint(const Expression& lhs, RelationalOperator op, const Expression& rhs,
               double priority = strength::required);

    const Expression& expression() const { return data_->expression; }
    RelationalOperator op() const { return data_->op; }
    double priority() const { return data_->priority; }
    bool isRequired() const { return data_->priority >= strength::required; }

    friend bool operator==(const Constraint& a, const Constraint& b) { return a.data_ == b.data_; }
    std::size_t identity() const { return std::hash<const void*>{}(data_.get()); }

private:
    struct Data {
        Expression expression;
        RelationalOperator op;
        double priority;
    };
    std::shared_ptr<const Data> data_;
};

inline Constraint operator==(const Expression& lhs, const Expression& rhs) {
    return {lhs, RelationalOperator::equal, rhs};
}
inline Constraint operator<=(const Expression& lhs, const Expression& rhs) {
    return {lhs, RelationalOperator::lessThanOrEqual, rhs};
}
inline Constraint operator>=(const Expression& lhs, const Expression& rhs) {
    return {lhs, RelationalOperator::greaterThanOrEqual, rhs};
}
// The same relation at another priority (a new constraint).
Constraint operator|(const Constraint& constraint, double priority);

}  // namespace ui::solver

template <>
struct std::hash<ui::solver::Constraint> {
    std::size_t operator()(const ui::solver::Constraint& c) const noexcept { return c.identity(); }
};
