/*
 * Joins the coders to the JSON text layer. On the way in, text becomes a JSONValue tree and a
 * parser failure becomes a DecodingError. On the way out, finish turns the filled node tree into a
 * JSONValue and write turns that into text, each reporting failure as an EncodingError.
 */
#include "foundation/JSONDecoder.hpp"
#include "foundation/JSONEncoder.hpp"

namespace foundation {

std::expected<JSONValue, DecodingError> JSONDecoder::parse(std::string_view text) {
    auto value = JSONValue::parse(text);
    if (!value)
        return std::unexpected(
            DecodingError::dataCorrupted({}, "The given data was not valid JSON. " + value.error().message));
    return *std::move(value);
}

std::expected<JSONValue, EncodingError> JSONEncoder::finish(detail::EncodingNode& root,
                                                            detail::EncodingContext& context) {
    // A recorded error goes first, so the caller sees the cause and not the vaguer message about
    // an unset root, which a failed encode could also leave behind.
    if (context.error) return std::unexpected(std::move(*context.error));
    if (root.kind == detail::EncodingNode::Kind::unset)
        return std::unexpected(EncodingError::invalidValue({}, "Top-level value did not encode any values."));
    return root.take();
}

std::expected<std::string, EncodingError> JSONEncoder::write(const JSONValue& value) const {
    auto text =
        value.serialized(JSONWritingOptions{outputFormatting.prettyPrinted, outputFormatting.sortedKeys,
                                            outputFormatting.withoutEscapingSlashes});
    if (!text)
        return std::unexpected(
            EncodingError::invalidValue({}, "Unable to encode a number that is not finite."));
    return *std::move(text);
}

}  // namespace foundation
