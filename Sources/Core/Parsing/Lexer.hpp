#pragma once

#include <string>
#include <vector>

#include "Core/Parsing/Token.hpp"

namespace zova {

// Turns a transition modifier text ("fade scale(0.5) translate(0, -20)") into tokens: numbers,
// identifiers, parentheses and commas; white space is skipped and any other character becomes
// a one-character `other` token. Made per text and used once.
class Lexer {
public:
    explicit Lexer(std::string input) : input_(std::move(input)) {}

    const std::string& input() const { return input_; }

    // Never fails. A run of digits and points that is no valid number ("1.2.3", ".") becomes
    // one `other` token holding the whole run, so the parser reports it instead of guessing.
    std::vector<Token> tokenize() const;

private:
    std::string input_;
};

}  // namespace zova
