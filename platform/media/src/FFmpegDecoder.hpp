#pragma once

#include "foundation/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace media {

class ByteSource;

// What a decoder found when it opened its input.
struct DecodedStreamInfo {
    std::optional<double> durationSeconds;  // nothing for a stream of unknown length
    int sourceSampleRate = 0;
    int sourceChannels = 0;
    std::string codecName;
    std::string containerName;
};

// Decodes one audio file or byte source with FFmpeg and resamples it to the mixer's format
// (`AudioFormat`: 48 kHz, stereo, interleaved float). Used by one thread at a time. Damaged
// or truncated data ends decoding with an error or an early end, never a crash.
class FFmpegDecoder {
public:
    static std::expected<std::unique_ptr<FFmpegDecoder>, foundation::Error> open(
        const std::filesystem::path& path);
    static std::expected<std::unique_ptr<FFmpegDecoder>, foundation::Error> open(
        std::shared_ptr<ByteSource> source);
    ~FFmpegDecoder();
    FFmpegDecoder(const FFmpegDecoder&) = delete;
    FFmpegDecoder& operator=(const FFmpegDecoder&) = delete;

    const DecodedStreamInfo& info() const;

    // Up to `frames` output frames into `out` (2 floats each); 0 at the end of the media.
    std::expected<std::size_t, foundation::Error> read(float* out, std::size_t frames);
    // Positions the next read exactly at `seconds` (clamped to the start).
    std::expected<void, foundation::Error> seek(double seconds);

    struct State;

private:
    explicit FFmpegDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace media
