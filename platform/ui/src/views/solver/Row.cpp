/*
 * Does the tableau's row arithmetic: adding, solving for a symbol and substituting one row into
 * another.
 */
#include "Row.hpp"

#include <cmath>

namespace ui::solver {

bool nearZero(double value) { return std::fabs(value) < 1.0e-8; }

double Row::coefficientFor(Symbol symbol) const {
    auto it = cells_.find(symbol);
    return it == cells_.end() ? 0.0 : it->second;
}

void Row::insert(Symbol symbol, double coefficient) {
    double& cell = cells_[symbol];
    cell += coefficient;
    // Rounding residue counts as zero: 0.1 + 0.2 - 0.3 leaves about 5.6e-17, and the cell goes.
    if (nearZero(cell)) cells_.erase(symbol);
}

void Row::insert(const Row& row, double coefficient) {
    constant_ += row.constant_ * coefficient;
    for (const auto& [symbol, c] : row.cells_) insert(symbol, c * coefficient);
}

void Row::reverseSign() {
    constant_ = -constant_;
    for (auto& [symbol, c] : cells_) c = -c;
}

void Row::solveFor(Symbol symbol) {
    // For 0 = 6 + 2x - 4y solved for x, k is -0.5 and the row becomes x = -3 + 2y. `at` throws if
    // the symbol is absent.
    const double k = -1.0 / cells_.at(symbol);
    cells_.erase(symbol);
    constant_ *= k;
    for (auto& [s, c] : cells_) c *= k;
}

void Row::solveFor(Symbol lhs, Symbol rhs) {
    // Turns `lhs = row` into `0 = row - lhs`, the form the other overload expects.
    insert(lhs, -1.0);
    solveFor(rhs);
}

void Row::substitute(Symbol symbol, const Row& row) {
    auto it = cells_.find(symbol);
    if (it == cells_.end()) return;
    const double coefficient = it->second;
    cells_.erase(it);
    insert(row, coefficient);
}

bool Row::allDummies() const {
    // An empty row also gives true.
    for (const auto& [symbol, c] : cells_)
        if (!symbol.isDummy()) return false;
    return true;
}

}  // namespace ui::solver
