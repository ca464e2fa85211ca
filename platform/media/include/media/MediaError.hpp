#pragma once

#include "foundation/Error.hpp"

#include <string>

namespace media {

// Errors of the media layer, in the platform's media error domain.
inline constexpr const char* kAVFoundationErrorDomain = "AVFoundationErrorDomain";

enum class MediaErrorCode : long {
    unknown = -11800,
    fileFormatNotRecognized = -11828,
    decodeFailed = -11821,
    contentIsUnavailable = -11863,
    fileNotFound = -11829,
    operationCancelled = -11805,
};

// The HTTP status (decimal text) of a media request the server refused, in the error's user info.
inline constexpr const char* kMediaErrorHTTPStatusCodeKey = "HTTPStatusCode";

inline foundation::Error makeMediaError(MediaErrorCode code, std::string description) {
    return foundation::Error{kAVFoundationErrorDomain, static_cast<long>(code), std::move(description), {}};
}

}  // namespace media
