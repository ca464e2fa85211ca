/*
 * Parses by recursive descent over one shared cursor, `index_`, which moves forward only through
 * pop(). parse() collects the top-level nodes; parentheses and arguments each read a primary and
 * pass it to parseBinaryOp(), which folds the operators that follow. The first error travels up
 * unchanged through every caller and ends the parse.
 */
#include "Core/Parsing/Parser.hpp"

#include <memory>
#include <utility>

#include "Core/Parsing/BinaryOpNode.hpp"
#include "Core/Parsing/CallNode.hpp"
#include "Core/Parsing/NumberNode.hpp"
#include "Core/Parsing/VariableNode.hpp"

namespace zova {

Parser::Parser(std::vector<Token> tokens)
    : tokens_(std::move(tokens)), operatorPrecedence_{{"+", 20}, {"-", 20}, {"*", 40}, {"/", 40}} {}

std::expected<std::vector<ExprNodePtr>, ParseError> Parser::parse() {
    // The tokens are never altered, so with both counters reset parse() can run again and give the
    // same result.
    index_ = 0;
    depth_ = 0;
    std::vector<ExprNodePtr> nodes;
    while (!atEnd()) {
        NodeResult node;
        switch (current()->kind) {
            case Token::Kind::parensOpen:
                node = parseParens();
                break;
            case Token::Kind::number:
                node = parseNumber();
                break;
            case Token::Kind::identifier:
                node = parseIdentifier();
                break;
            // An operator lands here too: "fade + scale" fails at the "+", since the top level
            // takes no operators.
            default:
                return std::unexpected(ParseError::expectExpression());
        }
        if (!node) return std::unexpected(std::move(node.error()));
        nodes.push_back(std::move(*node));
    }
    return nodes;
}

Parser::NodeResult Parser::parsePrimary() {
    if (atEnd()) return std::unexpected(ParseError::expectExpression());
    // Every nested parenthesis and argument comes through here.
    if (depth_ >= kMaxNestingDepth) return std::unexpected(ParseError::nestingTooDeep());
    ++depth_;
    // Lowers the depth on every return path, so `depth_` counts only the calls still in progress.
    // The value inside 100 nested parentheses is read at depth 99 and passes; one more pair
    // reaches 100 and fails.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    switch (current()->kind) {
        case Token::Kind::parensOpen:
            return parseParens();
        case Token::Kind::number:
            return parseNumber();
        case Token::Kind::identifier:
            return parseIdentifier();
        default:
            return std::unexpected(ParseError::expectExpression());
    }
}

Parser::NodeResult Parser::parseNumber() {
    const Token* token = pop();
    if (token == nullptr || token->kind != Token::Kind::number)
        return std::unexpected(ParseError::unexpectToken());
    return std::make_shared<NumberNode>(token->value);
}

Parser::NodeResult Parser::parseParens() {
    const Token* open = pop();
    if (open == nullptr || open->kind != Token::Kind::parensOpen)
        return std::unexpected(ParseError::expectCharacter("("));
    // "()" fails here with `expectExpression`, because ")" starts no primary.
    auto primary = parsePrimary();
    if (!primary) return primary;
    auto expression = parseBinaryOp(std::move(*primary), 0);
    if (!expression) return expression;
    // A text that ends inside the parentheses is missing its ")".
    const Token* close = pop();
    if (close == nullptr || close->kind != Token::Kind::parensClose)
        return std::unexpected(ParseError::expectCharacter(")"));
    return expression;
}

Parser::NodeResult Parser::parseIdentifier() {
    const Token* identifier = pop();
    if (identifier == nullptr || identifier->kind != Token::Kind::identifier)
        return std::unexpected(ParseError::unexpectToken());
    // Copied, not moved, to leave the token intact for another parse().
    std::string name = identifier->text;
    // White space leaves no token, so "scale (0.5)" is a call just like "scale(0.5)".
    if (!currentIs(Token::Kind::parensOpen)) return std::make_shared<VariableNode>(std::move(name));
    pop();
    std::vector<ExprNodePtr> arguments;
    if (currentIs(Token::Kind::parensClose)) {
        pop();
        return std::make_shared<CallNode>(std::move(name), std::move(arguments));
    }
    while (true) {
        auto primary = parsePrimary();
        if (!primary) return primary;
        auto argument = parseBinaryOp(std::move(*primary), 0);
        if (!argument) return argument;
        arguments.push_back(std::move(*argument));
        if (currentIs(Token::Kind::parensClose)) {
            pop();
            return std::make_shared<CallNode>(std::move(name), std::move(arguments));
        }
        // A text that ends inside the argument list is missing its ")".
        const Token* separator = pop();
        if (separator == nullptr) return std::unexpected(ParseError::expectCharacter(")"));
        // In "scale(1 2)" the 2 ends the first argument and is then found where a comma belongs.
        if (separator->kind != Token::Kind::comma) return std::unexpected(ParseError::expectArgumentList());
        if (atEnd()) return std::unexpected(ParseError::expectExpression());
    }
}

std::expected<int, ParseError> Parser::currentPrecedence() const {
    const Token* token = current();
    if (token == nullptr || token->kind != Token::Kind::other) return -1;
    const auto found = operatorPrecedence_.find(token->text);
    // An `other` token in operator position must be a known operator: "(1 % 2)" fails with
    // `undefinedOperator("%")`.
    if (found == operatorPrecedence_.end())
        return std::unexpected(ParseError::undefinedOperator(token->text));
    return found->second;
}

// Folds operators into `lhs` while they bind at least as tightly as `exprPrecedence`. The -1 for
// the end, ")" or "," is below every limit passed in, so it stops the loop and leaves that token
// to the caller.
Parser::NodeResult Parser::parseBinaryOp(ExprNodePtr lhs, int exprPrecedence) {
    while (true) {
        const auto precedence = currentPrecedence();
        if (!precedence) return std::unexpected(precedence.error());
        if (*precedence < exprPrecedence) return lhs;
        const Token* op = pop();
        if (op == nullptr || op->kind != Token::Kind::other)
            return std::unexpected(ParseError::unexpectToken());
        std::string opText = op->text;
        auto rhs = parsePrimary();
        if (!rhs) return rhs;
        const auto nextPrecedence = currentPrecedence();
        if (!nextPrecedence) return std::unexpected(nextPrecedence.error());
        // In "1 + 2 * 3 + 4" the "*" (40) outranks the "+" (20), so the inner call takes 2 with
        // limit 21, builds 2 * 3 and stops at the second "+". A limit of 20 would pull "+ 4" into
        // the right operand.
        if (*precedence < *nextPrecedence) {
            rhs = parseBinaryOp(std::move(*rhs), *precedence + 1);
            if (!rhs) return rhs;
        }
        // With equal precedence the left pair is joined first, so "1 - 2 - 3" becomes (1 - 2) - 3.
        lhs = std::make_shared<BinaryOpNode>(std::move(opText), std::move(lhs), std::move(*rhs));
    }
}

}  // namespace zova
