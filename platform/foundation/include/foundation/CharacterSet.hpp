#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// A set of Unicode scalar values, with the platform's predefined sets by Unicode category.
// Immutable; copies share the set and may be used from any thread.
class CharacterSet {
public:
    CharacterSet();  // empty
    // Every scalar of the UTF-8 text.
    static CharacterSet charactersIn(std::string_view characters);
    static CharacterSet range(char32_t first, char32_t last);

    // Zs and the tab.
    static CharacterSet whitespaces();
    // U+000A–U+000D, U+0085, U+2028, U+2029.
    static CharacterSet newlines();
    // Z*, the tab and the newlines.
    static CharacterSet whitespacesAndNewlines();
    static CharacterSet letters();                // L*, M*
    static CharacterSet decimalDigits();          // Nd
    static CharacterSet alphanumerics();          // L*, M*, N*
    static CharacterSet punctuationCharacters();  // P*
    static CharacterSet symbols();                // S*
    static CharacterSet uppercaseLetters();       // Lu, Lt
    static CharacterSet lowercaseLetters();       // Ll
    static CharacterSet controlCharacters();      // Cc, Cf

    bool contains(char32_t scalar) const;
    CharacterSet inverted() const;
    CharacterSet united(const CharacterSet& other) const;
    CharacterSet subtracting(const CharacterSet& other) const;
    CharacterSet intersection(const CharacterSet& other) const;

    friend bool operator==(const CharacterSet& lhs, const CharacterSet& rhs);

    // The set itself, opaque outside the text library.
    struct Storage;
    explicit CharacterSet(std::shared_ptr<const Storage> storage) : storage_(std::move(storage)) {}

private:
    std::shared_ptr<const Storage> storage_;
};

// The text without the leading and trailing scalars that are in `set`.
std::string_view trimmingCharacters(std::string_view text, const CharacterSet& set);
// The pieces between scalars in `set` (empty pieces kept, as the platform keeps them).
std::vector<std::string> componentsSeparatedBy(std::string_view text, const CharacterSet& set);
// The pieces between occurrences of `separator`; the whole text when the separator is empty.
std::vector<std::string> componentsSeparatedBy(std::string_view text, std::string_view separator);

}  // namespace foundation
