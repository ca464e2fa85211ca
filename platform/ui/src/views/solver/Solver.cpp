/*
 * Keeps a set of linear constraints solved as they are added, removed and edited, using an
 * incremental simplex method. Each constraint becomes a row over symbols, and each violation of a
 * non-required one adds a weighted cost to the objective. Adding and removing change the rows and
 * then run the primal `optimize`; suggesting a value changes only row constants and then runs
 * `dualOptimize`. Both work through `pivot`, which rewrites the remaining rows and the objective
 * together. Variables receive their results only when `updateVariables` is called.
 */
#include "ui/solver/Solver.hpp"

#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Row.hpp"
#include "Symbol.hpp"

namespace ui::solver {
namespace {

// The markers that let a constraint be found again in the tableau: the slack, error or dummy
// symbol its row was made with, and the second error symbol of a weak equality.
struct Tag {
    Symbol marker;
    Symbol other;
};

struct EditInfo {
    Tag tag;
    Constraint constraint;
    // The last suggested value. It starts at 0 to match the `variable = 0` constraint made by
    // `addEditVariable`, and `suggestValue` measures its change from here.
    double constant = 0;
};

SolverError error(SolverErrorKind kind, const char* message) { return {kind, message}; }

}  // namespace

struct Solver::Tableau {
    // What an unsatisfiable addition must be able to undo.
    struct State {
        // Keyed by basic symbol, each row giving that symbol in terms of non-basic ones. Non-basic
        // symbols count as zero, so a row's constant is the current value of its key.
        std::map<Symbol, Row> rows;
        Row objective;
        // Basic symbols whose constant was seen below zero. Entries may repeat or be out of date,
        // so `dualOptimize` checks each one again.
        std::vector<Symbol> infeasible;
    };

    State state;
    std::unordered_map<Constraint, Tag> constraints;
    std::unordered_map<Variable, Symbol> vars;
    // Counts terms, not constraints: a variable named twice in one expression counts twice, and
    // `release` takes both off again.
    std::unordered_map<Variable, int> varUses;
    std::unordered_map<Variable, EditInfo> edits;
    // Set only while `addWithArtificialVariable` runs its optimisation, so that `substitute` keeps
    // this second objective in step.
    std::unique_ptr<Row> artificial;
    // Starts at 1 because a default, invalid symbol has id 0 and symbols compare by id alone.
    std::uint64_t nextId = 1;

    Symbol makeSymbol(Symbol::Type type) { return Symbol{nextId++, type}; }

    Symbol symbolFor(const Variable& variable) {
        auto it = vars.find(variable);
        if (it != vars.end()) return it->second;
        Symbol symbol = makeSymbol(Symbol::Type::external);
        vars.emplace(variable, symbol);
        return symbol;
    }

