/*
 * Evaluates and combines linear expressions. Addition joins the term lists without merging, so x -
 * x keeps two terms, 1 and -1, until a constraint reduces them.
 */
#include "ui/solver/Expression.hpp"

namespace ui::solver {

double Expression::value() const {
    double sum = constant;
    for (const Term& term : terms) sum += term.coefficient * term.variable.value();
    return sum;
}

Expression operator+(Expression a, const Expression& b) {
    a.terms.insert(a.terms.end(), b.terms.begin(), b.terms.end());
    a.constant += b.constant;
    return a;
}

Expression operator-(Expression a, const Expression& b) { return std::move(a) + b * -1.0; }

Expression operator*(Expression e, double k) {
    for (Term& term : e.terms) term.coefficient *= k;
    e.constant *= k;
    return e;
}

}  // namespace ui::solver
