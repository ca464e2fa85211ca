#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

namespace testsupport {

// Writes a 16-bit PCM WAV of `seconds` at `rate` Hz with `channels` equal channels, the sample
// at time t given by `signal` (clamped to −1…1).
inline void writeWav(const std::filesystem::path& path, double seconds, int rate, int channels,
                     const std::function<double(double t)>& signal) {
    const auto frames = static_cast<std::uint32_t>(std::llround(seconds * rate));
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::ofstream out(path, std::ios::binary);
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    out.write("data", 4);
    put32(dataBytes);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double value = std::clamp(signal(static_cast<double>(frame) / rate), -1.0, 1.0);
        const auto sample = static_cast<std::int16_t>(std::lround(value * 32767));
        for (int channel = 0; channel < channels; ++channel) put16(static_cast<std::uint16_t>(sample));
    }
}

// A sine tone as a signal for `writeWav`.
inline std::function<double(double)> tone(double frequency, double amplitude) {
    return [=](double t) { return amplitude * std::sin(2 * M_PI * frequency * t); };
}

}  // namespace testsupport
