#include "Presentation/UserStories/13.Login/Presenter/EmailValidator.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace zova {
namespace {

constexpr std::size_t maximumLength = 254;
constexpr std::size_t maximumLocalPart = 64;
constexpr std::size_t maximumLabel = 63;
constexpr std::string_view atomCharacters = "!#$%&'*+-/=?^_`{|}~";

// The text as user-perceived characters is approximated by code points: each entry is one
// code point's UTF-8 bytes, with the count of UTF-16 units it takes.
struct Character {
    std::string_view bytes;
    bool ascii() const { return static_cast<unsigned char>(bytes[0]) < 0x80; }
    char c() const { return ascii() ? bytes[0] : '\0'; }
    std::size_t utf16() const { return bytes.size() == 4 ? 2 : 1; }
};

std::vector<Character> characters(std::string_view text) {
    std::vector<Character> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (i + size > text.size()) size = text.size() - i;
        out.push_back({text.substr(i, size)});
        i += size;
    }
    return out;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

class Parser {
public:
    Parser(std::string_view text, bool topLevel, bool international)
        : chars_(characters(text)), topLevel_(topLevel), international_(international) {}

    bool run() {
        std::size_t units = 0;
        for (const auto& ch : chars_) units += ch.utf16();
        if (chars_.empty() || units > maximumLength) return false;
        if (!(at(0) == '"' ? quotedLocal() : dotAtomLocal())) return false;
        if (index_ >= chars_.size() || at(index_) != '@' || index_ + 1 >= chars_.size()) return false;
        std::size_t localUnits = 0;
        for (std::size_t i = 0; i < index_; ++i) localUnits += chars_[i].utf16();
        if (localUnits > maximumLocalPart) return false;
        ++index_;
        if (at(index_) != '[') return domain();
        return addressLiteral();
    }

private:
    std::vector<Character> chars_;
    bool topLevel_;
    bool international_;
    std::size_t index_ = 0;

    char at(std::size_t i) const { return i < chars_.size() ? chars_[i].c() : '\0'; }
    bool ascii(std::size_t i) const { return i < chars_.size() && chars_[i].ascii(); }

    bool quotedLocal() {
        bool escaped = false;
        for (index_ = 1; index_ < chars_.size(); ++index_) {
            if (!ascii(index_)) {
                if (!international_) return false;
                escaped = false;
                continue;
            }
            const char c = at(index_);
            if (c == '\\') {
                escaped = !escaped;
            } else if (c == '"' && !escaped) {
                ++index_;
                return index_ < chars_.size();
            } else {
                escaped = false;
            }
        }
        return false;
    }

    bool atomCharacter(std::size_t i) const {
        if (i >= chars_.size()) return false;
        if (!ascii(i)) return international_;
        const char c = at(i);
        return isLetter(c) || isDigit(c) || atomCharacters.find(c) != std::string_view::npos;
    }

    bool dotAtomLocal() {
        std::size_t atomLength = 0;
        for (index_ = 0; index_ < chars_.size(); ++index_) {
            if (atomCharacter(index_)) {
                ++atomLength;
                continue;
            }
            if (at(index_) == '.' && ascii(index_)) {
                if (atomLength == 0) return false;  // leading dot or two dots in a row
                atomLength = 0;
                continue;
            }
            return atomLength > 0;  // a dot right before the end of the local part fails
        }
        return false;
    }

    bool domain() {
        bool lastDigitsOnly = false;
        bool sawDot = false;
        while (true) {
            const std::size_t start = index_;
            if (!(international_ && !ascii(index_)) && !isLetter(at(index_)) && !isDigit(at(index_)))
                return false;
            bool digitsOnly = true;
            for (; index_ < chars_.size(); ++index_) {
                const bool foreign = !ascii(index_);
                const char c = at(index_);
                if (foreign && !international_) break;
                if (!foreign && !isLetter(c) && !isDigit(c) && c != '-') break;
                if (foreign || !isDigit(c)) digitsOnly = false;
            }
            if (index_ - start > maximumLabel || at(index_ - 1) == '-') return false;
            lastDigitsOnly = digitsOnly;
            if (index_ >= chars_.size()) break;
            if (at(index_) != '.') return false;
            sawDot = true;
            if (++index_ >= chars_.size()) return false;
        }
        if (!topLevel_ && !sawDot) return false;
        return !lastDigitsOnly;
    }

    bool ipv4() {
        for (int group = 0; group < 4; ++group) {
            if (group > 0) {
                if (at(index_) != '.') return false;
                ++index_;
            }
            int value = 0;
            std::size_t digits = 0;
            while (index_ < chars_.size() && isDigit(at(index_))) {
                if (++digits > 3) return false;
                value = value * 10 + (at(index_) - '0');
                ++index_;
            }
            if (digits == 0 || value > 255) return false;
        }
        return true;
    }

    bool ipv6() {
        int groups = 0;
        bool doubleColon = false;
        while (true) {
            const std::size_t runStart = index_;
            while (index_ < chars_.size() && isHex(at(index_))) {
                if (index_ - runStart >= 4) return false;
                ++index_;
            }
            if (index_ > runStart && at(index_) == '.' && groups >= 3) {
                index_ = runStart;
                if (!ipv4()) return false;
                return doubleColon ? groups < 6 : groups == 6;
            }
            std::size_t colons = 0;
            while (at(index_) == ':') ++colons, ++index_;
            if (colons == 0) break;
            if (colons > 2 || (colons == 2 && doubleColon)) return false;
            if (colons == 2) doubleColon = true;
            groups += static_cast<int>(colons);
        }
        return groups >= 2 && (doubleColon ? groups < 7 : groups == 7);
    }

    bool addressLiteral() {
        if (chars_.size() - index_ - 1 < 9) return false;
        ++index_;
        std::string prefix;
        for (std::size_t i = index_; i < index_ + 5; ++i) prefix += static_cast<char>(std::tolower(at(i)));
        bool ok;
        if (prefix == "ipv6:") {
            index_ += 5;
            ok = ipv6();
        } else {
            ok = ipv4();
        }
        return ok && at(index_) == ']' && index_ + 1 == chars_.size();
    }
};

}  // namespace

bool EmailValidator::validate(std::string_view text, bool allowTopLevelDomains, bool allowInternational) {
    return Parser(text, allowTopLevelDomains, allowInternational).run();
}

}  // namespace zova
