/*
 * Plays one sound, from a URL or from memory, through a voice of the audio engine. Both `make`
 * functions probe the source first, so a player is returned only for a sound that could be opened.
 * Decoding is done by a segment that is built on demand, replaced on a seek or a change of loops,
 * and dropped on stop; without one, `position_` holds the time. `engineSync` detects the end,
 * resets the player and tells the delegate.
 */
#include "media/AVAudioPlayer.hpp"

#include "AssetSource.hpp"
#include "EngineClientBridge.hpp"
#include "FFmpegDecoder.hpp"
#include "PlaybackSegment.hpp"
#include "VoiceHandle.hpp"
#include "media/AVURLAsset.hpp"
#include "media/AudioFormat.hpp"

#include <algorithm>
#include <cmath>

namespace media {
namespace {

// Opens the sound once, on the calling thread, to check it is audio and learn its length.
std::expected<double, foundation::Error> probe(const AssetSource& source) {
    auto decoder = source.decoderFactory()(std::make_shared<ActivityBaton>());
    if (!decoder) return std::unexpected(decoder.error());
    return (*decoder)->info().durationSeconds.value_or(0.0);
}

std::expected<std::shared_ptr<AVAudioPlayer>, foundation::Error> makePlayer(
    std::shared_ptr<AssetSource> source, auto construct) {
    auto duration = probe(*source);
    if (!duration) return std::unexpected(duration.error());
    return construct(std::move(source), *duration);
}

}  // namespace

AVAudioPlayer::AVAudioPlayer(const Private&, std::shared_ptr<AssetSource> source, double duration)
    : source_(std::move(source)), duration_(duration), voice_(std::make_unique<VoiceHandle>(1.0f)) {}

AVAudioPlayer::~AVAudioPlayer() { dropSegment(); }

std::expected<std::shared_ptr<AVAudioPlayer>, foundation::Error> AVAudioPlayer::make(
    const foundation::URL& contentsOf) {
    auto source = AVURLAsset::make(contentsOf)->source();
    return makePlayer(std::move(source), [&](std::shared_ptr<AssetSource> checked, double duration) {
        auto player = std::make_shared<AVAudioPlayer>(Private{}, std::move(checked), duration);
        player->url_ = contentsOf;
        // Done after `make_shared`, as the bridge takes a shared pointer to the player and the
        // constructor has none to give.
        player->bridge_ = EngineClientBridge<AVAudioPlayer>::install(player);
        return player;
    });
}

std::expected<std::shared_ptr<AVAudioPlayer>, foundation::Error> AVAudioPlayer::make(foundation::Data data) {
    auto source = AssetSource::memory(data);
    return makePlayer(std::move(source), [&](std::shared_ptr<AssetSource> checked, double duration) {
        auto player = std::make_shared<AVAudioPlayer>(Private{}, std::move(checked), duration);
        player->data_ = std::move(data);
        player->bridge_ = EngineClientBridge<AVAudioPlayer>::install(player);
        return player;
    });
}

void AVAudioPlayer::rebuildSegment(double seconds) {
    auto& engine = AudioEngine::shared().core();
    auto segment = std::make_shared<PlaybackSegment>(source_->decoderFactory(), seconds,
                                                     numberOfLoops_ < 0 ? -1 : numberOfLoops_,
                                                     [&engine] { engine.postSync(); });
    segment->start();
    // The voice gets a raw pointer, so the new segment is published before the old one is given up
    // to `retire`.
    voice_->publish(segment.get());
    VoiceHandle::retire(std::exchange(segment_, std::move(segment)));
}

// Clears the voice's pointer before letting the segment go. `currentTime` reads the segment while
// there is one, so a caller that wants to keep the time has to store it in `position_` first, as
// `stop` does.
void AVAudioPlayer::dropSegment() {
    voice_->setRunning(false);
    voice_->publish(nullptr);
    VoiceHandle::retire(std::move(segment_));
    segment_.reset();
}

bool AVAudioPlayer::prepareToPlay() {
    if (!segment_) rebuildSegment(position_);
    return true;
}

bool AVAudioPlayer::play() {
    prepareToPlay();
    playing_ = true;
    voice_->setRunning(true);
    return true;
}

void AVAudioPlayer::pause() {
    position_ = currentTime();
    playing_ = false;
    // The segment stays, so the next `play` goes on with it; `stop` drops it and makes the next
    // `play` open the sound again at the stored position.
    voice_->setRunning(false);
}

void AVAudioPlayer::stop() {
    position_ = currentTime();
    playing_ = false;
    dropSegment();
}

double AVAudioPlayer::currentTime() const {
    if (!segment_) return position_;
    const std::int64_t consumed = segment_->framesConsumed();
    std::int64_t frames = segment_->startFrame() + consumed;
    // Boundaries count frames consumed since the segment began, and the last one passed decides.
    // For a start at frame 1000 and a boundary at 3000, 2500 consumed frames give frame 3500, and
    // 5000 give frame 2000 of the next pass.
    for (std::int64_t boundary : segment_->passBoundaries()) {
        if (boundary <= consumed) frames = consumed - boundary;  // a later pass starts at 0
    }
    // A duration of 0 means unknown, and the huge limit then leaves the time uncapped.
    return std::min(duration_ > 0 ? duration_ : 1e300,
                    static_cast<double>(frames) / AudioFormat::kSampleRate);
}

void AVAudioPlayer::setCurrentTime(double seconds) {
    // In a 10 s sound, 12 becomes 10 and -3 becomes 0; a time that is not finite also becomes 0.
    position_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, std::max(duration_, 0.0)) : 0.0;
    if (segment_) rebuildSegment(position_);
}

void AVAudioPlayer::setNumberOfLoops(int loops) {
    if (loops == numberOfLoops_) return;
    numberOfLoops_ = loops;
    if (segment_) rebuildSegment(currentTime());  // the passes are decoded ahead: start over from here
}

void AVAudioPlayer::setVolume(float volume, double fadeDuration) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    // The fade is counted in frames, so 0.5 s at 48000 frames a second would be 24000. A negative
    // or non-finite fade becomes 0.
    const double frames =
        std::isfinite(fadeDuration) && fadeDuration > 0 ? fadeDuration * AudioFormat::kSampleRate : 0;
    voice_->voice().setGain(volume_, static_cast<std::int64_t>(frames));
}

void AVAudioPlayer::engineSync() {
    // An exhausted segment is not enough: the voice must also have stopped playing it, or the end
    // would be reported too early.
    if (!playing_ || !segment_ || !segment_->isExhausted() || voice_->playing() != nullptr) return;
    // Error and phase are read now, because `dropSegment` gives up the segment that holds them.
    const auto error = segment_->error();
    const bool failed = segment_->phase() == PlaybackSegment::Phase::failed;
    // The player is reset before the delegate hears of the end, so a delegate that calls `play`
    // from its handler starts again from 0 and nothing here undoes it.
    playing_ = false;
    position_ = 0;
    dropSegment();
    auto delegate = delegate_.lock();
    if (!delegate) return;
    auto self = shared_from_this();  // the delegate may drop its player
    if (failed) {
        delegate->audioPlayerDecodeErrorDidOccur(*this, error);
    } else {
        delegate->audioPlayerDidFinishPlaying(*this, true);
    }
}

}  // namespace media
