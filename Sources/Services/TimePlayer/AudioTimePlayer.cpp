/*
 * Measures a silent session by the clock instead of by counting ticks, so a late tick loses no
 * time. Starting playback opens a new segment and a repeating timer; each tick measures the newest
 * segment again, sums them all into the position and tells the delegate. The tick then decides
 * between ending the session and ringing the bell. Pausing closes the segment, and the next start
 * adds another to the same sum.
 */
#include "Services/TimePlayer/AudioTimePlayer.hpp"

#include <cmath>
#include <numeric>

#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/PlayerContract/AudioPlayableDelegate.hpp"
#include "Services/Sound/Sound.hpp"
#include "foundation/Timer.hpp"

namespace zova {

void AudioTimePlayer::ringSingingBowl() { Sound::play("singing_bowl_cut", "mp3", 0, false); }

// Ticks reach the player through `weak_from_this()`, which needs a `shared_ptr` owner such as this
// one makes.
std::shared_ptr<AudioTimePlayer> AudioTimePlayer::make(double audioDuration,
                                                       std::optional<double> singInterval,
                                                       std::weak_ptr<AudioPlayableDelegate> delegate,
                                                       Bell bell,
                                                       std::shared_ptr<IDebugLogsService> debugLogs) {
    auto player = std::make_shared<AudioTimePlayer>(Private{}, audioDuration, singInterval, std::move(bell),
                                                    std::move(debugLogs));
    player->setDelegate(delegate);
    // Nothing to load.
    if (auto listener = delegate.lock()) listener->audioPlayableIsReadyToPlay(*player, true);
    return player;
}

AudioTimePlayer::AudioTimePlayer(Private, double audioDuration, std::optional<double> singInterval, Bell bell,
                                 std::shared_ptr<IDebugLogsService> debugLogs)
    : audioDuration_(audioDuration),
      singInterval_(singInterval),
      initialSingInterval_(singInterval),
      bell_(std::move(bell)),
      debugLogs_(std::move(debugLogs)),
      startTimerDate_(foundation::Date::now()) {}

AudioTimePlayer::~AudioTimePlayer() {
    invalidateTimer();
#ifndef NDEBUG
    if (debugLogs_) debugLogs_->log("\n\nAudioTimePlayer DEINIT\n\n");
#endif
}

// Aims at 600 ticks per session, held between 0.1 and 0.5 s: 30 s gives 0.1, 120 s gives 0.2, an
// hour gives 0.5. The negated test also sends NaN to 0.5.
double AudioTimePlayer::tickInterval(double audioDuration) {
    if (!(audioDuration > 0) || audioDuration / 600 > 0.5) return 0.5;
    return std::max(audioDuration / 600, 0.1);
}

void AudioTimePlayer::play() {
    // A second start while running would add another segment and a second timer.
    if (timer_ && timer_->isValid()) return;
    std::weak_ptr<AudioTimePlayer> weak = weak_from_this();
    timer_ =
        foundation::Timer::scheduledTimer(tickInterval(audioDuration_), true, [weak](foundation::Timer&) {
            if (auto self = weak.lock()) self->updateProgress();
        });
    startTimerDate_ = foundation::Date::now();
    currentPositions_.push_back(foundation::Date::now() - startTimerDate_);
    isPlaying_ = true;
}

void AudioTimePlayer::pause() {
    // Measured before the timer goes, so the time since the last tick is counted too.
    updatePosition();
    invalidateTimer();
    isPlaying_ = false;
}

// Leaves the position as last measured and tells the delegate nothing.
void AudioTimePlayer::stop() {
    invalidateTimer();
    isPlaying_ = false;
}

void AudioTimePlayer::invalidateTimer() {
    if (timer_) timer_->invalidate();
}

void AudioTimePlayer::updatePosition() {
    if (currentPositions_.empty()) return;
    currentPositions_.back() = foundation::Date::now() - startTimerDate_;
    currentPosition_ = std::accumulate(currentPositions_.begin(), currentPositions_.end(), 0.0);
    if (auto delegate = this->delegate()) {
        // A zero length counts as complete instead of dividing by zero. The fraction is not
        // capped, so a session with a bell interval can report more than 1.
        delegate->audioPlayableDidProgress(*this,
                                           audioDuration_ == 0 ? 1.0 : currentPosition_ / audioDuration_);
    }
}

void AudioTimePlayer::updateProgress() {
    updatePosition();
    if (!singInterval_ || !initialSingInterval_) {
        if (currentPosition_ < audioDuration_) return;
        if (bell_) bell_();
        // The player is already stopped when the delegate hears of the end.
        invalidateTimer();
        isPlaying_ = false;
        if (auto delegate = this->delegate()) delegate->audioPlayableDidStopPlaying(*this);
        return;
    }
    if (*singInterval_ > currentPosition_) return;
    // With a zero interval the bell time is always reached, and without this check each tick would
    // ring.
    if (*initialSingInterval_ == 0) return;
    if (bell_) bell_();
    // The next bell counts from the measured position: with an interval of 60, a bell at 60.3 sets
    // the next to 120.3.
    singInterval_ = *initialSingInterval_ + currentPosition_;
}

}  // namespace zova
