/*
 * Builds immutable sets of Unicode scalars on top of ICU and uses them to trim and split UTF-8
 * text. Factories and set operations assemble a local ICU set and hand it to adopt, which wraps it
 * behind a shared pointer to const, so operands stay unchanged and results are new objects. The
 * text functions walk byte offsets one scalar at a time, forwards through scalarOffset and
 * backwards through previousScalarStart, and test the decoded scalar against the set.
 */
#include "foundation/CharacterSet.hpp"

#include <unicode/uniset.h>

#include "IcuSupport.hpp"
#include "foundation/UnicodeText.hpp"

namespace foundation {

struct CharacterSet::Storage {
    icu::UnicodeSet set;
};

namespace {

// Must be the last step of building a set, because ICU ignores edits to a frozen one.
CharacterSet adopt(icu::UnicodeSet set) {
    set.freeze();  // frozen sets are safe to read from many threads
    return CharacterSet(std::make_shared<const CharacterSet::Storage>(CharacterSet::Storage{std::move(set)}));
}

// A modifiable copy: copies of a frozen set stay frozen.
icu::UnicodeSet thawed(const icu::UnicodeSet& frozenSet) {
    std::unique_ptr<icu::UnicodeSet> copy(frozenSet.cloneAsThawed());
    // If ICU cannot allocate the clone, the operation continues from an empty set.
    return copy ? std::move(*copy) : icu::UnicodeSet();
}

// The pattern must be NUL-terminated and use ICU's invariant characters; one that does not parse
// gives an empty set, with no error reported.
CharacterSet fromPattern(const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet set(icu::UnicodeString(pattern, -1, US_INV), status);
    return adopt(U_SUCCESS(status) ? std::move(set) : icu::UnicodeSet());
}

// Decodes the scalar that ends at `end` (exclusive), returning where it starts.
std::size_t previousScalarStart(std::string_view text, std::size_t end) {
    // Needs end > 0. Steps back over at most three continuation bytes: for C3 A9 with end 2, start
    // moves from 1 to 0 and the two bytes decode as one scalar, so 0 is returned. For 'a' followed
    // by a stray 80, the scalar at 0 is only one byte long, so the result is 1.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    // A run of stray continuation bytes is not one scalar: fall back to one byte.
    if (scalarOffset(text.substr(start, end - start), 1) != end - start) return end - 1;
    return start;
}

char32_t scalarAt(std::string_view text, std::size_t start, std::size_t end) {
    const auto scalars = unicodeScalars(text.substr(start, end - start));
    return scalars.empty() ? U'\uFFFD' : scalars.front();
}

}  // namespace

CharacterSet::CharacterSet() : CharacterSet(std::make_shared<const Storage>()) {}

CharacterSet CharacterSet::charactersIn(std::string_view characters) {
    icu::UnicodeSet set;
    for (char32_t scalar : unicodeScalars(characters)) set.add(static_cast<UChar32>(scalar));
    return adopt(std::move(set));
}

CharacterSet CharacterSet::range(char32_t first, char32_t last) {
    // A reversed range is empty. The upper bound is clamped before the cast, so 0x10FFF0 to
    // 0x110000 ends at 0x10FFFF.
    if (first > last || first > 0x10FFFF) return CharacterSet();
    return adopt(icu::UnicodeSet(static_cast<UChar32>(first),
                                 static_cast<UChar32>(std::min<char32_t>(last, 0x10FFFF))));
}

// The function-local static parses the pattern once, on first call and under the language's
// thread-safe initialization; later calls return copies of that set.
#define ZOVA_PREDEFINED_SET(name, pattern)                    \
    CharacterSet CharacterSet::name() {                       \
        static const CharacterSet set = fromPattern(pattern); \
        return set;                                           \
    }

// Backslashes are doubled so that ICU, not the compiler, reads the escapes. \p{Z} already includes
// U+2028 and U+2029, so whitespacesAndNewlines equals the union of the two sets before it.
ZOVA_PREDEFINED_SET(whitespaces, "[\\p{Zs}\\u0009]")
ZOVA_PREDEFINED_SET(newlines, "[\\u000A-\\u000D\\u0085\\u2028\\u2029]")
ZOVA_PREDEFINED_SET(whitespacesAndNewlines, "[\\p{Z}\\u0009-\\u000D\\u0085]")
ZOVA_PREDEFINED_SET(letters, "[\\p{L}\\p{M}]")
ZOVA_PREDEFINED_SET(decimalDigits, "[\\p{Nd}]")
ZOVA_PREDEFINED_SET(alphanumerics, "[\\p{L}\\p{M}\\p{N}]")
ZOVA_PREDEFINED_SET(punctuationCharacters, "[\\p{P}]")
ZOVA_PREDEFINED_SET(symbols, "[\\p{S}]")
ZOVA_PREDEFINED_SET(uppercaseLetters, "[\\p{Lu}\\p{Lt}]")
ZOVA_PREDEFINED_SET(lowercaseLetters, "[\\p{Ll}]")
ZOVA_PREDEFINED_SET(controlCharacters, "[\\p{Cc}\\p{Cf}]")

#undef ZOVA_PREDEFINED_SET

bool CharacterSet::contains(char32_t scalar) const {
    return storage_->set.contains(static_cast<UChar32>(scalar));
}

CharacterSet CharacterSet::inverted() const {
    icu::UnicodeSet set = thawed(storage_->set);
    // Complements over the whole code point range, so unassigned code points become members and an
    // inverted empty set contains everything.
    set.complement();
    return adopt(std::move(set));
}

CharacterSet CharacterSet::united(const CharacterSet& other) const {
    icu::UnicodeSet set = thawed(storage_->set);
    set.addAll(other.storage_->set);
    return adopt(std::move(set));
}

CharacterSet CharacterSet::subtracting(const CharacterSet& other) const {
    icu::UnicodeSet set = thawed(storage_->set);
    set.removeAll(other.storage_->set);
    return adopt(std::move(set));
}

CharacterSet CharacterSet::intersection(const CharacterSet& other) const {
    icu::UnicodeSet set = thawed(storage_->set);
    set.retainAll(other.storage_->set);
    return adopt(std::move(set));
}

bool operator==(const CharacterSet& lhs, const CharacterSet& rhs) {
    // Compares members rather than storage pointers, so sets built separately can be equal.
    return lhs.storage_->set == rhs.storage_->set;
}

// The result is a view into the caller's text and must not outlive that buffer.
std::string_view trimmingCharacters(std::string_view text, const CharacterSet& set) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t next = start + scalarOffset(text.substr(start), 1);
        if (!set.contains(scalarAt(text, start, next))) break;
        start = next;
    }
    std::size_t end = text.size();
    // When the first loop consumed everything, end equals start and the result is empty; the
    // condition also keeps previousScalarStart from being called with end 0.
    while (end > start) {
        const std::size_t previous = previousScalarStart(text, end);
        if (!set.contains(scalarAt(text, previous, end))) break;
        end = previous;
    }
    return text.substr(start, end - start);
}

std::vector<std::string> componentsSeparatedBy(std::string_view text, const CharacterSet& set) {
    // Starting with one piece means empty text gives one empty string, and each separator scalar
    // opens another: "a,,b" split on a comma gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t next = offset + scalarOffset(text.substr(offset), 1);
        if (set.contains(scalarAt(text, offset, next))) {
            pieces.emplace_back();
        } else {
            pieces.back().append(text.substr(offset, next - offset));
        }
        offset = next;
    }
    return pieces;
}

std::vector<std::string> componentsSeparatedBy(std::string_view text, std::string_view separator) {
    // An empty separator would match at start forever without advancing, so the text is returned
    // whole.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // After a trailing separator start equals text.size(), which substr accepts, so the last piece
    // is empty.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace foundation
