/*
 * Streams one audio URL through the platform player and reports readiness, buffering, progress,
 * failure and the end to a delegate. setupOrReloadStream() asks for a token, builds the item and
 * installs the first observers; once the item is ready and its duration known, the buffer
 * observers follow. Failures go through retryLater(), which tries again or gives up. generation_
 * makes late token answers and retries harmless after a reload or stop, and seekSerial_ does the
 * same for overtaken seeks. Callbacks hold the player weakly, so it must be owned by a shared_ptr.
 */
#include "Services/StreamingPlayer/AudioStreamingPlayer.hpp"

#include <cmath>

#include "Services/ContentAPI/Client/RedirectLogger.hpp"
#include "Services/PlayerContract/AudioPlayableDelegate.hpp"
#include "foundation/ClampedInteger.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/Timer.hpp"
#include "foundation/URLRequest.hpp"
#include "media/AVURLAsset.hpp"
#include "media/CMTimebase.hpp"

namespace zova {
namespace {

using media::KeyValueObservingOption;
using media::KeyValueObservingOptions;

std::string text(bool flag) { return flag ? "true" : "false"; }

// Whole seconds, halves rounded away from zero.
double wholeSeconds(const media::CMTime& time) {
    // Converting to a timescale of 1 does the rounding: 12.4 becomes 12 and 12.5 becomes 13.
    return media::CMTimeGetSeconds(
        media::CMTimeConvertScale(time, 1, media::CMTimeRoundingMethod::roundHalfAwayFromZero));
}

// The platform's shortest decimal form of a double ("12.0", "12.5").
std::string decimal(double value) {
    // Below this limit a whole number fits a long long and prints without an exponent.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value)) + ".0";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    // Takes the first precision that reads back as the same double: 12.5 fails with one and two
    // digits and stops at three. NaN never compares equal, so the loop runs out and the last text
    // stays.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

std::shared_ptr<AudioStreamingPlayer> AudioStreamingPlayer::make(
    foundation::URL url, bool offline, TokenSource tokenSource, StreamRetryPolicy retryPolicy,
    std::shared_ptr<IDebugLogsService> debugLogs) {
    auto player = std::make_shared<AudioStreamingPlayer>(
        Private{}, std::move(url), offline, std::move(tokenSource), retryPolicy, std::move(debugLogs));
    // Cannot move into the constructor: weak_from_this() is empty until the shared_ptr owns the
    // object.
    player->startWatchdog();
    return player;
}

AudioStreamingPlayer::AudioStreamingPlayer(Private, foundation::URL url, bool offline,
                                           TokenSource tokenSource, StreamRetryPolicy retryPolicy,
                                           std::shared_ptr<IDebugLogsService> debugLogs)
    : debugLogs_(std::move(debugLogs)),
      url_(std::move(url)),
      offline_(offline),
      tokenSource_(std::move(tokenSource)),
      retryPolicy_(retryPolicy),
      lastProgressSeconds_(foundation::Date::now(), 0.0) {}

AudioStreamingPlayer::~AudioStreamingPlayer() {
    // The repeating timer would otherwise go on firing with nothing left to watch.
    if (watchdog_) watchdog_->invalidate();
    // The periodic observer has to be taken off while the platform player still exists.
    removeObservers();
    if (player_) player_->pause();
    trace(debugLogs_, "\n\nAudioStreamingPlayer DEINIT\n\n");
}

void AudioStreamingPlayer::startWatchdog() {
    std::weak_ptr<AudioStreamingPlayer> weak = weak_from_this();
    watchdog_ = foundation::Timer::scheduledTimer(kWatchdogInterval, true, [weak](foundation::Timer&) {
        if (auto self = weak.lock()) self->watchdogTick();
    });
}

// MARK: the contract

float AudioStreamingPlayer::volume() const { return player_ ? player_->volume() : 1.0f; }

void AudioStreamingPlayer::setVolume(float volume) {
    if (player_) player_->setVolume(volume);
}

double AudioStreamingPlayer::reportedPosition() const {
    // While a seek is under way its target is reported, so the position does not jump back to the
    // old place before the seek lands.
    if (isSeekingInProgress_ && newSecondsSnapshotDuringSeeking_) return *newSecondsSnapshotDuringSeeking_;
    return wholeSeconds(player_ ? player_->currentTime() : media::CMTime::zero());
}

double AudioStreamingPlayer::currentTime() const { return reportedPosition(); }

// The rate at which the item's time really advances, which can be 0 during a stall while
// playerRate(), the requested rate, is 1.
float AudioStreamingPlayer::rate() const {
    if (!player_ || !player_->currentItem()) return 0.0f;
    return static_cast<float>(media::CMTimebaseGetRate(player_->currentItem()->timebase()));
}

std::optional<float> AudioStreamingPlayer::playerRate() const {
    if (!player_) return std::nullopt;
    return player_->rate();
}

void AudioStreamingPlayer::play() {
    trace(debugLogs_, "isSeekingInProgress = " + text(isSeekingInProgress_));
    // A play during a seek is dropped, not queued, and isPlaying_ stays as it was.
    if (isSeekingInProgress_) return;
    trace(debugLogs_, "--- player.play() ---");
    if (player_) player_->play();
    // Set even when there is no platform player yet; it records the wish to play, which the
    // watchdog reads later.
    isPlaying_ = true;
}

void AudioStreamingPlayer::pause() {
    trace(debugLogs_, "--- player.pause() ---");
    if (player_) player_->pause();
    isPlaying_ = false;
}

void AudioStreamingPlayer::stop() {
    trace(debugLogs_, "--- player.stop() ---");
    if (player_) player_->pause();
    isPlaying_ = false;
    ++generation_;  // a pending token answer or retry finds the stream stopped
    // The platform player and its item stay, but nothing is reported until a new setup installs
    // observers.
    removeObservers();
}

// Builds on the reported position, so quick repeats add up: from 42, two steps of 15 aim at 57 and
// then 72, even if the first has not landed.
void AudioStreamingPlayer::seekBy(double seconds) { goTo(currentTime() + seconds); }

void AudioStreamingPlayer::goTo(double seconds) {
    // Without a platform player (its token may still be coming) there is nothing to move and no
    // seek that would ever land: marking one in progress would drop every later play.
    if (!player_) {
        trace(debugLogs_, "go(to seconds: " + decimal(seconds) + " - no player yet, nothing to seek");
        return;
    }
    isSeekingInProgress_ = true;
    // Taken before the platform seek, so that the ending of an older seek sees a newer number and
    // leaves the state alone.
    const unsigned seek = ++seekSerial_;
    // A moving player is halted for the seek and set going again below; one at rate 0 stays at
    // rest.
    const bool needToHandleRateManually = player_->rate() != 0.0f;
    if (needToHandleRateManually) {
        trace(debugLogs_,
              "go(to seconds: " + decimal(seconds) + " needToHandleRateManually player.rate = .zero");
        player_->setRate(0);
    }
    // With a duration of 300, a request for 310 gives 300 and one for -5 gives 0. NaN is caught
    // first because it would pass through the comparisons unpredictably.
    const double target = std::isnan(seconds) ? 0.0 : std::min(duration_, std::max(seconds, 0.0));
    newSecondsSnapshotDuringSeeking_ = target;
    std::weak_ptr<AudioStreamingPlayer> weak = weak_from_this();
    // The duration of a stream that has none yet may be NaN or infinite, and so the target.
    player_->seek(media::CMTimeMake(foundation::clampedInteger<std::int64_t>(target), 1),
                  media::CMTime::zero(), media::CMTime::zero(), [weak, seconds, seek](bool finished) {
                      auto self = weak.lock();
                      // A seek cut short by a newer one leaves the flag to the newer one; any
                      // other ending (landed, no item, item replaced) ends the seek.
                      if (!self || self->seekSerial_ != seek) return;
                      trace(self->debugLogs_, "go(to seconds: " + decimal(seconds) +
                                                  (finished ? " - isSuccess" : " - not finished"));
                      self->isSeekingInProgress_ = false;
                      self->newSecondsSnapshotDuringSeeking_.reset();
                  });
    // Runs as soon as the seek has been requested, without waiting for it to land. The rate goes
    // back to 1 whatever it was before.
    if (needToHandleRateManually) {
        trace(debugLogs_, "go(to seconds: " + decimal(seconds) + " needToHandleRateManually player.rate = 1");
        player_->setRate(1.0f);
    }
}

// Leaves isPlaying_ alone, unlike pause(), so the watchdog can raise the rate again once enough
// data is loaded.
void AudioStreamingPlayer::haltForBuffering() {
    if (player_) player_->setRate(0);
}

// MARK: loading

void AudioStreamingPlayer::setupOrReloadStream() {
    trace(debugLogs_, "--setupOrReloadStream--");
    // The old observers belong to the item about to be replaced and must not report on it while
    // the token is fetched.
    removeObservers();
    // Each load gets its own number; an answer that comes after a newer load or a stop no longer
    // matches and is dropped.
    const unsigned generation = ++generation_;
    std::weak_ptr<AudioStreamingPlayer> weak = weak_from_this();
    auto loadWith = [weak, generation](std::optional<std::string> token) {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        // The asset comes first: the observers attach to the player and current item that it
        // creates.
        self->setupAsset(token);
        self->setupObservers();
    };
    // Without a token source the load runs at once, inside this call.
    if (!tokenSource_) {
        loadWith(std::nullopt);
        return;
    }
    tokenSource_([loadWith](std::optional<std::string> token) mutable { loadWith(std::move(token)); });
}

void AudioStreamingPlayer::setupAsset(const std::optional<std::string>& token) {
    media::AVURLAssetOptions options;
    // An estimated duration is enough and spares the platform a scan of the file.
    options.preferPreciseDurationAndTiming = false;
    // The token is a credential of our own hosts: nobody else (and nothing over plain HTTP)
    // gets it.
    if (token && RedirectLogger::mayCarryAppCheck(foundation::URLRequest(url_))) {
        options.httpHeaderFields.set(kAppCheckHeader, *token);
    }
    trace(debugLogs_, "Player - actualURL: " + url_.absoluteString());
    auto asset = media::AVURLAsset::make(url_, options);
    // Naming the key has the duration loaded before the item reports that it is ready.
    auto item = media::AVPlayerItem::make(asset, {"duration"});
    // A reload keeps the platform player and swaps only the item, so the volume set by the caller
    // survives. Only a new player starts at full volume.
    if (player_) {
        player_->replaceCurrentItem(item);
        player_->setAutomaticallyWaitsToMinimizeStalling(true);
    } else {
        player_ = media::AVPlayer::make(item);
        player_->setVolume(1.0f);
        player_->setAutomaticallyWaitsToMinimizeStalling(true);
    }
}

void AudioStreamingPlayer::setupObservers() {
    if (!player_) return;
    std::weak_ptr<AudioStreamingPlayer> weak = weak_from_this();
    // Ticks once per second of playback. The callback queues the work once more, so the tick runs
    // after the platform's own callback has returned.
    periodicObserver_ = player_->addPeriodicTimeObserver(
        media::CMTimeMakeWithSeconds(1.0, 1), foundation::DispatchQueue::main(), [weak](media::CMTime) {
            foundation::DispatchQueue::main()->async([weak] {
                if (auto self = weak.lock()) self->progressTick();
            });
        });
    const auto& item = player_->currentItem();
    if (!item) return;
    // Without the initial option only later changes of status arrive, unlike the loaded ranges
    // below, which also report their present value at once.
    statusObserver_ = item->observeStatus(
        KeyValueObservingOptions{KeyValueObservingOption::newValue, KeyValueObservingOption::oldValue},
        [weak](const media::KeyValueChange<media::AVPlayerItemStatus>& change) {
            auto self = weak.lock();
            if (self && change.newValue) self->itemStatusChanged(*change.newValue);
        });
    loadedTimeRangesObserver_ = item->observeLoadedTimeRanges(
        KeyValueObservingOptions{KeyValueObservingOption::newValue, KeyValueObservingOption::initial},
        [weak](const media::KeyValueChange<std::vector<media::CMTimeRange>>& change) {
            auto self = weak.lock();
            if (self && change.newValue) self->loadedTimeRangesChanged(*change.newValue);
        });
    // Filtered by this item, so the end of another player's item is not taken for ours.
    endObserver_ = foundation::NotificationCenter::defaultCenter()->addObserver(
        media::AVPlayerItemDidPlayToEndTimeNotification, item.get(), nullptr,
        [weak](const foundation::Notification&) {
            if (auto self = weak.lock()) self->didPlayToEnd();
        });
}

// Takes down both sets of observers, those of setupObservers() and those of
// setupBufferObservers(). It also runs before the first load, when there are none. A new observer
// member must be added here, or it would outlive a reload.
void AudioStreamingPlayer::removeObservers() {
    if (player_ && periodicObserver_) player_->removeTimeObserver(periodicObserver_);
    periodicObserver_.reset();
    statusObserver_.invalidate();
    loadedTimeRangesObserver_.invalidate();
    playbackIsLikelyToKeepUpObserver_.invalidate();
    isPlaybackBufferEmptyObserver_.invalidate();
    timeControlStatusObserver_.invalidate();
    endObserver_.remove();
}

void AudioStreamingPlayer::itemStatusChanged(media::AVPlayerItemStatus status) {
    using Status = media::AVPlayerItemStatus;
    if (!player_ || !player_->currentItem()) return;
    const auto& item = player_->currentItem();
    switch (status) {
        case Status::failed:
            // A failed item cannot recover, so the retry builds a new one by reloading the whole
            // stream.
            retryLater(kReloadDelay, item->error(), &AudioStreamingPlayer::setupOrReloadStream);
            break;
        case Status::readyToPlay: {
            const auto duration = item->duration();
            // A ready item may still have no usable duration; it is then asked of the asset, and
            // the buffer observers wait for the answer.
            if (duration.isValid() && !duration.isIndefinite()) {
                setupBufferObservers(media::CMTimeGetSeconds(duration));
            } else {
                loadDuration();
            }
            break;
        }
        case Status::unknown:
            break;
    }
}

void AudioStreamingPlayer::loadDuration() {
    if (!player_ || !player_->currentItem()) return;
    std::weak_ptr<AudioStreamingPlayer> weak = weak_from_this();
    // Remembered to tell whether the answer still concerns the current item; after a reload it is
    // ignored.
    std::weak_ptr<media::AVPlayerItem> weakItem = player_->currentItem();
    player_->currentItem()->asset()->loadDuration(
        [weak, weakItem](std::expected<media::CMTime, foundation::Error> result) {
            auto self = weak.lock();
            auto item = weakItem.lock();
            if (!self || !item || !self->player_ || self->player_->currentItem() != item) return;
            if (!result) {
                // Only the duration request is repeated here; the item is kept.
                self->retryLater(kDurationRetryDelay, result.error(), &AudioStreamingPlayer::loadDuration);
            } else if (result->isValid() && !result->isIndefinite()) {
                self->setupBufferObservers(media::CMTimeGetSeconds(*result));
            } else {
                trace(self->debugLogs_,
                      "\nplayerItem.duration == .invalid || playerItem.duration == .indefinite\n");
                // An answer without a usable duration carries no error, so giving up on it reports
                // the general failure made in retryLater().
                self->retryLater(kReloadDelay, std::nullopt, &AudioStreamingPlayer::setupOrReloadStream);
            }
        });
}

// Asks the policy for a delay, given the retries made so far and the error. A delay schedules
// `retry` on the main queue; none means giving up, which removes the observers, clears isPlaying_
// and tells the delegate.
void AudioStreamingPlayer::retryLater(foundation::Duration firstDelay, std::optional<foundation::Error> error,
                                      void (AudioStreamingPlayer::*retry)()) {
    const auto delay = retryPolicy_.delayBeforeRetry(retries_, firstDelay, error);
    if (!delay) {
        removeObservers();
        isPlaying_ = false;
        auto failure = error.value_or(
            foundation::Error{"ZovaStreamErrorDomain", 1, "The audio could not be loaded.", {}});
        if (auto delegate = this->delegate()) delegate->audioPlayableDidFail(*this, failure);
        return;
    }
    ++retries_;
    // Remembered without being raised: the retry counts as part of the present load, and a reload
    // or stop in the meantime cancels it.
    const unsigned generation = generation_;
    std::weak_ptr<AudioStreamingPlayer> weak = weak_from_this();
    foundation::DispatchQueue::main()->asyncAfter(*delay, [weak, generation, retry] {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        ((*self).*retry)();
    });
}

void AudioStreamingPlayer::setupBufferObservers(double duration) {
    // A known duration ends the run of failures, so a later fault starts counting from zero again.
    retries_ = 0;
    setDuration(duration);
    if (!player_ || !player_->currentItem()) return;
    const auto& item = player_->currentItem();
    std::weak_ptr<AudioStreamingPlayer> weak = weak_from_this();
    // The initial option matters: an item that has already buffered enough reports readiness right
    // here, without waiting for a change.
    playbackIsLikelyToKeepUpObserver_ = item->observeIsPlaybackLikelyToKeepUp(
        KeyValueObservingOptions{KeyValueObservingOption::newValue, KeyValueObservingOption::initial},
        [weak](const media::KeyValueChange<bool>&) {
            if (auto self = weak.lock()) self->likelyToKeepUpChanged();
        });
    isPlaybackBufferEmptyObserver_ =
        item->observeIsPlaybackBufferEmpty(KeyValueObservingOptions{KeyValueObservingOption::newValue},
                                           [weak](const media::KeyValueChange<bool>&) {
                                               if (auto self = weak.lock()) self->bufferEmptyChanged();
                                           });
    timeControlStatusObserver_ = player_->observeTimeControlStatus(
        KeyValueObservingOptions{KeyValueObservingOption::newValue},
        [weak](const media::KeyValueChange<media::AVPlayerTimeControlStatus>&) {
            if (auto self = weak.lock()) self->timeControlStatusChanged();
        });
}

// MARK: buffering and readiness

void AudioStreamingPlayer::likelyToKeepUpChanged() {
    const auto& item = player_->currentItem();
    if (!item) return;
    const bool likely = item->isPlaybackLikelyToKeepUp();
    const bool empty = item->isPlaybackBufferEmpty();
    trace(debugLogs_, "\nsetupPlaybackIsLikelyToKeepUpObserver\nisPlaybackLikelyToKeepUp = " + text(likely) +
                          "\nisPlaybackBufferEmpty = " + text(empty) +
                          "\nisPlaybackBufferFull = " + text(item->isPlaybackBufferFull()) + "\n");
    // Readiness needs both conditions; the platform may predict smooth playback while the buffer
    // is still empty.
    if (likely && !empty) {
        if (auto delegate = this->delegate()) delegate->audioPlayableIsReadyToPlay(*this, true);
    }
    trace(debugLogs_, "\"playerItem.isPlaybackLikelyToKeepUp = " + text(likely) + "\"");
    if (empty) trace(debugLogs_, "\"playerItem.isPlaybackBufferEmpty = true\"");
}

// The counterpart of likelyToKeepUpChanged(): whichever of the two properties changes last finds
// both conditions met and reports readiness.
void AudioStreamingPlayer::bufferEmptyChanged() {
    const auto& item = player_->currentItem();
    if (!item) return;
    const bool empty = item->isPlaybackBufferEmpty();
    trace(debugLogs_, "\nsetupIsPlaybackBufferEmptyObserver:\nisPlaybackLikelyToKeepUp = " +
                          text(item->isPlaybackLikelyToKeepUp()) +
                          "\nisPlaybackBufferEmpty = " + text(empty) +
                          "\nisPlaybackBufferFull = " + text(item->isPlaybackBufferFull()) + "\n");
    if (auto delegate = this->delegate()) {
        if (empty) {
            delegate->audioPlayableIsBuffering(*this, true);
        } else if (item->isPlaybackLikelyToKeepUp()) {
            // The item may say it keeps up before its buffer fills: readiness is the moment both hold.
            delegate->audioPlayableIsReadyToPlay(*this, true);
        }
    }
}

void AudioStreamingPlayer::timeControlStatusChanged() {
    const auto status = player_->timeControlStatus();
    const auto& reason = player_->reasonForWaitingToPlay();
    trace(debugLogs_, "\nsetupTimeControlStatusObserver:\nplayer.timeControlStatus = " +
                          std::to_string(static_cast<int>(status)) +
                          ", reason = " + (reason ? "Optional(" + *reason + ")" : "nil") + "\n");
    // Playing and paused need no report here; only a wait with a known reason does.
    if (status != media::AVPlayerTimeControlStatus::waitingToPlayAtSpecifiedRate || !reason) return;
    if (*reason == media::AVPlayerWaitingToMinimizeStallsReason) {
        if (auto delegate = this->delegate()) delegate->audioPlayableIsBuffering(*this, true);
    } else {
        // Other waits are not stalls, so they only refresh the progress.
        progressTick();
    }
}

void AudioStreamingPlayer::loadedTimeRangesChanged(const std::vector<media::CMTimeRange>& ranges) {
    double length = 0;
    for (const auto& range : ranges)
        length += media::CMTimeGetSeconds(range.start) + media::CMTimeGetSeconds(range.duration);
    setDownloadLength(length);
}

void AudioStreamingPlayer::setDuration(double duration) {
    duration_ = duration;
    reportDownloadProgress();
}

void AudioStreamingPlayer::setDownloadLength(double length) {
    downloadLength_ = length;
    reportDownloadProgress();
}

void AudioStreamingPlayer::reportDownloadProgress() {
    // Duration and loaded length arrive in either order; until the duration is known there is
    // nothing to divide by. Afterwards 30 loaded seconds of 120 give 0.25.
    if (duration_ <= 0) return;
    if (auto delegate = this->delegate())
        delegate->audioPlayableDownloadingProgress(*this, downloadLength_ / duration_);
}

// Reports the position as a fraction of the duration, and notices playback that runs although the
// delegate was not told it is ready.
void AudioStreamingPlayer::progressTick() {
    const double position = reportedPosition();
    auto delegate = this->delegate();
    if (delegate && delegate->playableStatus().statusCase() != MeditationPlayableStatus::Case::ready) {
        const double dt = foundation::Date::now() - lastProgressSeconds_.first;
        // About one second must have passed and the position must have moved by more than half a
        // second. From 41 to 42 within 1.0 s passes, as 41 < 41.5; a position still at 41 fails,
        // as 41 < 40.5 is false. The upper limit rules out comparing with a tick from before a
        // long gap.
        if (dt > 0.5 && dt < 1.5 && lastProgressSeconds_.second < position - 0.5) {
            delegate->audioPlayableIsReadyToPlay(*this, true);
        }
    }
    // Stored on every tick, with or without a delegate, so the next comparison spans one tick.
    lastProgressSeconds_ = {foundation::Date::now(), position};
    // Fetched again, because the readiness call above may have changed the delegate.
    if (auto current = this->delegate()) {
        current->audioPlayableDidProgress(*this, duration_ > 0 ? reportedPosition() / duration_ : 0.0);
    }
}

// Restarts playback that should be running but is not at rate 1, for example after
// haltForBuffering(). It acts only if the loaded range around the present position reaches further
// ahead and the item expects to keep up; after pause() or stop(), isPlaying_ is false and the rate
// is left alone.
void AudioStreamingPlayer::watchdogTick() {
    if (!player_ || !player_->currentItem()) return;
    const auto& item = player_->currentItem();
    const auto now = item->currentTime();
    for (const auto& range : item->loadedTimeRanges()) {
        if (!range.containsTime(now)) continue;
        if (range.end() > now && item->isPlaybackLikelyToKeepUp() && isPlaying_ && player_->rate() != 1.0f) {
            trace(debugLogs_, "Player - player?.rate != 1.0");
            player_->setRate(1.0f);
        }
        // The range holding the present position decides alone; later ranges lie beyond a gap.
        return;
    }
}

void AudioStreamingPlayer::didPlayToEnd() {
    if (auto delegate = this->delegate()) delegate->audioPlayableDidStopPlaying(*this);
}

}  // namespace zova