    Row makeRow(const Constraint& constraint, Tag& tag) {
        const Expression& expression = constraint.expression();
        Row row(expression.constant);
        for (const Term& term : expression.terms) {
            if (nearZero(term.coefficient)) continue;
            Symbol symbol = symbolFor(term.variable);
            // A basic symbol is replaced by its row, so the new row mentions only non-basic
            // symbols, as the other rows do.
            if (auto basic = state.rows.find(symbol); basic != state.rows.end())
                row.insert(basic->second, term.coefficient);
            else
                row.insert(symbol, term.coefficient);
        }
        const double weight = strength::weight(constraint.priority());
        switch (constraint.op()) {
            case RelationalOperator::lessThanOrEqual:
            case RelationalOperator::greaterThanOrEqual: {
                // expression ≤ 0  ⇔  expression + slack = 0 with slack ≥ 0.
                const double sign = constraint.op() == RelationalOperator::lessThanOrEqual ? 1.0 : -1.0;
                Symbol slack = makeSymbol(Symbol::Type::slack);
                tag.marker = slack;
                row.insert(slack, sign);
                if (!constraint.isRequired()) {
                    Symbol errorSymbol = makeSymbol(Symbol::Type::error);
                    tag.other = errorSymbol;
                    // The error takes up what the slack cannot. For x - 10 ≤ 0 with x at 12, slack
                    // is 0 and error is 2, which adds 2 × weight to the objective.
                    row.insert(errorSymbol, -sign);
                    state.objective.insert(errorSymbol, weight);
                }
                break;
            }
            case RelationalOperator::equal:
                if (!constraint.isRequired()) {
                    Symbol plus = makeSymbol(Symbol::Type::error);
                    Symbol minus = makeSymbol(Symbol::Type::error);
                    tag.marker = plus;
                    tag.other = minus;
                    // Two non-negative errors measure the miss in either direction. For x - 100 =
                    // 0 with x at 103, plus is 3 and minus is 0; at 98, plus is 0 and minus is 2.
                    row.insert(plus, -1.0);
                    row.insert(minus, 1.0);
                    state.objective.insert(plus, weight);
                    state.objective.insert(minus, weight);
                } else {
                    // Ratio tests skip dummies when choosing what enters the basis, so this one
                    // stays at zero there and only marks the row for later removal.
                    Symbol dummy = makeSymbol(Symbol::Type::dummy);
                    tag.marker = dummy;
                    row.insert(dummy);
                }
                break;
        }
        // The row equals zero, so flipping its signs keeps its meaning: -5 + x becomes 5 - x.
        // `chooseSubject` and the artificial variable both rely on a constant that is not
        // negative.
        if (row.constant() < 0) row.reverseSign();
        return row;
    }

    // An external symbol may take any value, so it is preferred. A slack or error needs a negative
    // coefficient: 5 - s = 0 gives s = 5, while 5 + s = 0 would start it at -5. An invalid result
    // sends the caller on to other means.
    static Symbol chooseSubject(const Row& row, const Tag& tag) {
        for (const auto& [symbol, c] : row.cells())
            if (symbol.isExternal()) return symbol;
        if (tag.marker.isPivotable() && row.coefficientFor(tag.marker) < 0) return tag.marker;
        if (tag.other.isPivotable() && row.coefficientFor(tag.other) < 0) return tag.other;
        return {};
    }

    // Removes a symbol that is becoming basic from the rows, the objective and any artificial
    // objective. Restricted rows pushed below zero are queued; external ones may be negative.
    void substitute(Symbol symbol, const Row& row) {
        for (auto& [basic, r] : state.rows) {
            r.substitute(symbol, row);
            if (!basic.isExternal() && r.constant() < 0) state.infeasible.push_back(basic);
        }
        state.objective.substitute(symbol, row);
        if (artificial) artificial->substitute(symbol, row);
    }

    // Non-basic symbols sit at zero and can only grow, so a negative coefficient is the only way
    // to lower the objective. When none is left, the optimum is reached.
    static Symbol enteringSymbol(const Row& objective) {
        for (const auto& [symbol, c] : objective.cells())
            if (!symbol.isDummy() && c < 0) return symbol;
        return {};
    }

    // The row whose basic symbol leaves when `entering` enters: the tightest ratio among rows
    // of restricted symbols that `entering` would drive negative.
    Symbol leavingSymbol(Symbol entering) const {
        double best = std::numeric_limits<double>::max();
        Symbol found;
        for (const auto& [basic, row] : state.rows) {
            if (basic.isExternal()) continue;
            const double c = row.coefficientFor(entering);
            if (c >= 0) continue;
            // With rows 10 - 2e and 3 - e the ratios are 5 and 3, so the second leaves; letting e
            // grow to 5 would take it to -2.
            const double ratio = -row.constant() / c;
            if (ratio < best) {
                best = ratio;
                found = basic;
            }
        }
        return found;
    }

    // The row is taken out before `substitute` and put back under its new key afterwards, so it is
    // never substituted into itself.
    void pivot(Symbol leaving, Symbol entering) {
        Row row = std::move(state.rows.at(leaving));
        state.rows.erase(leaving);
        row.solveFor(leaving, entering);
        substitute(entering, row);
        state.rows.emplace(entering, std::move(row));
    }

