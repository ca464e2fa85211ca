#pragma once

#include <cstdint>
#include <cstdio>
#include <expected>
#include <filesystem>
#include <memory>
#include <span>

#include "foundation/Error.hpp"

namespace media {

// A WAV file written as samples come: the header goes out first and its sizes are filled in by
// `finish`, so a long render never sits in memory. Samples are interleaved floats in -1…1,
// stored as 16-bit PCM (clamped, rounded) or as 32-bit IEEE floats. The format's 32-bit sizes
// bound a file to `maxFrames`; appending beyond it fails rather than writing a broken file.
class WavWriter {
public:
    enum class SampleFormat { pcm16, float32 };
    struct Format {
        int sampleRate = 48000;
        int channels = 2;
        SampleFormat sampleFormat = SampleFormat::float32;
    };

    // Creates (or truncates) `path`; an error says why the file cannot be written.
    static std::expected<WavWriter, foundation::Error> create(const std::filesystem::path& path,
                                                              Format format);
    // The most frames a WAV file of `format` can hold.
    static std::uint64_t maxFrames(Format format);

    WavWriter(WavWriter&&) noexcept = default;
    WavWriter& operator=(WavWriter&&) noexcept = default;
    // Closes the file; without `finish` its header keeps the sizes of an empty file.
    ~WavWriter() = default;

    // Appends interleaved samples; a partial last frame is an error.
    std::expected<void, foundation::Error> append(std::span<const float> samples);
    // Writes the sizes into the header and closes the file; the file is complete only now.
    std::expected<void, foundation::Error> finish();

    std::uint64_t frames() const { return frames_; }
    const Format& format() const { return format_; }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    WavWriter(std::unique_ptr<std::FILE, Closer> file, std::filesystem::path path, Format format)
        : file_(std::move(file)), path_(std::move(path)), format_(format) {}
    std::unexpected<foundation::Error> failure(int code, const char* what, bool systemReason = true) const;

    std::unique_ptr<std::FILE, Closer> file_;
    std::filesystem::path path_;
    Format format_;
    std::uint64_t frames_ = 0;
};

// The whole of `samples` as one WAV file.
std::expected<void, foundation::Error> writeWav(const std::filesystem::path& path, WavWriter::Format format,
                                                std::span<const float> samples);

}  // namespace media
