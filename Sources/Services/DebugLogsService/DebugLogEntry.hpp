#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Services/DebugLogsService/DebugLogKind.hpp"

namespace zova {

// The stored text forms of the debug log.
struct DebugLogEntry {
    DebugLogEntry() = delete;

    // The line under every entry.
    static constexpr std::string_view separator =
        "\n ---------------------------------------------------------------------\n";
    // A stored log longer than this many characters loses its first quarter before the next
    // entry is appended.
    static constexpr std::size_t characterLimit = 0x20000;

    // "<-| ", the kind's marker and a blank (neither for `plain`, only the blank without kind),
    // the message with every line break followed by "| ", then `separator`.
    static std::string make(std::string_view message, std::optional<DebugLogKind> kind);

    // The message that opens a session's part of the log (logged without kind).
    static std::string sessionHeaderMessage(std::string_view date);

    // `log` with `entry` appended on a new line, after dropping the log's first quarter when it
    // is over the limit. Characters are counted as Unicode scalars, and the cut moves forward
    // to the next character boundary a person would see, so no character is ever split.
    static std::string appending(std::string_view log, std::string_view entry);
};

}  // namespace zova
