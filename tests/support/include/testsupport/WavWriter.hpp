#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include "media/WavWriter.hpp"

namespace testsupport {

// Writes a 16-bit PCM WAV of `seconds` at `rate` Hz with `channels` equal channels, the sample
// at time t given by `signal` (clamped to −1…1). Fixtures that cannot be written end the test.
inline void writeWav(const std::filesystem::path& path, double seconds, int rate, int channels,
                     const std::function<double(double t)>& signal) {
    const auto frames = static_cast<std::uint64_t>(std::llround(seconds * rate));
    auto writer = media::WavWriter::create(path, {rate, channels, media::WavWriter::SampleFormat::pcm16});
    if (!writer) throw std::runtime_error(writer.error().localizedDescription);
    std::vector<float> slice;
    constexpr std::uint64_t kSliceFrames = 4096;
    for (std::uint64_t frame = 0; frame < frames; frame += kSliceFrames) {
        slice.clear();
        for (std::uint64_t at = frame; at < std::min(frames, frame + kSliceFrames); ++at) {
            const auto value = static_cast<float>(signal(static_cast<double>(at) / rate));
            slice.insert(slice.end(), static_cast<std::size_t>(channels), value);
        }
        if (auto appended = writer->append(slice); !appended)
            throw std::runtime_error(appended.error().localizedDescription);
    }
    if (auto finished = writer->finish(); !finished)
        throw std::runtime_error(finished.error().localizedDescription);
}

// A sine tone as a signal for `writeWav`.
inline std::function<double(double)> tone(double frequency, double amplitude) {
    return [=](double t) { return amplitude * std::sin(2 * M_PI * frequency * t); };
}

}  // namespace testsupport
