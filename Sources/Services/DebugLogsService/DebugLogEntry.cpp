/*
 * Builds the debug log's text without reading or writing the store: a message is framed as an
 * entry, and the entry is then joined to the old log, which is shortened first when it is too
 * long.
 */
#include "Services/DebugLogsService/DebugLogEntry.hpp"

#include "foundation/UnicodeText.hpp"

namespace zova {

std::string DebugLogEntry::make(std::string_view message, std::optional<DebugLogKind> kind) {
    std::string entry = "<-| ";
    // An absent kind also differs from `plain`, so it adds the blank but no marker: "hi" becomes
    // "<-|  hi" without kind and "<-| hi" with `plain`.
    if (kind != DebugLogKind::plain) {
        if (kind) entry += marker(*kind);
        entry += ' ';
    }
    for (const char character : message) {
        entry += character;
        if (character == '\n') entry += "| ";
    }
    entry += separator;
    return entry;
}

std::string DebugLogEntry::sessionHeaderMessage(std::string_view date) {
    return "\n\n\n\n\n\nNEW SESSION STARTING AT " + std::string(date) + "\n\n\n\n\n\n";
}

std::string DebugLogEntry::appending(std::string_view log, std::string_view entry) {
    const std::size_t count = foundation::unicodeScalarCount(log);
    if (count > characterLimit) {
        // A log of 131,076 scalars is cut at scalar 32,769; one of exactly 131,072 is still kept
        // whole.
        const std::size_t scalarCut = foundation::scalarOffset(log, count / 4);
        // Round up to the end of the grapheme the cut falls in.
        const std::size_t graphemes = foundation::graphemeCount(log.substr(0, scalarCut));
        log.remove_prefix(foundation::graphemeOffset(log, graphemes));
    }
    std::string result;
    result.reserve(log.size() + 1 + entry.size());
    result.append(log);
    result += '\n';
    result.append(entry);
    return result;
}

}  // namespace zova
