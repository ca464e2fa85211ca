#pragma once

#include <expected>
#include <memory>

#include "ui/solver/Constraint.hpp"
#include "ui/solver/SolverError.hpp"
#include "ui/solver/Variable.hpp"

namespace ui::solver {

// An incremental Cassowary solver: a simplex tableau kept optimal as constraints come and go.
// Required constraints always hold (one that cannot is refused with an error and leaves the
// system as it was); weaker ones are met as far as their priorities allow, minimising the
// weighted sum of their errors. Edit variables take suggested values (intrinsic sizes, drags)
// and are re-solved with the dual simplex, which is cheap when only constants move.
class Solver {
public:
    Solver();
    ~Solver();
    Solver(Solver&&) noexcept;
    Solver& operator=(Solver&&) noexcept;

    std::expected<void, SolverError> addConstraint(const Constraint& constraint);
    std::expected<void, SolverError> removeConstraint(const Constraint& constraint);
    bool hasConstraint(const Constraint& constraint) const;

    // A variable whose value is suggested rather than fixed; `priority` must be below required.
    std::expected<void, SolverError> addEditVariable(const Variable& variable, double priority);
    std::expected<void, SolverError> removeEditVariable(const Variable& variable);
    bool hasEditVariable(const Variable& variable) const;
    std::expected<void, SolverError> suggestValue(const Variable& variable, double value);

    // Writes the solution into every variable the solver knows.
    void updateVariables();
    // Forgets every constraint and edit variable.
    void reset();

private:
    struct Tableau;
    std::unique_ptr<Tableau> tableau_;
};

}  // namespace ui::solver
