/*
 * Writes float samples to a WAV file as 16-bit integers or 32-bit floats. create puts down a
 * header with a data size of zero, append adds whole frames behind it and counts them, and finish
 * goes back to the start to write the header again with the real size. Without finish, the header
 * still says that there is no data. Errors come back as values carrying a POSIX code and the path.
 */
#include "media/WavWriter.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace media {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint16_t kPCMTag = 1;
constexpr std::uint16_t kFloatTag = 3;
// Samples are converted in slices of this many, so an append needs no buffer of its own size.
constexpr std::size_t kSliceSamples = 8192;

int bytesPerSample(WavWriter::SampleFormat format) {
    return format == WavWriter::SampleFormat::pcm16 ? 2 : 4;
}

// Lowest byte first: 44100 (0xAC44) in two bytes becomes 44 AC. Bits above the requested width are
// dropped.
void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> header(const WavWriter::Format& format, std::uint32_t dataBytes) {
    const auto sampleBytes = static_cast<std::uint32_t>(bytesPerSample(format.sampleFormat));
    const auto blockAlign = static_cast<std::uint32_t>(format.channels) * sampleBytes;
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes);
    auto text = [&](const char* tag) { out.insert(out.end(), tag, tag + 4); };
    text("RIFF");
    // The RIFF size leaves out the tag and the size field itself: 400 data bytes give 436.
    putLE(out, kHeaderBytes - 8 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    putLE(out, 16, 4);
    putLE(out, format.sampleFormat == WavWriter::SampleFormat::pcm16 ? kPCMTag : kFloatTag, 2);
    putLE(out, static_cast<std::uint32_t>(format.channels), 2);
    putLE(out, static_cast<std::uint32_t>(format.sampleRate), 4);
    // Bytes per second: 48000 Hz with two 16-bit channels has a block of 4 bytes and gives 192000.
    putLE(out, static_cast<std::uint32_t>(format.sampleRate) * blockAlign, 4);
    putLE(out, blockAlign, 2);
    putLE(out, sampleBytes * 8, 2);
    text("data");
    putLE(out, dataBytes, 4);
    return out;
}

// "Cannot write /path/mix.wav: No space left on device".
// A logical failure (`systemReason` false) gives no system error text.
foundation::Error wavError(int code, const std::filesystem::path& path, const std::string& what,
                           bool systemReason = true) {
    std::string text = what + " " + path.string();
    if (systemReason && code != 0) text += std::string(": ") + std::strerror(code);
    return foundation::Error{foundation::kPOSIXErrorDomain, code, text, {{"NSFilePath", path.string()}}};
}

// The limits also keep the header fields in range: 1,000,000 Hz with 64 float channels is
// 256,000,000 bytes per second, which fits in 32 bits, and a block of 256 bytes, which fits in 16.
bool validFormat(const WavWriter::Format& format) {
    return format.sampleRate > 0 && format.sampleRate <= 1'000'000 && format.channels > 0 &&
           format.channels <= 64;
}

}  // namespace

// The sizes in the header are 32 bits wide, which bounds the file. 16-bit stereo allows 4294967251
// / 4 = 1073741812 frames. Taking at least one channel avoids a division by zero for a format that
// was not validated.
std::uint64_t WavWriter::maxFrames(Format format) {
    const std::uint64_t blockAlign =
        static_cast<std::uint64_t>(std::max(format.channels, 1)) * bytesPerSample(format.sampleFormat);
    return (std::uint64_t{UINT32_MAX} - kHeaderBytes) / blockAlign;
}

std::expected<WavWriter, foundation::Error> WavWriter::create(const std::filesystem::path& path,
                                                              Format format) {
    if (!validFormat(format))
        return std::unexpected(wavError(EINVAL, path, "No WAV sample format for", false));
    // Opening empties an existing file, so the format is checked first and a bad one leaves that
    // file untouched.
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "wb"));
    if (!file) return std::unexpected(wavError(errno, path, "Cannot write"));
    const auto empty = header(format, 0);
    if (std::fwrite(empty.data(), 1, empty.size(), file.get()) != empty.size())
        return std::unexpected(wavError(errno, path, "Cannot write"));
    return WavWriter(std::move(file), path, format);
}

std::unexpected<foundation::Error> WavWriter::failure(int code, const char* what, bool systemReason) const {
    return std::unexpected(wavError(code, path_, what, systemReason));
}

std::expected<void, foundation::Error> WavWriter::append(std::span<const float> samples) {
    if (!file_) return failure(EBADF, "Already finished:", false);
    const auto channels = static_cast<std::size_t>(format_.channels);
    // A stereo writer refuses 5 samples, as half a frame would shift the channels of everything
    // appended later.
    if (samples.size() % channels != 0) return failure(EINVAL, "Samples end inside a frame of", false);
    const std::uint64_t frames = samples.size() / channels;
    // Compares with the room left instead of adding, so the sum cannot overflow.
    if (frames > maxFrames(format_) - frames_) return failure(EFBIG, "Too long for one WAV file:", false);
    if (format_.sampleFormat == SampleFormat::float32) {
        if (std::fwrite(samples.data(), sizeof(float), samples.size(), file_.get()) != samples.size())
            return failure(errno, "Cannot write");
    } else {
        std::array<std::int16_t, kSliceSamples> slice{};
        for (std::size_t at = 0; at < samples.size(); at += kSliceSamples) {
            const std::size_t count = std::min(kSliceSamples, samples.size() - at);
            for (std::size_t i = 0; i < count; ++i) {
                const float value = samples[at + i];
                // NaN becomes silence, because clamp would let it through and lround has no
                // defined result for it. 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives
                // 16383.5, rounded to 16384.
                const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
                slice[i] = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
            }
            if (std::fwrite(slice.data(), sizeof(std::int16_t), count, file_.get()) != count)
                return failure(errno, "Cannot write");
        }
    }
    // Counted only after every write has succeeded.
    frames_ += frames;
    return {};
}

std::expected<void, foundation::Error> WavWriter::finish() {
    if (!file_) return failure(EBADF, "Already finished:", false);
    const auto blockAlign =
        static_cast<std::uint64_t>(format_.channels) * bytesPerSample(format_.sampleFormat);
    // The cast loses nothing, since append keeps frames_ within maxFrames.
    const auto sized = header(format_, static_cast<std::uint32_t>(frames_ * blockAlign));
    std::FILE* file = file_.get();
    const bool written = std::fseek(file, 0, SEEK_SET) == 0 &&
                         std::fwrite(sized.data(), 1, sized.size(), file) == sized.size() &&
                         std::fflush(file) == 0;
    // Saved now because fclose may change errno; the code of an earlier write failure is the one
    // to report.
    const int code = errno;
    // Closing reports the last write errors (a full disk shows up here at the latest).
    const bool closed = std::fclose(file_.release()) == 0;
    if (!written || !closed) return failure(written ? errno : code, "Cannot write");
    return {};
}

std::expected<void, foundation::Error> writeWav(const std::filesystem::path& path, WavWriter::Format format,
                                                std::span<const float> samples) {
    auto writer = WavWriter::create(path, format);
    if (!writer) return std::unexpected(writer.error());
    if (auto appended = writer->append(samples); !appended) return appended;
    return writer->finish();
}

}  // namespace media
