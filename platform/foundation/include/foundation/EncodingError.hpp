#pragma once

#include "foundation/CodingPath.hpp"
#include "foundation/Error.hpp"

#include <string>

namespace foundation {

// Why a value could not be encoded: only `invalidValue` exists (a number that is not finite,
// a date the strategy cannot write, a top-level value of the wrong kind).
struct EncodingError {
    enum class Kind { invalidValue };

    Kind kind = Kind::invalidValue;
    CodingPath codingPath;
    std::string debugDescription;

    static EncodingError invalidValue(CodingPath path, std::string description) {
        return EncodingError{Kind::invalidValue, std::move(path), std::move(description)};
    }

    std::string description() const;
    // The error in the Cocoa domain (4866).
    Error error() const;

    friend bool operator==(const EncodingError&, const EncodingError&) = default;
};

}  // namespace foundation
