#pragma once

#include <cstdint>

namespace ui::solver {

// A column of the tableau: an outside variable, or one the algorithm introduces (slack for an
// inequality, error for a weak constraint's violation, dummy to mark a required equality).
struct Symbol {
    enum class Type : std::uint8_t { invalid, external, slack, error, dummy };

    std::uint64_t id = 0;
    Type type = Type::invalid;

    bool isValid() const { return type != Type::invalid; }
    // Restricted symbols are non-negative; only they may leave the basis in a ratio test.
    bool isPivotable() const { return type == Type::slack || type == Type::error; }
    bool isExternal() const { return type == Type::external; }
    bool isDummy() const { return type == Type::dummy; }

    friend bool operator==(Symbol a, Symbol b) { return a.id == b.id; }
    friend bool operator<(Symbol a, Symbol b) { return a.id < b.id; }
};

}  // namespace ui::solver
