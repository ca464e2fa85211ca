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
#include "testsupport/WavWriter.hpp"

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
    testsupport::writeWav(path, seconds, rate, channels, signal);
    return path;
}

using testsupport::tone;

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
