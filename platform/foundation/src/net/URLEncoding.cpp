#include "foundation/URLEncoding.hpp"

#include <cstdint>

#include "foundation/UnicodeText.hpp"

namespace foundation {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool isSubDelimiter(unsigned char c) {
    switch (c) {
        case '!':
        case '$':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case ';':
        case '=':
            return true;
        default:
            return false;
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool isAllowedInURL(unsigned char c, URLCharacterSet set) {
    if (isUnreserved(c)) return true;
    switch (set) {
        case URLCharacterSet::user:
        case URLCharacterSet::password:
            return isSubDelimiter(c);
        case URLCharacterSet::host:
            return isSubDelimiter(c) || c == ':' || c == '[' || c == ']';
        case URLCharacterSet::path:
            return isSubDelimiter(c) || c == ':' || c == '@' || c == '/';
        case URLCharacterSet::pathSegment:
            return isSubDelimiter(c) || c == ':' || c == '@';
        case URLCharacterSet::query:
        case URLCharacterSet::fragment:
            return isSubDelimiter(c) || c == ':' || c == '@' || c == '/' || c == '?';
        case URLCharacterSet::queryItem:
            return (isSubDelimiter(c) && c != '&' && c != '=' && c != '+') || c == ':' || c == '@' ||
                   c == '/' || c == '?';
    }
    return false;
}

std::string addingPercentEncoding(std::string_view text, URLCharacterSet set) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (isAllowedInURL(byte, set)) {
            result.push_back(ch);
        } else {
            result.push_back('%');
            result.push_back(kHex[byte >> 4]);
            result.push_back(kHex[byte & 0x0F]);
        }
    }
    return result;
}

std::optional<std::string> removingPercentEncoding(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        result.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    if (!isValidUTF8(result)) return std::nullopt;
    return result;
}

}  // namespace foundation
