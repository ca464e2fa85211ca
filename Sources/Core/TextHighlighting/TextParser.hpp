#pragma once

#include <optional>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/TextAttributes.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"

namespace zova {

// Localised texts mark the words to emphasise with two-character markers: "**" (a font), "@@"
// and "^^" (a colour), "~~" (a strikethrough). A screen sets the marked text into an attributed
// string with its base font and colour, takes that string's text once as `text`, and runs one
// pass per marker it finds in `text`, always handing the same `text` and the same `string`.
//
// A pass for marker M removes every M from `string`, then styles each pair of Ms in `text`:
// the words between them (with every marker taken out) get the pass's attributes where they
// first occur in `string`'s current text. Spans are found by their words, not their position,
// so the same words standing earlier without markers are the ones styled. An unpaired M is
// only removed. A span whose words are not in `string` (another kind of marker inside it has
// not been removed yet, or `text` is not `string`'s text) is skipped. Any text is accepted.
//
// Holds no state; one instance serves any number of screens and passes.
class TextParser {
public:
    // "**": the font, and the colour when given.
    void highlight(std::string_view marker, const ui::UIFont& font, const std::optional<ui::UIColor>& color,
                   std::string_view text, ui::NSMutableAttributedString& string) const;
    // "@@", "^^": the foreground colour.
    void highlight(std::string_view marker, const ui::UIColor& color, std::string_view text,
                   ui::NSMutableAttributedString& string) const;
    // "~~": the strikethrough style (the platform's raw line-style value: 1 is a single line)
    // with baseline offset 0, and the foreground colour when given.
    void strikethrough(std::string_view marker, int style, const std::optional<ui::UIColor>& color,
                       std::string_view text, ui::NSMutableAttributedString& string) const;

private:
    // The pass itself. `marker` must not be empty.
    void apply(std::string_view marker, const ui::TextAttributes& attributes, std::string_view text,
               ui::NSMutableAttributedString& string) const;
};

template <>
struct LocatorEntry<TextParser> {
    static constexpr std::string_view name = "TextParser";
};

}  // namespace zova
