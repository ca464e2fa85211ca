#pragma once

#include "foundation/HTTPHeaderFields.hpp"

namespace media {

// How an asset for an address loads, as the platform's asset option keys
// ("AVURLAssetPreferPreciseDurationAndTimingKey", "AVURLAssetHTTPHeaderFieldsKey").
struct AVURLAssetOptions {
    bool preferPreciseDurationAndTiming = false;
    // Sent with every HTTP request for the media.
    foundation::HTTPHeaderFields httpHeaderFields;
};

}  // namespace media
