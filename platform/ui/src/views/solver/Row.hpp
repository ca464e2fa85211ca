#pragma once

#include <map>

#include "Symbol.hpp"

namespace ui::solver {

// One row of the tableau: basic symbol = constant + Σ coefficient·symbol, stored without its
// basic symbol. Ordered by symbol id, so the solver's choices are deterministic.
class Row {
public:
    Row() = default;
    explicit Row(double constant) : constant_(constant) {}

    double constant() const { return constant_; }
    const std::map<Symbol, double>& cells() const { return cells_; }
    double coefficientFor(Symbol symbol) const;

    // Adds to the constant; returns the new constant.
    double add(double value) { return constant_ += value; }
    // Adds `coefficient·symbol`, dropping the cell if it cancels out.
    void insert(Symbol symbol, double coefficient = 1);
    // Adds `coefficient·row`.
    void insert(const Row& row, double coefficient = 1);
    void remove(Symbol symbol) { cells_.erase(symbol); }
    void reverseSign();
    // Rewrites `0 = row` as `symbol = …` (the symbol must be in the row).
    void solveFor(Symbol symbol);
    // Rewrites `lhs = row` as `rhs = …`.
    void solveFor(Symbol lhs, Symbol rhs);
    // Replaces `symbol` with what `row` says it equals.
    void substitute(Symbol symbol, const Row& row);
    // True when every cell is a dummy (a required equality with nothing left to move).
    bool allDummies() const;

private:
    std::map<Symbol, double> cells_;
    double constant_ = 0;
};

bool nearZero(double value);

}  // namespace ui::solver
