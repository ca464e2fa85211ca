#pragma once

#include <cstddef>
#include <expected>
#include <map>
#include <string>
#include <vector>

#include "Core/Parsing/ExprNode.hpp"
#include "Core/Parsing/ParseError.hpp"
#include "Core/Parsing/Token.hpp"

namespace zova {

// Turns lexer tokens into expression trees. The top level is a sequence of primaries
// (identifiers, calls, numbers, parenthesised expressions); operators are allowed only inside
// parentheses and argument lists, grouped by precedence climbing ("*" and "/" over "+" and
// "-", equal precedence to the left).
//
//   input      := primary*
//   primary    := identifier | identifier "(" [ expression { "," expression } ] ")"
//               | number | "(" expression ")"
//   expression := primary { operator primary }
//
// Parentheses and argument lists nest at most `kMaxNestingDepth` deep (deeper texts fail with
// `nestingTooDeep`), so outside text can never run the recursive descent out of stack.
class Parser {
public:
    static constexpr int kMaxNestingDepth = 100;

    explicit Parser(std::vector<Token> tokens);

    // Every failure is an error; no partial result is kept.
    std::expected<std::vector<ExprNodePtr>, ParseError> parse();

private:
    using NodeResult = std::expected<ExprNodePtr, ParseError>;

    NodeResult parsePrimary();
    NodeResult parseNumber();
    NodeResult parseParens();
    NodeResult parseIdentifier();
    NodeResult parseBinaryOp(ExprNodePtr lhs, int exprPrecedence);
    // -1 at the end and for tokens that are no operator.
    std::expected<int, ParseError> currentPrecedence() const;

    bool atEnd() const { return index_ >= tokens_.size(); }
    const Token* current() const { return atEnd() ? nullptr : &tokens_[index_]; }
    const Token* pop() { return atEnd() ? nullptr : &tokens_[index_++]; }
    bool currentIs(Token::Kind kind) const { return !atEnd() && tokens_[index_].kind == kind; }

    std::vector<Token> tokens_;
    std::size_t index_ = 0;
    int depth_ = 0;
    std::map<std::string, int, std::less<>> operatorPrecedence_;
};

}  // namespace zova
