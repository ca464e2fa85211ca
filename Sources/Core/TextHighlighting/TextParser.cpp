/*
 * Turns marker pairs in a text into attributes on an attributed string. The public methods just
 * fill in a set of attributes and hand it to apply, which strips the marker from the string and
 * then walks the pairs in its own copy of the text. The two are matched by words, so no offsets
 * have to be carried from the marked text to the stripped one.
 */
#include "Core/TextHighlighting/TextParser.hpp"

#include <array>
#include <string>

#include "foundation/FatalError.hpp"
#include "foundation/StringSearch.hpp"

namespace zova {
namespace {

// Every marker kind; a span's words are looked up with all of them taken out.
constexpr std::array<std::string_view, 4> kMarkers = {"**", "@@", "^^", "~~"};

std::string withoutMarkers(std::string_view span, std::string_view marker) {
    // The pass's own marker goes first because it need not be one of kMarkers. For "**a @@b@@**"
    // the result is "a b".
    std::string plain = foundation::replacingOccurrences(span, marker, "");
    for (std::string_view other : kMarkers) plain = foundation::replacingOccurrences(plain, other, "");
    return plain;
}

}  // namespace

void TextParser::highlight(std::string_view marker, const ui::UIFont& font,
                           const std::optional<ui::UIColor>& color, std::string_view text,
                           ui::NSMutableAttributedString& string) const {
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = color;
    apply(marker, attributes, text, string);
}

void TextParser::highlight(std::string_view marker, const ui::UIColor& color, std::string_view text,
                           ui::NSMutableAttributedString& string) const {
    ui::TextAttributes attributes;
    attributes.foregroundColor = color;
    apply(marker, attributes, text, string);
}

void TextParser::strikethrough(std::string_view marker, int style, const std::optional<ui::UIColor>& color,
                               std::string_view text, ui::NSMutableAttributedString& string) const {
    ui::TextAttributes attributes;
    // The raw value is cast without a check, so the caller must pass a valid line style.
    attributes.strikethroughStyle = static_cast<ui::NSUnderlineStyle>(style);
    attributes.baselineOffset = 0;
    attributes.foregroundColor = color;
    apply(marker, attributes, text, string);
}

void TextParser::apply(std::string_view marker, const ui::TextAttributes& attributes, std::string_view text,
                       ui::NSMutableAttributedString& string) const {
    // An empty marker would be found at the same place twice and erase nothing, so the loop below
    // would never end.
    foundation::precondition(!marker.empty(), "TextParser: a marker cannot be empty");
    // Copied before `string` changes: callers may hand `string`'s own text.
    std::string work(text);
    string.replaceOccurrences(marker, "", foundation::StringCompareOptions::caseInsensitive,
                              {0, string.length()});

    // Each round takes the first pair off the work text, so the loop ends.
    for (;;) {
        const std::size_t open = work.find(marker);
        if (open == std::string::npos) break;
        // Searching from behind the opening marker keeps the two from overlapping: "***" holds one
        // "**", not a pair.
        const std::size_t close = work.find(marker, open + marker.size());
        if (close == std::string::npos) break;
        const std::size_t spanEnd = close + marker.size();
        // The view points into `work`, so the words must be copied out before the erase. In "Sleep
        // **well** now" open is 6, close 12 and spanEnd 14; plain is "well" and `work` becomes
        // "Sleep  now".
        const std::string plain = withoutMarkers(std::string_view(work).substr(open, spanEnd - open), marker);
        work.erase(open, spanEnd - open);

        // The search covers the whole string again in each round, so two pairs around the same
        // words both land on the first occurrence.
        const ui::NSRange range = string.range(plain);
        if (range.found()) string.addAttributes(attributes, range);
    }
}

}  // namespace zova
