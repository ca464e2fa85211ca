/*
 * Lays out list fields as text: the entries are joined first and indented afterwards, so an entry
 * spanning several lines is indented throughout.
 */
#include "Core/Differencing/DebugText.hpp"

namespace differencing::detail {

void appendIndentedLines(std::string& out, std::string_view text, std::size_t indent) {
    bool firstLine = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty()) {
            if (!firstLine) out += '\n';
            firstLine = false;
            out.append(indent, ' ');
            out += piece;
        }
        // Stops after the last piece; npos + 1 would wrap to 0 and loop forever.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

std::string listBlock(const std::vector<std::string>& entries) {
    std::string joined;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (index > 0) joined += ",\n";
        joined += entries[index];
    }
    std::string block = "[\n";
    // With no entries this adds nothing, leaving an empty line between the brackets.
    appendIndentedLines(block, joined, 8);
    block += "\n    ]";
    return block;
}

}  // namespace differencing::detail
