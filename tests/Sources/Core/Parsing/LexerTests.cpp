/*
 * Feeds texts to Lexer and compares the tokens it returns with expected lists. A parameterised
 * table holds the regular grammar, and single tests cover digit runs that form no number, values
 * beyond the range of float and a byte that is not valid UTF-8. The PrintTo overloads are what
 * GoogleTest calls to show tokens and inputs when a comparison fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "Core/Parsing/Lexer.hpp"

namespace zova {

// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// Token and not in the unnamed one below.
void PrintTo(const Token& token, std::ostream* out) {
    *out << "Token(kind " << static_cast<int>(token.kind) << ", \"" << token.text << "\", " << token.value
         << ", " << token.range.lowerBound << "..<" << token.range.upperBound << ")";
}

namespace {

using T = Token;

struct LexerCase {
    std::string input;
    std::vector<Token> expected;
};

// LexerCase lives in the unnamed namespace, so its printer must be there as well.
void PrintTo(const LexerCase& c, std::ostream* out) { *out << '\'' << c.input << '\''; }

class LexerGrammar : public testing::TestWithParam<LexerCase> {};

// The table fixes where tokens split. A minus directly before a digit belongs to the number, so
// "a-1" gives a and −1, while "a - b" gives an operator. Digits may continue an identifier but not
// start one: "x2y" is one token, "3x" is two. Operators and other single characters carry the
// range {1, 2}; the remaining kinds start at 0.
TEST_P(LexerGrammar, TokenizesAsExpected) {
    EXPECT_EQ(Lexer(GetParam().input).tokenize(), GetParam().expected) << "input: " << GetParam().input;
}

// Ranges count within the text that was left when the token was read, so every match starts at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LexerGrammar,
    testing::Values(
        LexerCase{"", {}}, LexerCase{" \t\n ", {}},
        LexerCase{"fade scale(0.5)",
                  {T::identifier("fade", {0, 4}), T::identifier("scale", {0, 5}), T::parensOpen({0, 1}),
                   T::number(0.5f, {0, 3}), T::parensClose({0, 1})}},
        LexerCase{"translate(-20, 0)",
                  {T::identifier("translate", {0, 9}), T::parensOpen({0, 1}), T::number(-20, {0, 3}),
                   T::comma({0, 1}), T::number(0, {0, 1}), T::parensClose({0, 1})}},
        LexerCase{"a - b", {T::identifier("a", {0, 1}), T::other("-", {1, 2}), T::identifier("b", {0, 1})}},
        LexerCase{"a-1", {T::identifier("a", {0, 1}), T::number(-1, {0, 2})}},
        LexerCase{"x2y 3x", {T::identifier("x2y", {0, 3}), T::number(3, {0, 1}), T::identifier("x", {0, 1})}},
        LexerCase{
            "+*/%",
            {T::other("+", {1, 2}), T::other("*", {1, 2}), T::other("/", {1, 2}), T::other("%", {1, 2})}},
        LexerCase{".5 7.", {T::number(0.5f, {0, 2}), T::number(7, {0, 2})}},
        // A character outside ASCII is one token, never split into bytes.
        LexerCase{"é😀", {T::other("é", {1, 2}), T::other("😀", {1, 2})}}));

TEST(Lexer, RunOfDigitsThatIsNoNumberBecomesOneOtherToken) {
    // Only the first token is compared here because the number of tokens differs: "1.2.3" gives
    // one and "--1" gives two.
    for (const std::string text : {"1.2.3", ".", "-..", "--1"}) {
        const auto tokens = Lexer(text).tokenize();
        ASSERT_FALSE(tokens.empty()) << text;
        EXPECT_EQ(tokens.front().kind, Token::Kind::other) << text;
    }
    // The whole run is kept as one token of five characters; it is not cut into 1.2 and .3.
    EXPECT_EQ(Lexer("1.2.3").tokenize(), (std::vector<Token>{T::other("1.2.3", {0, 5})}));
    // "--1" is an operator followed by a number.
    EXPECT_EQ(Lexer("--1").tokenize(), (std::vector<Token>{T::other("-", {1, 2}), T::number(-1, {0, 2})}));
}

TEST(Lexer, OutOfRangeNumbersSaturateInsteadOfFailing) {
    // Sixty nines are almost 1e60, far above the largest float of about 3.4e38.
    const auto huge = Lexer(std::string(60, '9')).tokenize();
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_EQ(huge[0].kind, Token::Kind::number);
    EXPECT_EQ(huge[0].value, std::numeric_limits<float>::infinity());

    // This is −1e-61, below the smallest float above zero (about 1.4e-45), so it underflows to
    // zero.
    const auto tiny = Lexer("-0." + std::string(60, '0') + "1").tokenize();
    ASSERT_EQ(tiny.size(), 1u);
    EXPECT_EQ(tiny[0].kind, Token::Kind::number);
    EXPECT_EQ(tiny[0].value, 0.0f);
    // −0.0 compares equal to 0.0, so the line above cannot see the sign; signbit can.
    EXPECT_TRUE(std::signbit(tiny[0].value));
}

TEST(Lexer, MalformedUtf8ByteIsOneOtherToken) {
    // The literal is split because a hex escape takes every hex digit that follows, and "a" is
    // one.
    const auto tokens = Lexer(std::string("\xff"
                                          "a"))
                            .tokenize();
    ASSERT_EQ(tokens.size(), 2u);
    // The bad byte is kept as it is and counts as one character, and reading goes on after it.
    EXPECT_EQ(tokens[0], T::other("\xff", {1, 2}));
    EXPECT_EQ(tokens[1], T::identifier("a", {0, 1}));
}

}  // namespace
}  // namespace zova
