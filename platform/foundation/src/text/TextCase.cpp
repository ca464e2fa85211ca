/*
 * Changes the case of UTF-8 text by converting it to ICU strings and back. A given locale brings
 * its own rules, such as the Turkish dotted capital I; without one, the root rules apply.
 * capitalized() cuts the text at whitespace and newlines, copies those separators unchanged and
 * builds each word from a title-cased start and a lower-cased rest.
 */
#include "foundation/TextCase.hpp"

#include <unicode/ucasemap.h>
#include <unicode/unistr.h>

#include "IcuSupport.hpp"
#include "foundation/CharacterSet.hpp"
#include "foundation/UnicodeText.hpp"

namespace foundation {

namespace {

icu::Locale caseLocale(const std::optional<Locale>& locale) {
    // The root locale, unlike ICU's default locale, keeps results the same on any host.
    return locale ? detail::icuLocale(*locale) : icu::Locale::getRoot();
}

std::string titleCased(std::string_view character, const icu::Locale& locale) {
    icu::UnicodeString text = detail::toIcu(character);
    text.toTitle(nullptr, locale, U_TITLECASE_NO_BREAK_ADJUSTMENT);
    return detail::fromIcu(text);
}

}  // namespace

// The result can be longer than the input: "ß" becomes "SS".
std::string uppercased(std::string_view text, const std::optional<Locale>& locale) {
    icu::UnicodeString mapped = detail::toIcu(text);
    mapped.toUpper(caseLocale(locale));
    return detail::fromIcu(mapped);
}

std::string lowercased(std::string_view text, const std::optional<Locale>& locale) {
    icu::UnicodeString mapped = detail::toIcu(text);
    mapped.toLower(caseLocale(locale));
    return detail::fromIcu(mapped);
}

std::string capitalized(std::string_view text, const std::optional<Locale>& locale) {
    const icu::Locale icu = caseLocale(locale);
    const CharacterSet separators = CharacterSet::whitespacesAndNewlines();
    std::string out;
    out.reserve(text.size());
    // Each word: its first grapheme in title case, the rest lower-cased in one piece (so
    // context rules such as the Greek final sigma apply).
    const auto flushWord = [&](std::string_view word) {
        if (word.empty()) return;
        // Cutting after a whole grapheme keeps combining marks with their base letter. "hELLO"
        // splits into "h" and "ELLO" and gives "Hello".
        const std::size_t first = graphemeOffset(word, 1);
        out += titleCased(word.substr(0, first), icu);
        out += lowercased(word.substr(first), locale);
    };
    std::size_t wordStart = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t next = offset + scalarOffset(text.substr(offset), 1);
        const auto scalars = unicodeScalars(text.substr(offset, next - offset));
        if (!scalars.empty() && separators.contains(scalars.front())) {
            // Adjacent separators produce an empty word, which flushWord ignores, so runs of
            // spaces survive intact.
            flushWord(text.substr(wordStart, offset - wordStart));
            out.append(text.substr(offset, next - offset));
            wordStart = next;
        }
        offset = next;
    }
    // The last word has no separator after it to trigger the flush.
    flushWord(text.substr(wordStart));
    return out;
}

}  // namespace foundation
