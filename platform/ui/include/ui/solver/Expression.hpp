/*
 * Linear sums as plain values: implicit constructors turn numbers, variables and terms into
 * expressions, and the operators combine those into larger ones.
 */
#pragma once

#include <vector>

#include "ui/solver/Variable.hpp"

namespace ui::solver {

struct Term {
    Variable variable;
    double coefficient = 1;
};

// A linear expression: Σ coefficient·variable + constant.
struct Expression {
    std::vector<Term> terms;
    double constant = 0;

    Expression() = default;
    // Implicit on purpose: in `x + 10` both operands convert to Expression, so one operator+
    // serves every mix.
    Expression(double constant) : constant(constant) {}             // NOLINT: reads like arithmetic
    Expression(const Variable& variable) : terms{{variable, 1}} {}  // NOLINT
    Expression(Term term) : terms{std::move(term)} {}               // NOLINT
    // Stores the terms as given: a variable listed twice stays as two terms.
    Expression(std::vector<Term> terms, double constant) : terms(std::move(terms)), constant(constant) {}

    // The value with the variables' current values.
    double value() const;
};

Expression operator+(Expression a, const Expression& b);
Expression operator-(Expression a, const Expression& b);
Expression operator*(Expression e, double k);
inline Expression operator*(double k, Expression e) { return std::move(e) * k; }
inline Expression operator-(Expression e) { return std::move(e) * -1.0; }
inline Expression operator*(const Variable& v, double k) { return Expression(Term{v, k}); }
inline Expression operator*(double k, const Variable& v) { return Expression(Term{v, k}); }

}  // namespace ui::solver
