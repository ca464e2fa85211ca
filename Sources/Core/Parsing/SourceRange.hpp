#pragma once

namespace zova {

// A half-open range of positions, as the lexer and the expression nodes carry it.
struct SourceRange {
    int lowerBound = 0;
    int upperBound = 0;

    friend bool operator==(const SourceRange&, const SourceRange&) = default;
};

}  // namespace zova
