#pragma once

#include <cstdint>

namespace media {

// The one format the mixer works in: every decoder resamples to it and every output plays it.
struct AudioFormat {
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;                      // interleaved left, right
    static constexpr std::int32_t kTimescale = kSampleRate;  // media times of items count output frames
};

}  // namespace media
