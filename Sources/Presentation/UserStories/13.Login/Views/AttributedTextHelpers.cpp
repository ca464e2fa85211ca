/*
 * Styles parts of an attributed text by searching for their wording; the colour, font and link
 * helpers each fill in one attribute and leave the search to addAttributes.
 */
#include "Presentation/UserStories/13.Login/Views/AttributedTextHelpers.hpp"

#include "foundation/URL.hpp"

namespace zova {

void addAttributes(ui::NSMutableAttributedString& text, const ui::TextAttributes& attributes,
                   const std::vector<std::string>& toFirstOccurrenceOf) {
    for (const auto& part : toFirstOccurrenceOf) {
        // An empty text would be found at position 0 and yield a range of length zero.
        if (part.empty()) continue;
        const auto at = text.string().find(part);
        if (at == std::string::npos) continue;
        // Position and length both count the char units of the string, not visible characters.
        text.addAttributes(attributes, {at, part.size()});
    }
}

void setColor(ui::NSMutableAttributedString& text, const ui::UIColor& color,
              const std::vector<std::string>& parts) {
    addAttributes(text, {.foregroundColor = color}, parts);
}

void setFont(ui::NSMutableAttributedString& text, const ui::UIFont& font,
             const std::vector<std::string>& parts) {
    addAttributes(text, {.font = font}, parts);
}

void addLink(ui::NSMutableAttributedString& text, std::string_view address, const std::string& part) {
    const auto url = foundation::URL::make(address);
    // A relative address can parse as a URL yet has no scheme, so it is turned away as well.
    if (!url || url->scheme().empty()) return;
    addAttributes(text, {.link = std::string(address)}, {part});
}

}  // namespace zova
