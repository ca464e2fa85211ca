#pragma once

#include "foundation/Error.hpp"
#include "foundation/URL.hpp"

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <vector>

namespace media {

class FFmpegDecoder;

// An audio file opened for reading, in the mixer's processing format (48 kHz stereo float,
// interleaved). Opening it is also the check that a file is audio at all.
class AVAudioFile {
public:
    static std::expected<std::unique_ptr<AVAudioFile>, foundation::Error> forReading(
        const foundation::URL& url);
    ~AVAudioFile();

    const foundation::URL& url() const { return url_; }
    double processingSampleRate() const;
    int processingChannelCount() const;
    // What the file itself holds.
    double fileSampleRate() const;
    int fileChannelCount() const;
    std::string codecName() const;
    // Frames in the processing format, from the file's duration (0 when it gives none).
    std::int64_t length() const;
    double durationSeconds() const;

    // The next `frames` frames (fewer at the end, none past it), or why decoding failed.
    std::expected<std::vector<float>, foundation::Error> read(std::size_t frames);
    std::int64_t framePosition() const { return position_; }
    std::expected<void, foundation::Error> setFramePosition(std::int64_t frame);

    struct Private;
    AVAudioFile(const Private&, foundation::URL url, std::unique_ptr<FFmpegDecoder> decoder);

private:
    foundation::URL url_;
    std::unique_ptr<FFmpegDecoder> decoder_;
    std::int64_t position_ = 0;
};

}  // namespace media
