#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The character sets a URL component may hold unescaped (RFC 3986). Everything outside the set
// is written as %XX of its UTF-8 bytes.
enum class URLCharacterSet {
    user,
    password,
    host,
    path,         // a whole path: "/" stays as it is
    pathSegment,  // one segment: "/" is escaped too
    query,        // a whole query: "&", "=", "/" and "?" stay as they are
    queryItem,    // a query item's name or value: also escapes "&", "=", "+" and "#"
    fragment,
};

// Whether `byte` may appear unescaped in a component of the given kind.
bool isAllowedInURL(unsigned char byte, URLCharacterSet set);

// `text` with every byte outside `set` percent-encoded (upper-case hex, as the platform writes it).
std::string addingPercentEncoding(std::string_view text, URLCharacterSet set);

// `text` with every %XX replaced by its byte; nothing when a "%" is not followed by two hex digits
// or when the decoded bytes are not valid UTF-8 (the platform's rule).
std::optional<std::string> removingPercentEncoding(std::string_view text);

}  // namespace foundation
