/*
 * Converts between raw bytes and JSONValue trees, with failures given as Cocoa errors whose detail
 * sits under NSDebugDescription. Both directions accept only an array or object at the top level
 * unless fragmentsAllowed is set.
 */
#include "foundation/JSONSerialization.hpp"

namespace foundation {
namespace {

Error readError(std::string debugDescription) {
    Error error{
        kCocoaErrorDomain, 3840, "The data couldn’t be read because it isn’t in the correct format.", {}};
    error.userInfo["NSDebugDescription"] = std::move(debugDescription);
    return error;
}

Error writeError(std::string debugDescription) {
    Error error{
        kCocoaErrorDomain, 3851, "The data couldn’t be written because it isn’t in the correct format.", {}};
    error.userInfo["NSDebugDescription"] = std::move(debugDescription);
    return error;
}

}  // namespace

std::expected<JSONValue, Error> JSONSerialization::jsonObject(const Data& data, ReadingOptions options) {
    // The bytes are viewed, not copied. Empty data gives an empty view, which parse refuses.
    auto value = JSONValue::parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    if (!value) return std::unexpected(readError(value.error().message));
    // Checked after parsing, so the text 5 is read successfully and then refused, while broken
    // text gets the parser's message.
    if (!options.fragmentsAllowed && !value->isArray() && !value->isObject())
        return std::unexpected(
            readError("JSON text did not start with array or object and option to allow fragments not set."));
    return *std::move(value);
}

std::expected<Data, Error> JSONSerialization::data(const JSONValue& object, WritingOptions options) {
    // Checked before writing, so a lone NaN without fragmentsAllowed is reported as a wrong
    // top-level type and not as a bad number.
    if (!options.fragmentsAllowed && !object.isArray() && !object.isObject())
        return std::unexpected(writeError("Invalid top-level type in JSON write"));
    const auto text =
        object.serialized({options.prettyPrinted, options.sortedKeys, options.withoutEscapingSlashes});
    if (!text) return std::unexpected(writeError("Invalid number value (NaN or infinity) in JSON write"));
    return dataFromString(*text);
}

bool JSONSerialization::isValidJSONObject(const JSONValue& object) {
    // Does a complete write and drops the text, so it costs as much as writing. That is how a
    // non-finite number deep in the tree is found.
    return (object.isArray() || object.isObject()) && object.serialized().has_value();
}

}  // namespace foundation
