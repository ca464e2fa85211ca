/*
 * Cuts the input from the front: tokenize() tries each rule on the remaining text, lets the
 * matching rule's generator build a token or drop the text, then removes what matched. Text that
 * no rule matches leaves as a single `other` character, so each round shortens the rest and the
 * loop ends. Compiled patterns sit in a cache shared by all lexers and guarded by a mutex.
 */
#include "Core/Parsing/Lexer.hpp"

#include <array>
#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

#include "foundation/NSRegularExpression.hpp"
#include "foundation/UnicodeText.hpp"

namespace zova {
namespace {

using Generator = std::function<std::optional<Token>(const std::string& match, SourceRange range)>;

// When `generate` returns nothing, the matched text is still consumed; white space disappears this
// way.
struct TokenRule {
    std::string_view pattern;
    Generator generate;
};

// A number the pattern matched; nothing when the run of digits and points is no float.
std::optional<float> parseFloat(const std::string& text) {
    float value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // "1.2.3" stops at the second point and "." reads nothing, so neither reaches the end. An
    // out-of-range number is still read to its end and passes on to the next check.
    if (end != last) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too large gives infinity and too small gives zero, as the platform's conversion does.
        const bool negative = text.front() == '-';
        // The pattern admits no exponent, so the digits before the point tell the two cases apart:
        // a nonzero digit there means the value is too large, while "0." followed by very many
        // zeros and a 1 is too small.
        std::string_view whole = std::string_view(text).substr(negative ? 1 : 0);
        whole = whole.substr(0, whole.find('.'));
        const bool overflow = whole.find_first_not_of('0') != std::string_view::npos;
        const float magnitude = overflow ? std::numeric_limits<float>::infinity() : 0.0f;
        return negative ? -magnitude : magnitude;
    }
    if (error != std::errc()) return std::nullopt;
    return value;
}

// No two patterns can begin with the same character, so their order does not change the result. A
// minus joins a number only when a digit or point follows directly: "-20" is one token, "- 20" is
// two.
const std::array<TokenRule, 6>& tokenRules() {
    static const std::array<TokenRule, 6> rules{{
        {"[ \t\n]", [](const std::string&, SourceRange) -> std::optional<Token> { return std::nullopt; }},
        {"[a-zA-Z][a-zA-Z0-9]*",
         [](const std::string& match, SourceRange range) -> std::optional<Token> {
             return Token::identifier(match, range);
         }},
        {"\\-?[0-9.]+",
         [](const std::string& match, SourceRange range) -> std::optional<Token> {
             if (const auto value = parseFloat(match)) return Token::number(*value, range);
             return Token::other(match, range);
         }},
        {"\\(",
         [](const std::string&, SourceRange range) -> std::optional<Token> {
             return Token::parensOpen(range);
         }},
        {"\\)",
         [](const std::string&, SourceRange range) -> std::optional<Token> {
             return Token::parensClose(range);
         }},
        {",",
         [](const std::string&, SourceRange range) -> std::optional<Token> { return Token::comma(range); }},
    }};
    return rules;
}

// Patterns are compiled once per process, on first use; lexers may run on any thread.
const foundation::NSRegularExpression* compiledPattern(std::string_view pattern) {
    static std::mutex mutex;
    static std::map<std::string, std::optional<foundation::NSRegularExpression>, std::less<>> cache;
    std::lock_guard lock(mutex);
    auto found = cache.find(pattern);
    if (found == cache.end()) {
        std::optional<foundation::NSRegularExpression> compiled;
        // A pattern that does not compile is skipped, as if it never matched.
        if (auto made = foundation::NSRegularExpression::make("^" + std::string(pattern)))
            compiled = std::move(*made);
        // A failed compilation is cached too, as an empty optional, so it is not tried again.
        found = cache.emplace(std::string(pattern), std::move(compiled)).first;
    }
    // The pointer outlives the lock because map entries keep their address and none is ever
    // erased.
    return found->second ? &*found->second : nullptr;
}

}  // namespace

std::vector<Token> Lexer::tokenize() const {
    std::vector<Token> tokens;
    std::string_view rest = input_;
    while (!rest.empty()) {
        bool matched = false;
        for (const TokenRule& rule : tokenRules()) {
            const foundation::NSRegularExpression* expression = compiledPattern(rule.pattern);
            if (expression == nullptr) continue;
            const auto match = expression->firstMatch(rest);
            if (!match) continue;
            const std::string text(match->substring(rest));
            // An empty match would remove nothing from `rest` and repeat forever.
            if (text.empty()) continue;
            const auto location = static_cast<int>(match->range().location);
            const SourceRange range{location, location + static_cast<int>(text.size())};
            if (auto token = rule.generate(text, range)) tokens.push_back(std::move(*token));
            rest.remove_prefix(text.size());
            matched = true;
            break;
        }
        if (!matched) {
            // Operators such as "+" come through here as well; the parser recognises them by their
            // text.
            const std::size_t length = foundation::scalarOffset(rest, 1);
            tokens.push_back(Token::other(std::string(rest.substr(0, length)), SourceRange{1, 2}));
            rest.remove_prefix(length);
        }
    }
    return tokens;
}

}  // namespace zova