    // `objective` must be `state.objective` or `*artificial`, since those are the ones
    // `substitute` updates. With another row the entering coefficient would not change and the
    // loop would not end.
    std::expected<void, SolverError> optimize(Row& objective) {
        for (;;) {
            Symbol entering = enteringSymbol(objective);
            if (!entering.isValid()) return {};
            Symbol leaving = leavingSymbol(entering);
            if (!leaving.isValid()) {
                // The objective is a sum of weighted errors, never below zero, so nothing can
                // lower it without bound: a symbol that seems to is rounding left over. Its cell
                // goes, and the optimisation goes on.
                objective.remove(entering);
                continue;
            }
            pivot(leaving, entering);
        }
    }

    // Repairs negative rows while keeping the objective optimal, so it expects an objective
    // without negative coefficients, apart from dummies.
    std::expected<void, SolverError> dualOptimize() {
        while (!state.infeasible.empty()) {
            Symbol leaving = state.infeasible.back();
            state.infeasible.pop_back();
            auto it = state.rows.find(leaving);
            if (it == state.rows.end() || nearZero(it->second.constant()) || it->second.constant() >= 0)
                continue;
            Symbol entering;
            double best = std::numeric_limits<double>::max();
            for (const auto& [symbol, c] : it->second.cells()) {
                if (c <= 0 || symbol.isDummy()) continue;
                // The smallest ratio keeps the objective's coefficients from turning negative.
                // With costs 10a + 4b and a row holding 2a + b, the ratios are 5 and 4, so b
                // enters and a's cost becomes 10 - 8 = 2.
                const double ratio = state.objective.coefficientFor(symbol) / c;
                if (ratio < best) {
                    best = ratio;
                    entering = symbol;
                }
            }
            if (!entering.isValid())
                return std::unexpected(error(SolverErrorKind::internalError, "dual optimise failed"));
            pivot(leaving, entering);
        }
        return {};
    }

    static Symbol anyPivotableSymbol(const Row& row) {
        for (const auto& [symbol, c] : row.cells())
            if (symbol.isPivotable()) return symbol;
        return {};
    }

    // Phase one for a row with no obvious subject: an artificial variable stands for the row
    // and is driven to zero. Succeeds only when it reaches zero.
    bool addWithArtificialVariable(const Row& row) {
        Symbol art = makeSymbol(Symbol::Type::slack);
        state.rows.emplace(art, row);
        artificial = std::make_unique<Row>(row);
        const bool optimised = optimize(*artificial).has_value();
        const bool success = optimised && nearZero(artificial->constant());
        artificial.reset();
        // The artificial symbol can still be basic at zero. It is then swapped for a slack or
        // error, because it must not stay in the tableau.
        if (auto it = state.rows.find(art); it != state.rows.end()) {
            Row artRow = std::move(it->second);
            state.rows.erase(it);
            if (artRow.cells().empty()) return success;
            Symbol entering = anyPivotableSymbol(artRow);
            if (!entering.isValid()) return false;
            artRow.solveFor(art, entering);
            substitute(entering, artRow);
            state.rows.emplace(entering, std::move(artRow));
        }
        // Non-basic now, the artificial symbol is worth zero, so dropping its cells changes no
        // row's constant.
        for (auto& [basic, r] : state.rows) r.remove(art);
        state.objective.remove(art);
        return success;
    }

    void retain(const Constraint& constraint) {
        for (const Term& term : constraint.expression().terms) ++varUses[term.variable];
    }

    // Forgets variables no constraint mentions any more, so a long-lived solver (one per
    // window's views) does not grow with every view that ever came and went.
    void release(const Constraint& constraint) {
        for (const Term& term : constraint.expression().terms) {
            auto uses = varUses.find(term.variable);
            if (uses == varUses.end() || --uses->second > 0) continue;
            varUses.erase(uses);
            auto it = vars.find(term.variable);
            // A variable whose coefficients were all near zero was counted by `retain` but never
            // given a symbol.
            if (it == vars.end()) continue;
            Symbol symbol = it->second;
            state.rows.erase(symbol);
            for (auto& [basic, r] : state.rows) r.remove(symbol);
            state.objective.remove(symbol);
            vars.erase(it);
        }
    }

