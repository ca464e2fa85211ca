#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/NSMutableAttributedString.hpp"

namespace zova {

// Styling parts of a text by what they say: each text of the list, in order, gets the
// attributes over its first (exact, case-sensitive) occurrence; a text that does not occur is
// skipped.
void addAttributes(ui::NSMutableAttributedString& text, const ui::TextAttributes& attributes,
                   const std::vector<std::string>& toFirstOccurrenceOf);
void setColor(ui::NSMutableAttributedString& text, const ui::UIColor& color,
              const std::vector<std::string>& parts);
void setFont(ui::NSMutableAttributedString& text, const ui::UIFont& font,
             const std::vector<std::string>& parts);
// A link to `address` over the first occurrence of `part`; an address that is no URL, or a part
// that does not occur, changes nothing.
void addLink(ui::NSMutableAttributedString& text, std::string_view address, const std::string& part);

}  // namespace zova
