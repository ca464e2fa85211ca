#pragma once

#include <string>

namespace ui::solver {

enum class SolverErrorKind {
    duplicateConstraint,
    unknownConstraint,
    // A required constraint that contradicts the required ones already in the system.
    unsatisfiableConstraint,
    duplicateEditVariable,
    unknownEditVariable,
    // Edit variables are suggestions: a required edit is refused.
    requiredEditVariable,
    // The tableau reached a state the algorithm rules out (an unbounded objective).
    internalError,
};

struct SolverError {
    SolverErrorKind kind;
    std::string message;
    friend bool operator==(const SolverError&, const SolverError&) = default;
};

}  // namespace ui::solver
