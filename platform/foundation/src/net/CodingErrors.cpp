/*
 * Builds the errors that decoding and encoding report, and turns them into one line of text or a
 * general Error. The factories fix the kind and take over the path and description; description()
 * joins kind, path and detail, and error() puts that line and the path text into userInfo. Both
 * error types go through describeCodingPath, so a place in the data reads the same for either.
 */
#include "foundation/CodingPath.hpp"
#include "foundation/DecodingError.hpp"
#include "foundation/EncodingError.hpp"

namespace foundation {

// An empty path gives empty text. The key items, the index 2 and the key name give
// "items[2].name".
std::string describeCodingPath(const CodingPath& path) {
    std::string text;
    for (const auto& key : path) {
        if (key.intValue) {
            text += "[" + std::to_string(*key.intValue) + "]";
        } else {
            // The dot goes between parts, so a leading key gets none; an index brings its own
            // brackets instead.
            if (!text.empty()) text.push_back('.');
            text += key.stringValue;
        }
    }
    return text;
}

std::string_view toString(DecodingError::Kind kind) {
    switch (kind) {
        case DecodingError::Kind::typeMismatch:
            return "typeMismatch";
        case DecodingError::Kind::valueNotFound:
            return "valueNotFound";
        case DecodingError::Kind::keyNotFound:
            return "keyNotFound";
        case DecodingError::Kind::dataCorrupted:
            return "dataCorrupted";
    }
    return "unknown";
}

DecodingError DecodingError::typeMismatch(CodingPath path, std::string description) {
    return DecodingError{Kind::typeMismatch, std::move(path), std::move(description), std::nullopt};
}

DecodingError DecodingError::valueNotFound(CodingPath path, std::string description) {
    return DecodingError{Kind::valueNotFound, std::move(path), std::move(description), std::nullopt};
}

DecodingError DecodingError::keyNotFound(CodingKey key, CodingPath path) {
    // The text is built before the key is moved into the error, since a moved-from key has no
    // dependable text.
    std::string description = "No value associated with key \"" + key.stringValue + "\".";
    return DecodingError{Kind::keyNotFound, std::move(path), std::move(description), std::move(key)};
}

DecodingError DecodingError::dataCorrupted(CodingPath path, std::string description) {
    return DecodingError{Kind::dataCorrupted, std::move(path), std::move(description), std::nullopt};
}

std::string DecodingError::description() const {
    std::string text(toString(kind));
    // An empty path drops the "at" part, so the kind is followed directly by the colon.
    if (!codingPath.empty()) text += " at " + describeCodingPath(codingPath);
    return text + ": " + debugDescription;
}

Error DecodingError::error() const {
    // A missing key and a null value share one code and message; wrong types and corrupted data
    // share the other.
    const bool missing = kind == Kind::keyNotFound || kind == Kind::valueNotFound;
    Error error{kCocoaErrorDomain,
                missing ? 4865 : 4864,
                missing ? "The data couldn’t be read because it is missing."
                        : "The data couldn’t be read because it isn’t in the correct format.",
                {}};
    error.userInfo["NSDebugDescription"] = description();
    error.userInfo["NSCodingPath"] = describeCodingPath(codingPath);
    return error;
}

std::string EncodingError::description() const {
    std::string text = "invalidValue";
    if (!codingPath.empty()) text += " at " + describeCodingPath(codingPath);
    return text + ": " + debugDescription;
}

Error EncodingError::error() const {
    Error error{
        kCocoaErrorDomain, 4866, "The data couldn’t be written because it isn’t in the correct format.", {}};
    error.userInfo["NSDebugDescription"] = description();
    error.userInfo["NSCodingPath"] = describeCodingPath(codingPath);
    return error;
}

}  // namespace foundation
