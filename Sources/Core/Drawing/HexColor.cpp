#include "Core/Drawing/HexColor.hpp"

#include <cstdint>
#include <string>

#include "foundation/CharacterSet.hpp"
#include "foundation/Scanner.hpp"
#include "foundation/TextCase.hpp"
#include "foundation/UnicodeText.hpp"

namespace zova {

ui::UIColor colorWithHex(std::string_view hex) {
    std::string text = foundation::uppercased(
        foundation::trimmingCharacters(hex, foundation::CharacterSet::whitespacesAndNewlines()));
    if (text.starts_with('#')) text.erase(0, 1);
    if (foundation::graphemeCount(text) != 6) return ui::UIColor::systemGray();
    // The scanner reads an optional "0X" and digits up to the first other character; no digit
    // at all leaves the value 0.
    foundation::Scanner scanner(text);
    const std::uint64_t value = scanner.scanHexInt64().value_or(0);
    return {double((value >> 16) & 0xFF) / 255.0, double((value >> 8) & 0xFF) / 255.0,
            double(value & 0xFF) / 255.0, 1};
}

}  // namespace zova
