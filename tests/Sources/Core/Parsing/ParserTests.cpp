/*
 * Sends text through Lexer and Parser and checks either the printed form of the resulting trees or
 * the ParseError. Two parameterised tables hold accepted and rejected texts. Further tests cover
 * the nesting limit, the freeing of very deep trees, repeated parsing and the names and
 * descriptions of nodes built by hand. Trees are compared as text, so a change to the wording of a
 * description shows up throughout the grammar table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Core/Parsing/BinaryOpNode.hpp"
#include "Core/Parsing/CallNode.hpp"
#include "Core/Parsing/FunctionNode.hpp"
#include "Core/Parsing/Lexer.hpp"
#include "Core/Parsing/NumberNode.hpp"
#include "Core/Parsing/Parser.hpp"
#include "Core/Parsing/PrototypeNode.hpp"
#include "Core/Parsing/VariableNode.hpp"

namespace zova {
namespace {

// Lexer and Parser are temporaries that end with this statement, so the returned list has to own
// its nodes.
std::expected<std::vector<ExprNodePtr>, ParseError> parseText(const std::string& text) {
    return Parser(Lexer(text).tokenize()).parse();
}

struct GrammarCase {
    std::string input;
    std::string expected;  // the description of the resulting list
};

// Prints only the input, so a failing case is identified by its text and not by a dump of the
// struct.
void PrintTo(const GrammarCase& c, std::ostream* out) { *out << '\'' << c.input << '\''; }

class ParserGrammar : public testing::TestWithParam<GrammarCase> {};

// Grouping can be read from the nested descriptions. In "1 + 2 * 3" the product is the right
// operand of the sum. "1 - 2 - 3" nests to the left, (1 − 2) − 3 = −4, where nesting to the right
// would mean 1 − (2 − 3) = 2. Parentheses leave no node of their own, and "2 (a)" is two
// expressions side by side because a number cannot be called.
TEST_P(ParserGrammar, BuildsTheExpectedTrees) {
    const auto result = parseText(GetParam().input);
    // This must stop the test on failure, since dereferencing a std::expected that holds an error
    // is undefined.
    ASSERT_TRUE(result.has_value()) << GetParam().input << ": " << result.error().description();
    EXPECT_EQ(describeList(*result), GetParam().expected) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParserGrammar,
    testing::Values(
        GrammarCase{"", "[]"}, GrammarCase{"fade", R"([VariableNode(name: "fade")])"},
        GrammarCase{"scale(0.5)", R"([CallNode(name: "scale", arguments: [NumberNode(value: 0.5)])])"},
        GrammarCase{"f()", R"([CallNode(name: "f", arguments: [])])"},
        GrammarCase{
            "fade scale(0.5) translate(0, -20)",
            R"([VariableNode(name: "fade"), CallNode(name: "scale", arguments: [NumberNode(value: 0.5)]), )"
            R"(CallNode(name: "translate", arguments: [NumberNode(value: 0.0), NumberNode(value: -20.0)])])"},
        GrammarCase{
            "x(1 + 2 * 3)",
            R"([CallNode(name: "x", arguments: [BinaryOpNode(name: "+", lhs: NumberNode(value: 1.0), )"
            R"(rhs: BinaryOpNode(name: "*", lhs: NumberNode(value: 2.0), rhs: NumberNode(value: 3.0)))])])"},
        GrammarCase{
            "x(1 * 2 + 3)",
            R"([CallNode(name: "x", arguments: [BinaryOpNode(name: "+", lhs: BinaryOpNode(name: "*", )"
            R"(lhs: NumberNode(value: 1.0), rhs: NumberNode(value: 2.0)), rhs: NumberNode(value: 3.0))])])"},
        GrammarCase{
            "x(1 - 2 - 3)",
            R"([CallNode(name: "x", arguments: [BinaryOpNode(name: "-", lhs: BinaryOpNode(name: "-", )"
            R"(lhs: NumberNode(value: 1.0), rhs: NumberNode(value: 2.0)), rhs: NumberNode(value: 3.0))])])"},
        GrammarCase{
            "(4 / y)",
            R"([BinaryOpNode(name: "/", lhs: NumberNode(value: 4.0), rhs: VariableNode(name: "y"))])"},
        GrammarCase{"2 (a)", R"([NumberNode(value: 2.0), VariableNode(name: "a")])"},
        GrammarCase{
            "f(g(1), (2))",
            R"([CallNode(name: "f", arguments: [CallNode(name: "g", arguments: [NumberNode(value: 1.0)]), )"
            R"(NumberNode(value: 2.0)])])"}));

struct ErrorCase {
    std::string input;
    ParseError expected;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << '\'' << c.input << '\''; }

class ParserErrors : public testing::TestWithParam<ErrorCase> {};

// The error depends on where the parser stands. "1.2.3" gives expectExpression where an operand is
// due, but undefinedOperator after a complete operand. A second operand gives expectArgumentList
// inside a call and expectCharacter inside plain parentheses, while a text that merely ends after
// an operand gives expectCharacter in both. "1 + 2" fails because operators are read only inside
// parentheses or arguments: 1 is already complete, and "+" cannot begin the next expression.
TEST_P(ParserErrors, ReportsTheExpectedError) {
    const auto result = parseText(GetParam().input);
    ASSERT_FALSE(result.has_value()) << GetParam().input;
    EXPECT_EQ(result.error(), GetParam().expected)
        << GetParam().input << " gave " << result.error().description();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParserErrors,
    testing::Values(
        ErrorCase{"x(1 % 2)", ParseError::undefinedOperator("%")},
        ErrorCase{"x(1, )", ParseError::expectExpression()},
        ErrorCase{"x(1 2)", ParseError::expectArgumentList()},
        ErrorCase{"(1 2)", ParseError::expectCharacter(")")}, ErrorCase{")", ParseError::expectExpression()},
        ErrorCase{",", ParseError::expectExpression()}, ErrorCase{"1 + 2", ParseError::expectExpression()},
        ErrorCase{"x(1 +)", ParseError::expectExpression()},
        ErrorCase{"x(1 + )", ParseError::expectExpression()}, ErrorCase{"x(", ParseError::expectExpression()},
        ErrorCase{"x(1,", ParseError::expectExpression()},
        // Texts that end inside parentheses or an argument list.
        ErrorCase{"x(1", ParseError::expectCharacter(")")}, ErrorCase{"(1", ParseError::expectCharacter(")")},
        ErrorCase{"(", ParseError::expectExpression()},
        // A run of digits that is no number reaches the parser as an unknown operator.
        ErrorCase{"scale(1.2.3)", ParseError::expectExpression()},
        ErrorCase{"scale(1 1.2.3)", ParseError::undefinedOperator("1.2.3")}));

std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    // The longest text built here repeats " + 1" 299,999 times, about 1.2 million characters, so
    // the space is reserved once.
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

// Parentheses (or calls) `depth` deep around one number.
std::string nestedParentheses(std::size_t depth) { return repeated("(", depth) + "1" + repeated(")", depth); }
// A depth of 2 gives "f(f(1))".
std::string nestedCalls(std::size_t depth) { return repeated("f(", depth) + "1" + repeated(")", depth); }

TEST(Parser, NestingBeyondTheLimitIsAnErrorNotACrash) {
    // The limit is read from the parser, so the cases around it follow a change. It has to stay
    // below 30,000, or the fixed cases in the loop would no longer be too deep.
    const auto limit = static_cast<std::size_t>(Parser::kMaxNestingDepth);
    EXPECT_TRUE(parseText(nestedParentheses(limit)));
    EXPECT_TRUE(parseText(nestedCalls(limit)));
    // The call takes one level itself, so limit − 1 parentheses inside it reach the limit exactly,
    // and the sum must still be completed after them.
    EXPECT_TRUE(parseText("x(" + nestedParentheses(limit - 1) + " + 2)"));
    // 30,000 levels ran the recursive descent out of stack.
    for (const std::string& text : {nestedParentheses(limit + 1), nestedCalls(limit + 1),
                                    nestedParentheses(30'000), repeated("(", 30'000)}) {
        const auto result = parseText(text);
        // Prints the length because the text itself can run to 60,001 characters.
        ASSERT_FALSE(result) << text.size();
        // The last text never closes its parentheses, yet it must report the depth and not a
        // missing expression; the limit is therefore checked on the way down.
        EXPECT_EQ(result.error(), ParseError::nestingTooDeep());
    }
    EXPECT_EQ(ParseError::nestingTooDeep().description(), "nestingTooDeep");
}

TEST(Parser, AVeryLongOperatorChainParsesAndIsFreedWithoutRecursion) {
    // Chained "+" make a tree as deep as the chain is long, whose nested destructors ran out of
    // stack (a million crashed; this many do as well).
    constexpr std::size_t kOperands = 300'000;
    // 300,000 operands need 299,999 operators. They group to the left, so the root holds one
    // number on its right and the other 299,998 operators below its left side.
    auto result = parseText("x(1" + repeated(" + 1", kOperands - 1) + ")");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 1u);
    // call and top point into the list without owning anything, so they must not be used after the
    // clear below.
    const auto* call = dynamic_cast<const CallNode*>(result->front().get());
    ASSERT_NE(call, nullptr);
    const auto* top = dynamic_cast<const BinaryOpNode*>(call->arguments().front().get());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), "+");
    // Drops the last references and so destroys the whole chain at this point. A destructor that
    // recursed once per level would crash the process here instead of failing an expectation.
    result->clear();

    // A subtree still held elsewhere survives the tree it was part of.
    ExprNodePtr shared = std::make_shared<NumberNode>(7.0f);
    ExprNodePtr chain = shared;
    // Each round makes the previous chain the left operand of a new node, so shared ends up
    // 200,000 levels deep, owned by its parent node and by the local variable.
    for (int i = 0; i < 200'000; ++i)
        chain = std::make_shared<BinaryOpNode>("-", std::move(chain), std::make_shared<NumberNode>(1.0f));
    chain.reset();
    // The teardown has given up its reference and no other owner is left. The next line then shows
    // that the node itself was not emptied along with the tree.
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_EQ(shared->description(), "NumberNode(value: 7.0)");
}

TEST(Parser, ParseStartsOverOnEveryCall) {
    // Both calls use the same parser. If the position carried over from the first, the second
    // would find no tokens left and return an empty list.
    Parser parser(Lexer("fade scale(2)").tokenize());
    const auto first = parser.parse();
    const auto second = parser.parse();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(describeList(*first), describeList(*second));
    EXPECT_EQ(first->size(), 2u);
}

TEST(ExprNode, NodesCompareByDescriptionAndCarryTheirNames) {
    const auto a =
        std::make_shared<CallNode>("f", std::vector<ExprNodePtr>{std::make_shared<NumberNode>(1.5f)});
    const auto b =
        std::make_shared<CallNode>("f", std::vector<ExprNodePtr>{std::make_shared<NumberNode>(1.5f)});
    const auto c =
        std::make_shared<CallNode>("f", std::vector<ExprNodePtr>{std::make_shared<NumberNode>(2.0f)});
    // The pointers are dereferenced on purpose: a and b are separate objects, so comparing the
    // pointers would only compare addresses.
    EXPECT_EQ(*a, *b);
    EXPECT_NE(*a, *c);
    // A number's name is its value as text, and whole numbers keep a ".0". Very small and large
    // values switch to an exponent. 16777216 needs all eight digits; cut to six it would read
    // 1.67772e+07, which is another number.
    EXPECT_EQ(NumberNode(0.5f).name(), "0.5");
    EXPECT_EQ(NumberNode(-20).name(), "-20.0");
    EXPECT_EQ(NumberNode(0.00001f).name(), "1e-05");
    EXPECT_EQ(NumberNode(16777216.0f).name(), "1.6777216e+07");
    EXPECT_EQ(ExprNode("e").description(), R"(ExprNode(name: "e"))");
    // A node built by hand comes from no source text, and its range is empty at 0.
    EXPECT_EQ(std::make_shared<NumberNode>(1.0f)->range, (SourceRange{0, 0}));
}

TEST(ExprNode, PrototypeAndFunctionDescriptions) {
    const auto prototype = std::make_shared<PrototypeNode>("f", std::vector<std::string>{"a", "b"});
    EXPECT_EQ(prototype->description(), R"(PrototypeNode(name: "f", argumentNames: ["a", "b"]))");
    // The function takes its name from the prototype, and its description nests those of the
    // prototype and the body.
    const FunctionNode function(prototype, std::make_shared<VariableNode>("a"));
    EXPECT_EQ(function.name(), "f");
    EXPECT_EQ(
        function.description(),
        R"(FunctionNode(prototype: PrototypeNode(name: "f", argumentNames: ["a", "b"]), body: VariableNode(name: "a")))");
}

}  // namespace
}  // namespace zova
