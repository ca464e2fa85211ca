/*
 * Brings each constraint to the form `expression op 0` by moving the right side to the left, with
 * its terms merged and its priority clamped. The data is shared and const, so a new priority means
 * a new constraint.
 */
#include "ui/solver/Constraint.hpp"

#include <map>

namespace ui::solver {
namespace {

// Merges repeated variables and drops zero terms, so the tableau sees each unknown once.
Expression reduced(const Expression& expression) {
    std::map<Variable, double> sums;
    // Keeps variables in order of first appearance; 2x + y - 2x + 3 comes out as y + 3.
    std::vector<Variable> order;
    for (const Term& term : expression.terms) {
        auto [it, inserted] = sums.try_emplace(term.variable, 0.0);
        if (inserted) order.push_back(term.variable);
        it->second += term.coefficient;
    }
    Expression result;
    result.constant = expression.constant;
    for (const Variable& variable : order)
        if (double c = sums[variable]; c != 0) result.terms.push_back({variable, c});
    return result;
}

}  // namespace

Constraint::Constraint(const Expression& lhs, RelationalOperator op, const Expression& rhs, double priority)
    : data_(std::make_shared<const Data>(Data{reduced(lhs - rhs), op, strength::clamp(priority)})) {}

Constraint operator|(const Constraint& constraint, double priority) {
    return {constraint.expression(), constraint.op(), Expression(), priority};
}

}  // namespace ui::solver
