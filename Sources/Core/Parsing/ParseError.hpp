#pragma once

#include <string>

namespace zova {

// Why a modifier text could not be parsed. `text` is the operator of `undefinedOperator` and
// the expected character of `expectCharacter`; empty otherwise.
struct ParseError {
    enum class Kind {
        undefinedOperator,
        expectCharacter,
        unexpectToken,
        expectExpression,
        expectArgumentList,
        expectFunctionName,
        // Parentheses and argument lists nested deeper than the parser follows.
        nestingTooDeep,
    };

    Kind kind = Kind::unexpectToken;
    std::string text;

    static ParseError undefinedOperator(std::string op) { return {Kind::undefinedOperator, std::move(op)}; }
    static ParseError expectCharacter(std::string character) {
        return {Kind::expectCharacter, std::move(character)};
    }
    static ParseError unexpectToken() { return {Kind::unexpectToken, {}}; }
    static ParseError expectExpression() { return {Kind::expectExpression, {}}; }
    static ParseError expectArgumentList() { return {Kind::expectArgumentList, {}}; }
    static ParseError nestingTooDeep() { return {Kind::nestingTooDeep, {}}; }

    // "undefinedOperator(\"%\")", "expectExpression", … for logs and test output.
    std::string description() const;

    friend bool operator==(const ParseError&, const ParseError&) = default;
};

}  // namespace zova
