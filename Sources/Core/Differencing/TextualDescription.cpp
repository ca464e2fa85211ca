/*
 * Wraps text in double quotes and escapes it in one pass over its bytes, so that strings in debug
 * output show where they begin and end.
 */
#include "Core/Differencing/TextualDescription.hpp"

#include <cstdio>

namespace differencing::detail {

std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (const char character : text) {
        switch (character) {
            case '"':
                result += "\\\"";
                break;
            case '\\':
                result += "\\\\";
                break;
            case '\n':
                result += "\\n";
                break;
            case '\r':
                result += "\\r";
                break;
            case '\t':
                result += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(character) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u{%x}", static_cast<unsigned>(character));
                    result += escape;
                } else {
                    result += character;
                }
        }
    }
    return result + "\"";
}

}  // namespace differencing::detail
