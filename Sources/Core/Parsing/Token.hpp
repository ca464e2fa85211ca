#pragma once

#include <string>

#include "Core/Parsing/SourceRange.hpp"

namespace zova {

// One token of a transition modifier text. `text` holds the identifier or the character of
// `other`; `value` the number. The range counts within the text that was left when the token
// was read (see `Lexer`), so it is not a position in the whole input.
struct Token {
    enum class Kind { identifier, number, parensOpen, parensClose, comma, other };

    Kind kind = Kind::other;
    std::string text;
    float value = 0;
    SourceRange range;

    static Token identifier(std::string name, SourceRange range) {
        return {Kind::identifier, std::move(name), 0, range};
    }
    static Token number(float value, SourceRange range) { return {Kind::number, {}, value, range}; }
    static Token parensOpen(SourceRange range) { return {Kind::parensOpen, {}, 0, range}; }
    static Token parensClose(SourceRange range) { return {Kind::parensClose, {}, 0, range}; }
    static Token comma(SourceRange range) { return {Kind::comma, {}, 0, range}; }
    static Token other(std::string text, SourceRange range) {
        return {Kind::other, std::move(text), 0, range};
    }

    friend bool operator==(const Token&, const Token&) = default;
};

}  // namespace zova