    // Cancels the cost that `makeRow` added. A basic marker no longer appears in the objective
    // itself, so its row is subtracted in its place.
    void removeMarkerEffects(Symbol marker, double weight) {
        if (auto it = state.rows.find(marker); it != state.rows.end())
            state.objective.insert(it->second, -weight);
        else
            state.objective.insert(marker, -weight);
    }

    // The row to pivot a non-basic marker into the basis with, so its row can be dropped.
    Symbol markerLeavingSymbol(Symbol marker) const {
        const double max = std::numeric_limits<double>::max();
        double firstRatio = max, secondRatio = max;
        Symbol first, second, third;
        for (const auto& [basic, row] : state.rows) {
            const double c = row.coefficientFor(marker);
            if (c == 0) continue;
            if (basic.isExternal()) {
                third = basic;
            } else if (c < 0) {
                const double ratio = -row.constant() / c;
                if (ratio < firstRatio) {
                    firstRatio = ratio;
                    first = basic;
                }
            } else {
                const double ratio = row.constant() / c;
                if (ratio < secondRatio) {
                    secondRatio = ratio;
                    second = basic;
                }
            }
        }
        // Restricted rows come first, those with a negative coefficient ahead of the rest.
        // External rows are the last choice, because a variable that loses its row reads as 0 in
        // `updateVariables`.
        if (first.isValid()) return first;
        if (second.isValid()) return second;
        return third;
    }
};

Solver::Solver() : tableau_(std::make_unique<Tableau>()) {}
// Defaulted here because `unique_ptr` needs the complete `Tableau` to delete it.
Solver::~Solver() = default;
Solver::Solver(Solver&&) noexcept = default;
Solver& Solver::operator=(Solver&&) noexcept = default;

std::expected<void, SolverError> Solver::addConstraint(const Constraint& constraint) {
    Tableau& t = *tableau_;
    if (t.constraints.contains(constraint))
        return std::unexpected(
            error(SolverErrorKind::duplicateConstraint, "the constraint is already in the solver"));

    Tag tag;
    Row row = t.makeRow(constraint, tag);
    Symbol subject = Tableau::chooseSubject(row, tag);
    if (!subject.isValid() && row.allDummies()) {
        // Only a required row can be all dummies, and making it changed nothing yet.
        if (!nearZero(row.constant())) {
            return std::unexpected(
                error(SolverErrorKind::unsatisfiableConstraint, "the constraint contradicts required ones"));
        }
        // The row repeats what required constraints already say. Its marker still gets a row, so
        // the constraint can be removed later.
        subject = tag.marker;
    }
    if (!subject.isValid()) {
        // A weak row always succeeds here (its error symbols absorb it); a required one may
        // not, and then the tableau goes back to what it was.
        std::optional<Tableau::State> before;
        // Copying the whole state is costly, so only required rows pay for it. `makeRow` has not
        // touched the state for such a row, so the copy is still the earlier tableau.
        if (constraint.isRequired()) before = t.state;
        if (!t.addWithArtificialVariable(row)) {
            if (before) t.state = std::move(*before);
            return std::unexpected(
                error(SolverErrorKind::unsatisfiableConstraint, "the constraint contradicts required ones"));
        }
    } else {
        row.solveFor(subject);
        t.substitute(subject, row);
        t.state.rows.emplace(subject, std::move(row));
    }
    t.constraints.emplace(constraint, tag);
    t.retain(constraint);
    return t.optimize(t.state.objective);
}

std::expected<void, SolverError> Solver::removeConstraint(const Constraint& constraint) {
    Tableau& t = *tableau_;
    auto found = t.constraints.find(constraint);
    if (found == t.constraints.end())
        return std::unexpected(
            error(SolverErrorKind::unknownConstraint, "the constraint is not in the solver"));
    const Tag tag = found->second;
    t.constraints.erase(found);

    const double weight = strength::weight(constraint.priority());
    // Must come before the marker's row is erased, since `removeMarkerEffects` reads that row.
    if (tag.marker.type == Symbol::Type::error) t.removeMarkerEffects(tag.marker, weight);
    if (tag.other.type == Symbol::Type::error) t.removeMarkerEffects(tag.other, weight);

    if (t.state.rows.erase(tag.marker) == 0) {
        Symbol leaving = t.markerLeavingSymbol(tag.marker);
        if (!leaving.isValid())
            return std::unexpected(
                error(SolverErrorKind::internalError, "no row to remove the constraint from"));
        // Works like `pivot`, except that the solved row is not put back: dropping it is what
        // removes the constraint.
        Row row = std::move(t.state.rows.at(leaving));
        t.state.rows.erase(leaving);
        row.solveFor(leaving, tag.marker);
        t.substitute(tag.marker, row);
    }
    t.release(constraint);
    return t.optimize(t.state.objective);
}

bool Solver::hasConstraint(const Constraint& constraint) const {
    return tableau_->constraints.contains(constraint);
}

std::expected<void, SolverError> Solver::addEditVariable(const Variable& variable, double priority) {
    Tableau& t = *tableau_;
    if (t.edits.contains(variable))
        return std::unexpected(
            error(SolverErrorKind::duplicateEditVariable, "the variable is already edited"));
    // `clamp` turns NaN and anything above the top into `required`, so those are refused as well.
    if (strength::clamp(priority) >= strength::required)
        return std::unexpected(
            error(SolverErrorKind::requiredEditVariable, "an edit variable cannot be required"));
    Constraint constraint(Expression(variable), RelationalOperator::equal, Expression(), priority);
    if (auto added = addConstraint(constraint); !added) return added;
    t.edits.emplace(variable, EditInfo{t.constraints.at(constraint), constraint, 0});
    return {};
}

std::expected<void, SolverError> Solver::removeEditVariable(const Variable& variable) {
    Tableau& t = *tableau_;
    auto it = t.edits.find(variable);
    if (it == t.edits.end())
        return std::unexpected(error(SolverErrorKind::unknownEditVariable, "the variable is not edited"));
    // Copied first, because erasing the entry destroys the original.
    Constraint constraint = it->second.constraint;
    t.edits.erase(it);
    return removeConstraint(constraint);
}

bool Solver::hasEditVariable(const Variable& variable) const { return tableau_->edits.contains(variable); }

std::expected<void, SolverError> Solver::suggestValue(const Variable& variable, double value) {
    Tableau& t = *tableau_;
    auto it = t.edits.find(variable);
    if (it == t.edits.end())
        return std::unexpected(error(SolverErrorKind::unknownEditVariable, "the variable is not edited"));
    EditInfo& info = it->second;
    const double delta = value - info.constant;
    info.constant = value;

    auto& rows = t.state.rows;
    if (auto row = rows.find(info.tag.marker); row != rows.end()) {
        // The marker measures how far the variable is above the target, so raising the target by
        // 30 lowers it by 30. The other error measures the shortfall and moves the opposite way.
        if (row->second.add(-delta) < 0) t.state.infeasible.push_back(info.tag.marker);
    } else if (auto other = rows.find(info.tag.other); other != rows.end()) {
        if (other->second.add(delta) < 0) t.state.infeasible.push_back(info.tag.other);
    } else {
        // Neither error is basic, so the change reaches each row through the marker's coefficient:
        // x = 100 + plus - minus becomes 130 for a delta of 30.
        for (auto& [basic, r] : rows) {
            const double c = r.coefficientFor(info.tag.marker);
            if (c != 0 && r.add(delta * c) < 0 && !basic.isExternal()) t.state.infeasible.push_back(basic);
        }
    }
    return t.dualOptimize();
}

void Solver::updateVariables() {
    for (auto& [variable, symbol] : tableau_->vars) {
        auto row = tableau_->state.rows.find(symbol);
        // Map keys are const, so the value is set through a copy.
        Variable v = variable;
        v.setValue(row == tableau_->state.rows.end() ? 0.0 : row->second.constant());
    }
}

// Drops constraints, edits and symbols alike; variables keep their last values until the next
// `updateVariables` that covers them.
void Solver::reset() { tableau_ = std::make_unique<Tableau>(); }

}  // namespace ui::solver
