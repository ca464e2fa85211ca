#pragma once

// Helpers for the media tests: WAV fixtures written on the spot, the committed compressed
// fixtures, and measures of what the mixer rendered.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace mediatest {

inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(ZOVA_MEDIA_FIXTURES) / name;
}

inline std::filesystem::path scratchFile(const std::string& name) {
    const char* home = std::getenv("ZOVA_HOME");
    return std::filesystem::path(home != nullptr ? home : "/tmp") / name;
}

// 16-bit PCM WAV of `seconds` at `rate` Hz, each channel's sample at time t given by `signal`.
inline std::filesystem::path writeWav(const std::string& name, double seconds, int rate, int channels,
                                      const std::function<double(double t)>& signal) {
    const auto path = scratchFile(name);
    const auto frames = static_cast<std::uint32_t>(std::llround(seconds * rate));
    const std::uint32_t dataBytes = frames * channels * 2;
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
    return path;
}

inline std::function<double(double)> tone(double frequency, double amplitude) {
    return [=](double t) { return amplitude * std::sin(2 * M_PI * frequency * t); };
}

// Root mean square of the left channel of interleaved stereo, over [from, to) frames.
inline double rms(const std::vector<float>& stereo, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, stereo.size() / 2);
    if (to <= from) return 0;
    double sum = 0;
    for (std::size_t frame = from; frame < to; ++frame) sum += double(stereo[2 * frame]) * stereo[2 * frame];
    return std::sqrt(sum / double(to - from));
}

inline double peak(const std::vector<float>& stereo) {
    double top = 0;
    for (float sample : stereo) top = std::max(top, double(std::fabs(sample)));
    return top;
}

}  // namespace mediatest
