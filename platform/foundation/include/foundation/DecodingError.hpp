#pragma once

#include "foundation/CodingPath.hpp"
#include "foundation/Error.hpp"

#include <optional>
#include <string>

namespace foundation {

// Why a value could not be decoded, as the platform reports it: the kind, where (the coding
// path of the value, or of the container for a missing key) and a readable explanation.
struct DecodingError {
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    Kind kind = Kind::dataCorrupted;
    CodingPath codingPath;
    std::string debugDescription;
    // The missing key, for `keyNotFound`.
    std::optional<CodingKey> key;

    static DecodingError typeMismatch(CodingPath path, std::string description);
    static DecodingError valueNotFound(CodingPath path, std::string description);
    static DecodingError keyNotFound(CodingKey key, CodingPath path);
    static DecodingError dataCorrupted(CodingPath path, std::string description);

    // "keyNotFound at data[2].cover: No value associated with key "url"."
    std::string description() const;
    // The error in the Cocoa domain (4865 for a missing value or key, 4864 otherwise), with the
    // description and coding path in its user information.
    Error error() const;

    friend bool operator==(const DecodingError&, const DecodingError&) = default;
};

std::string_view toString(DecodingError::Kind kind);

}  // namespace foundation
