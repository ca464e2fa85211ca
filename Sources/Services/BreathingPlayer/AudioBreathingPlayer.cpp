/*
 * Loops one audio file through a queue player and a looper, and turns a one-second time observer
 * into progress reports for the delegate. Position and length are read from the queue's current
 * item, so progress starts over with each pass. stop() and the destructor share periodicObserver_,
 * which is empty once there is no observer left to remove.
 */
#include "Services/BreathingPlayer/AudioBreathingPlayer.hpp"

#include <fmt/core.h>
#include <cstdio>
#include <cstdlib>

#include "Services/PlayerContract/AudioPlayableDelegate.hpp"
#include "foundation/Task.hpp"
#include "media/AVPlayerLooper.hpp"
#include "media/AVQueuePlayer.hpp"
#include "media/AVURLAsset.hpp"

namespace zova {

// Defined only in this source file, so code elsewhere cannot build one and must go through make(),
// although make_shared needs the constructor to be public.
struct AudioBreathingPlayer::Private {
    explicit Private() = default;
};

std::shared_ptr<AudioBreathingPlayer> AudioBreathingPlayer::make(
    const foundation::URL& url, std::weak_ptr<AudioPlayableDelegate> delegate,
    std::shared_ptr<IDebugLogsService> debugLogs) {
    auto player = std::make_shared<AudioBreathingPlayer>(Private(), url, std::move(debugLogs));
    // The delegate comes before setUp(), which reports readiness at its end. setUp() is not part
    // of the constructor because weak_from_this() gives nothing until a shared_ptr owns the
    // object.
    player->setDelegate(std::move(delegate));
    player->setUp();
    return player;
}

AudioBreathingPlayer::AudioBreathingPlayer(const Private&, foundation::URL url,
                                           std::shared_ptr<IDebugLogsService> debugLogs)
    : url_(std::move(url)), debugLogs_(std::move(debugLogs)), queuePlayer_(media::AVQueuePlayer::make()) {}

AudioBreathingPlayer::~AudioBreathingPlayer() {
    // Looping ends first, so the looper does not refill the queue while it is being emptied.
    if (playerLooper_) playerLooper_->disableLooping();
    queuePlayer_->pause();
    if (periodicObserver_) queuePlayer_->removeTimeObserver(*periodicObserver_);
    queuePlayer_->removeAllItems();
    trace(debugLogs_, "\n\nAudioBreathingPlayer DEINIT\n\n");
}

void AudioBreathingPlayer::setUp() {
    // The file itself, by its decoded path (a resource address may carry percent escapes).
    const auto fileURL = url_.isFileURL() ? foundation::URL::fileURL(url_.filePath()) : url_;
    auto item = media::AVPlayerItem::make(media::AVURLAsset::make(fileURL));
    playerLooper_ = media::AVPlayerLooper::make(queuePlayer_, std::move(item), media::kCMTimeRangeInvalid);
    std::weak_ptr<AudioBreathingPlayer> weakSelf = weak_from_this();
    periodicObserver_ = queuePlayer_->addPeriodicTimeObserver(
        media::CMTimeMake(1, 1), foundation::mainExecutor(), [weakSelf](media::CMTime) {
            // The weak reference keeps the observer from holding the player alive and turns a late
            // tick into nothing.
            if (auto self = weakSelf.lock()) self->tick();
        });
    // Playback starts only when the session player asks.
    if (auto listener = delegate()) listener->audioPlayableIsReadyToPlay(*this, true);
}

void AudioBreathingPlayer::tick() {
    const auto& item = queuePlayer_->currentItem();
    // While the length is unknown or zero no report is sent, not even one of 0.
    if (!item || !item->duration().isNumeric() || item->duration().seconds() <= 0) return;
    auto listener = delegate();
    if (!listener) return;
    listener->audioPlayableDidProgress(*this, playedFraction());
}

// For example, 3.337 s into a 10 s pass is 0.3337, printed as "0.33" and read back as 0.33.
double AudioBreathingPlayer::playedFraction() const {
    const double length = duration();
    if (length <= 0) return 0;
    const double fraction = currentTime() / length;
    // Negated so that NaN, which fails every ordered comparison, also gives 0.
    if (!(fraction >= 0)) return 0;
    // Two decimals, as text and back: 0.1 comes out exactly as the literal 0.1.
    const auto text = fmt::format("{:.2f}", fraction);
    char* end = nullptr;
    const double rounded = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0 : rounded;
}

void AudioBreathingPlayer::setVolume(float volume) {
    volume_ = volume;
    queuePlayer_->setVolume(volume);
}

double AudioBreathingPlayer::currentTime() const {
    const auto time = queuePlayer_->currentTime();
    return time.isNumeric() ? time.seconds() : 0;
}

double AudioBreathingPlayer::duration() const {
    const auto& item = queuePlayer_->currentItem();
    if (!item || !item->duration().isNumeric()) return 0;
    return item->duration().seconds();
}

// Read from the item's timebase, so it is the rate at which the item is moving and not the one
// asked for.
float AudioBreathingPlayer::rate() const {
    const auto& item = queuePlayer_->currentItem();
    if (!item) return 0;
    const auto timebase = item->timebase();
    return timebase ? static_cast<float>(timebase->rate) : 0.0f;
}

void AudioBreathingPlayer::play() { queuePlayer_->play(); }

void AudioBreathingPlayer::pause() { queuePlayer_->pause(); }

void AudioBreathingPlayer::stop() {
    queuePlayer_->pause();
    if (periodicObserver_) {
        queuePlayer_->removeTimeObserver(*periodicObserver_);
        // Cleared so that neither a second stop() nor the destructor removes the same observer
        // again. Only setUp() adds one, so a later play() brings no reports back.
        periodicObserver_.reset();
    }
}

}  // namespace zova
