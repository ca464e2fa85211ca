#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace media {

// What the delegate tells the loader about the resource before any of its bytes are used.
struct AVAssetResourceLoadingContentInformationRequest {
    std::optional<std::string> contentType;  // a type identifier or MIME type, e.g. "audio/mpeg"
    std::int64_t contentLength = 0;          // bytes
    bool isByteRangeAccessSupported = false;
};

}  // namespace media
