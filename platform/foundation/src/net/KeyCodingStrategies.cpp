#include "foundation/KeyDecodingStrategy.hpp"
#include "foundation/KeyEncodingStrategy.hpp"

#include <vector>

namespace foundation {
namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
char toLower(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char toUpper(char c) { return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void appendLowercased(std::string& out, std::string_view text) {
    for (const char c : text) out.push_back(toLower(c));
}

// First letter of each white-space separated word upper case, the rest lower case.
void appendCapitalized(std::string& out, std::string_view text) {
    bool wordStart = true;
    for (const char c : text) {
        out.push_back(wordStart ? toUpper(c) : toLower(c));
        wordStart = isSpace(c);
    }
}

// Length of the UTF-8 sequence starting with `lead` (1 for ASCII and stray bytes).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string convertFromSnakeCase(std::string_view key) {
    if (key.empty()) return {};
    const auto first = key.find_first_not_of('_');
    if (first == std::string_view::npos) return std::string(key);
    auto last = key.size() - 1;
    while (last > first && key[last] == '_') --last;
    const auto body = key.substr(first, last - first + 1);

    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= body.size()) {
        const auto underscore = body.find('_', start);
        const auto word = body.substr(
            start, underscore == std::string_view::npos ? std::string_view::npos : underscore - start);
        if (!word.empty()) words.push_back(word);
        if (underscore == std::string_view::npos) break;
        start = underscore + 1;
    }

    std::string result(key.substr(0, first));
    if (words.size() == 1) {
        result.append(body);
    } else {
        appendLowercased(result, words.front());
        for (std::size_t i = 1; i < words.size(); ++i) appendCapitalized(result, words[i]);
    }
    result.append(key.substr(last + 1));
    return result;
}

std::string convertToSnakeCase(std::string_view key) {
    if (key.empty()) return {};
    struct Range {
        std::size_t begin, end;
    };
    std::vector<Range> words;
    const auto findFrom = [&](std::size_t from, bool (*test)(char)) {
        for (std::size_t i = from; i < key.size(); ++i)
            if (test(key[i])) return i;
        return std::string_view::npos;
    };
    std::size_t wordStart = 0;
    std::size_t searchStart = sequenceLength(static_cast<unsigned char>(key.front()));
    while (true) {
        const auto upper = findFrom(searchStart, isUpper);
        if (upper == std::string_view::npos) break;
        words.push_back({wordStart, upper});
        const auto lower = findFrom(upper, isLower);
        if (lower == std::string_view::npos) {
            wordStart = upper;
            break;
        }
        if (lower == upper + 1) {
            wordStart = upper;
        } else {
            // A run of capitals is a word of its own, up to the capital that starts the next word.
            words.push_back({upper, lower - 1});
            wordStart = lower - 1;
        }
        searchStart = lower + 1;
    }
    words.push_back({wordStart, key.size()});

    std::string result;
    result.reserve(key.size() + words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) result.push_back('_');
        appendLowercased(result, key.substr(words[i].begin, words[i].end - words[i].begin));
    }
    return result;
}

}  // namespace foundation
