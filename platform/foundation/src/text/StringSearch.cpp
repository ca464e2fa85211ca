/*
 * Finds and replaces text, either byte for byte or ignoring case through a regular expression.
 * occurrences() gathers the non-overlapping matches within a range, from left to right; a search
 * then picks the first or last of them, and a replacement walks the whole list. Ranges are used as
 * byte offsets into the full text, even when only part of it is searched.
 */
#include "foundation/StringSearch.hpp"

#include "foundation/NSRegularExpression.hpp"

namespace foundation {

namespace {

using Options = OptionSet<StringCompareOptions>;

// Case-insensitive search is a literal, caseless regular expression.
std::optional<NSRegularExpression> caselessLiteral(std::string_view target) {
    // ignoreMetacharacters makes the target plain text: "a.b" matches a real dot, not any
    // character.
    auto made = NSRegularExpression::make(target, {NSRegularExpression::Options::ignoreMetacharacters,
                                                   NSRegularExpression::Options::caseInsensitive});
    if (!made) return std::nullopt;
    return std::move(*made);
}

std::vector<NSRange> occurrences(std::string_view text, std::string_view target, Options options,
                                 NSRange within) {
    std::vector<NSRange> found;
    // An empty target matches nothing, so a replacement then returns the text unchanged.
    if (target.empty()) return found;
    if (options.contains(StringCompareOptions::caseInsensitive)) {
        const auto expression = caselessLiteral(target);
        if (!expression) return found;
        for (const auto& match : expression->matches(text, {}, within)) found.push_back(match.range());
        return found;
    }
    // substr throws if the location lies beyond the text, so callers pass a range that already
    // fits it.
    const std::string_view searched = text.substr(within.location, within.length);
    // Continues after the whole match, so matches never overlap: "aa" occurs once in "aaa", at 0.
    for (std::size_t at = searched.find(target); at != std::string_view::npos;
         at = searched.find(target, at + target.size())) {
        // Matches are relative to the searched part; adding the location makes them offsets into
        // the full text.
        found.push_back(NSRange{within.location + at, target.size()});
    }
    return found;
}

NSRange clamp(std::string_view text, std::optional<NSRange> range) {
    if (!range) return NSRange{0, text.size()};
    const std::size_t start = std::min(range->location, text.size());
    // Limiting the length by what remains avoids adding location and length, which could overflow.
    // For a text of 5 bytes, {3, 10} becomes {3, 2} and {9, 1} becomes {5, 0}.
    return NSRange{start, std::min(range->length, text.size() - start)};
}

}  // namespace

NSRange rangeOfString(std::string_view text, std::string_view target, Options options,
                      std::optional<NSRange> range) {
    const NSRange within = clamp(text, range);
    const auto found = occurrences(text, target, options, within);
    if (found.empty()) return NSRange{};
    const bool backwards = options.contains(StringCompareOptions::backwards);
    const NSRange chosen = backwards ? found.back() : found.front();
    if (options.contains(StringCompareOptions::anchored)) {
        // Anchored tests only the chosen match: it must begin where the range begins or, when
        // searching backwards, end where the range ends.
        const bool atEdge = backwards ? chosen.end() == within.end() : chosen.location == within.location;
        if (!atEdge) return NSRange{};
    }
    return chosen;
}

bool containsString(std::string_view text, std::string_view target, Options options) {
    return rangeOfString(text, target, options).found();
}

std::string replacingOccurrences(std::string_view text, std::string_view target, std::string_view replacement,
                                 Options options) {
    std::string out;
    std::size_t copied = 0;
    // Relies on matches being in ascending order. Replacements are inserted as they are and not
    // searched again: "a" to "aa" turns "aba" into "aabaa".
    for (const NSRange& found : occurrences(text, target, options, NSRange{0, text.size()})) {
        out.append(text.substr(copied, found.location - copied));
        out.append(replacement);
        copied = found.end();
    }
    // Copies the tail after the last match, or the whole text when there was none.
    out.append(text.substr(copied));
    return out;
}

}  // namespace foundation
