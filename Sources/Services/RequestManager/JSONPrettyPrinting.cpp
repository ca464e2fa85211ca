/*
 * Parses the bytes and writes the value out anew, so the layout is the serializer's and not the
 * input's.
 */
#include "Services/RequestManager/JSONPrettyPrinting.hpp"

#include "Services/RequestManager/MessageError.hpp"
#include "foundation/JSONValue.hpp"

namespace zova {

std::expected<std::optional<std::string>, foundation::Error> prettyPrintedJSONString(
    const foundation::Data& data, std::string_view inset) {
    auto parsed = foundation::JSONValue::parse(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    if (!parsed) return std::unexpected(makeMessageError(parsed.error().message));
    auto pretty = parsed->serialized(foundation::JSONWritingOptions{.prettyPrinted = true});
    // JSON that parsed but cannot be written gives an empty optional, not an error.
    if (!pretty) return std::optional<std::string>();
    std::string result(inset);
    // The first line has its inset already; with inset "> ", a line break is followed by "> "
    // before the next character.
    for (char c : *pretty) {
        result += c;
        if (c == '\n') result += inset;
    }
    return std::optional<std::string>(std::move(result));
}

}  // namespace zova
