/*
 * Reads an audio file as interleaved floats in the rate and channel count of `AudioFormat`, and
 * reports the file's own format separately. `forReading` opens the decoder; after that `read` and
 * `setFramePosition` move the decoder and `position_` together, on the calling thread.
 */
#include "media/AVAudioFile.hpp"

#include "AssetSource.hpp"
#include "FFmpegDecoder.hpp"
#include "media/AVURLAsset.hpp"
#include "media/AudioFormat.hpp"

#include <cmath>

namespace media {

// An empty tag the constructor asks for: `make_unique` could not reach a private constructor, so
// `forReading` passes this instead.
struct AVAudioFile::Private {};

AVAudioFile::AVAudioFile(const Private&, foundation::URL url, std::unique_ptr<FFmpegDecoder> decoder)
    : url_(std::move(url)), decoder_(std::move(decoder)) {}
// Defined here because the `unique_ptr` member needs the complete `FFmpegDecoder` to delete it.
AVAudioFile::~AVAudioFile() = default;

std::expected<std::unique_ptr<AVAudioFile>, foundation::Error> AVAudioFile::forReading(
    const foundation::URL& url) {
    // The same resolution as an asset (files and app resources), opened on this thread.
    auto factory = AVURLAsset::make(url)->source()->decoderFactory();
    auto decoder = factory(std::make_shared<ActivityBaton>());
    if (!decoder) return std::unexpected(decoder.error());
    return std::make_unique<AVAudioFile>(Private{}, url, std::move(*decoder));
}

double AVAudioFile::processingSampleRate() const { return AudioFormat::kSampleRate; }
int AVAudioFile::processingChannelCount() const { return AudioFormat::kChannels; }
double AVAudioFile::fileSampleRate() const { return decoder_->info().sourceSampleRate; }
int AVAudioFile::fileChannelCount() const { return decoder_->info().sourceChannels; }
std::string AVAudioFile::codecName() const { return decoder_->info().codecName; }
double AVAudioFile::durationSeconds() const { return decoder_->info().durationSeconds.value_or(0.0); }
// Worked out from the duration, not counted: 1.5 s at 48000 frames a second would give 72000. An
// unknown duration gives 0.
std::int64_t AVAudioFile::length() const {
    return static_cast<std::int64_t>(std::llround(durationSeconds() * AudioFormat::kSampleRate));
}

std::expected<std::vector<float>, foundation::Error> AVAudioFile::read(std::size_t frames) {
    std::vector<float> samples(frames * AudioFormat::kChannels);
    auto read = decoder_->read(samples.data(), frames);
    if (!read) return std::unexpected(read.error());
    // A short read shrinks the vector to the frames delivered.
    samples.resize(*read * AudioFormat::kChannels);
    position_ += static_cast<std::int64_t>(*read);
    return samples;
}

std::expected<void, foundation::Error> AVAudioFile::setFramePosition(std::int64_t frame) {
    const std::int64_t target = std::max<std::int64_t>(0, frame);
    auto sought = decoder_->seek(static_cast<double>(target) / AudioFormat::kSampleRate);
    if (!sought) return sought;
    // Moved only after the seek succeeded, so a failed one leaves the old position.
    position_ = target;
    return {};
}

}  // namespace media
