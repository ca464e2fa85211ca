// What the session does when the system speaks to it (the integration turns the audio
// session's interruptions and the application's states into these calls), and its forwarding
// of the lock screen and the now-playing information to the integration.
#include <string>

#include "Services/MeditationPlayer/MeditationPlayableDelegate.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"

namespace zova {

// The configuration depends on the kind of the current item, so that item must be in place before
// the call. A failure is logged and returned as false, leaving the caller to decide whether to go
// on.
bool MeditationPlayer::configureAudioSession() {
    auto configured = system_.configureAudioSession(currentItem().kind);
    if (!configured) {
        trace(dependencies_.debugLogs,
              "Audio session could not be configured: " + configured.error().localizedDescription);
        return false;
    }
    return true;
}

void MeditationPlayer::audioSessionInterruptionBegan() {
    trace(dependencies_.debugLogs, "interruption began");
    // Nothing was sounding, so there is nothing to resume. The interruption state is not set to
    // began either, and a later ready report is therefore not held back by it.
    if (state_ != MeditationPlayablePlayingState::playing) {
        playerWasPlayingBeforeInterruption_ = false;
        return;
    }
    // The mark and the state are set before pausing, so that they already describe the
    // interruption while pause runs.
    playerWasPlayingBeforeInterruption_ = true;
    interruptionState_ = InterruptionState::began;
    pause(false);
}

void MeditationPlayer::audioSessionInterruptionEnded(InterruptionEnd end) {
    trace(dependencies_.debugLogs, "interruption ended");
    // Set ahead of the early returns, because audioPlayableIsReadyToPlay refuses to start while
    // the state is began.
    interruptionState_ = InterruptionState::ended;
    if (end == InterruptionEnd::unspecified) return;
    // When the source is not ready, the mark stays set, so that a later ready report or a return
    // to the foreground can still resume the session.
    if (!playerWasPlayingBeforeInterruption_ ||
        playableStatus_.statusCase() != MeditationPlayableStatus::Case::ready)
        return;
    if (end == InterruptionEnd::shouldResume) {
        trace(dependencies_.debugLogs, "should resume");
        play(false);
        playerWasPlayingBeforeInterruption_ = false;
        playerShouldNotResumeInBackground_ = false;
    } else {
        // Holds back a source that reports ready again while already ready. The return to the
        // foreground lifts the hold and plays.
        playerShouldNotResumeInBackground_ = true;
    }
}

void MeditationPlayer::applicationDidEnterBackground() {
    applicationState_ = ApplicationState::background;
    updateNowPlayingInfo();
}

void MeditationPlayer::applicationWillEnterForeground() {
    applicationState_ = ApplicationState::willBecomeForeground;
    const bool ready = playableStatus_.statusCase() == MeditationPlayableStatus::Case::ready;
    // With neither flag set, no resume is pending and the session is left as it is, apart from the
    // listener's update. With either one set, the session is played again if its source is ready.
    if (!playerShouldNotResumeInBackground_ && !playerWasPlayingBeforeInterruption_) {
        // The screen catches up with what played while it was away.
        if (ready && state_ == MeditationPlayablePlayingState::paused) {
            if (auto listener = this->listener()) {
                listener->playingProgressChanged(playingProgress_,
                                                 audioPlayable_ ? audioPlayable_->currentTime() : 0,
                                                 audioPlayable_ ? audioPlayable_->duration() : 0);
            }
        }
        return;
    }
    // If the source is not ready, the interruption mark survives. As the state below becomes
    // ended, audioPlayableIsReadyToPlay can then start the sound once loading is done.
    if (ready) {
        play(false);
        playerWasPlayingBeforeInterruption_ = false;
    }
    playerShouldNotResumeInBackground_ = false;
    interruptionState_ = InterruptionState::ended;
}

void MeditationPlayer::applicationDidBecomeActive() { applicationState_ = ApplicationState::foreground; }

void MeditationPlayer::applicationWillTerminate() {
    // The listening is recorded first, while its record is still open.
    recordListening();
    closeListeningRecord();
}

// MARK: lock screen

void MeditationPlayer::enableRemoteCommands() {
    if (isClosed_) return;
    // The system side gets only a weak reference, so the commands do not keep the player alive.
    system_.enableRemoteCommands(currentItem().kind, {queue_.repeatMode(), queue_.shuffleMode()},
                                 weak_from_this());
}

void MeditationPlayer::disableRemoteCommands() {
    if (isClosed_) return;
    // The kind is read at the time of the call. To switch off the commands of an item that is
    // being left, call this while that item is still the current one.
    system_.disableRemoteCommands(currentItem().kind, {queue_.repeatMode(), queue_.shuffleMode()});
}

void MeditationPlayer::showLockScreenRepeatMode(RepeatMode mode) { system_.showLockScreenRepeatMode(mode); }

void MeditationPlayer::showLockScreenShuffleMode(ShuffleMode mode) {
    system_.showLockScreenShuffleMode(mode);
}

void MeditationPlayer::updateNowPlayingInfo() {
    if (isClosed_) return;
    // The source is passed as a plain pointer, which is null as long as the player has none.
    system_.updateNowPlayingInfo(currentItem(), audioPlayable_.get());
}

}  // namespace zova
