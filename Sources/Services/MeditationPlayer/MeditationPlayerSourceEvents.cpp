// The session player's answers to its source: loading, buffering, readiness, progress, the end
// and failure.
#include <charconv>
#include <string>

#include "Services/MeditationPlayer/MeditationPlayableDelegate.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "Services/StreamingPlayer/AudioStreamingPlayer.hpp"
#include "media/AVAudioSession.hpp"

namespace zova {
namespace {

using Case = MeditationKind::Case;

// Used for the trace lines only. An error status whose failure() is null is written as "error()"
// instead of being dereferenced.
std::string describe(const MeditationPlayableStatus& status) {
    switch (status.statusCase()) {
        case MeditationPlayableStatus::Case::error:
            return "error(" + (status.failure() ? status.failure()->localizedDescription : std::string()) +
                   ")";
        case MeditationPlayableStatus::Case::notReady:
            return "notReady";
        case MeditationPlayableStatus::Case::downloading:
            return "downloading";
        case MeditationPlayableStatus::Case::ready:
            return "ready";
    }
    // Reached only by a value outside the listed cases. With no default label, the compiler can
    // warn when a new case is added and not handled here.
    return "";
}

std::string describe(MeditationPlayablePlayingState state) {
    switch (state) {
        case MeditationPlayablePlayingState::playing:
            return "playing";
        case MeditationPlayablePlayingState::paused:
            return "paused";
        case MeditationPlayablePlayingState::pseudoPlaying:
            return "pseudoPlaying";
    }
    return "";
}

const char* text(bool flag) { return flag ? "true" : "false"; }

// A text as the platform's debug print writes it: quoted.
void traceQuoted(const std::shared_ptr<IDebugLogsService>& logs, const std::string& line) {
    trace(logs, "\"" + line + "\"");
}

// The shortest decimal form that reads back as `value`.
std::string decimal(double value) {
    // The shortest form of a double needs at most 24 characters, so 32 leave room and the error
    // code is not checked. to_chars writes no terminating zero, which is why the string is cut at
    // result.ptr. For example, 0.1 gives "0.1" and 1.0 gives "1".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// The fraction is kept as well as passed on, so it can still be read when no listener is attached.
void MeditationPlayer::audioPlayableDownloadingProgress(AudioPlayable&, double fraction) {
    trace(dependencies_.debugLogs, "audioPlayable(_:downloadingProgress:)");
    downloadProgress_ = fraction;
    if (auto listener = this->listener()) listener->downloadProgressChanged(fraction);
}

void MeditationPlayer::audioPlayableIsBuffering(AudioPlayable& source, bool) {
    trace(dependencies_.debugLogs, "audioPlayableIsBuffering(_:pauseSession:)");
    trace(dependencies_.debugLogs, "\naudioPlayableIsBuffering, playableStatus = " +
                                       describe(playableStatus_) + ", state = " + describe(state_));
    // A source may report buffering repeatedly. Once the status is downloading, further reports
    // skip the halt and the status change and only refresh the now-playing information.
    if (playableStatus_.statusCase() != MeditationPlayableStatus::Case::downloading) {
        // state_ is left as it is during buffering, so this mark is what tells
        // audioPlayableIsReadyToPlay that sound was cut off. It is only raised here; a report that
        // comes while paused does not clear an earlier mark.
        if (state_ == MeditationPlayablePlayingState::playing) playerWasPlayingBeforeBuffering_ = true;
        trace(dependencies_.debugLogs, "audioPlayable.rate: " + decimal(source.rate()));
        // Only the sound halts; the session still counts as playing and resumes once loaded.
        if (auto stream = stream_.lock()) stream->haltForBuffering();
        setStatus(MeditationPlayableStatus::downloading());
    }
    updateNowPlayingInfo();
}

// The status ends up ready on every path, while starting the sound is decided separately from
// shouldPlay, the interruption state and the two "was playing" marks.
void MeditationPlayer::audioPlayableIsReadyToPlay(AudioPlayable&, bool shouldPlay) {
    trace(dependencies_.debugLogs,
          "\naudioPlayableIsReadyToPlay, playableStatus = " + describe(playableStatus_) +
              ",\nstate = " + describe(state_) +
              ",\nplayerWasPlayingBeforeInterruption = " + text(playerWasPlayingBeforeInterruption_) +
              ",\nplayerWasPlayingBeforeBuffering = " + text(playerWasPlayingBeforeBuffering_) + "\n");
    if (isTimerKind()) {
        // Timer and breathing sessions start only when asked.
        setStatus(MeditationPlayableStatus::ready());
        // Without this reset, applicationWillEnterForeground would take the mark for a session to
        // resume and call play for it.
        playerWasPlayingBeforeInterruption_ = false;
        return;
    }
    const bool began = interruptionState_ == InterruptionState::began;
    if (playableStatus_.statusCase() == MeditationPlayableStatus::Case::ready) {
        // A source that was ready already may start only if it asks to, no interruption is under
        // way, resuming is not being held back for the foreground, and at least one mark says that
        // sound was cut off.
        if (!shouldPlay || began || playerShouldNotResumeInBackground_ ||
            (!playerWasPlayingBeforeInterruption_ && !playerWasPlayingBeforeBuffering_)) {
            return;
        }
    } else {
        setStatus(MeditationPlayableStatus::ready());
        if (!shouldPlay || began) {
            trace(dependencies_.debugLogs, "interruptionState = .began");
            return;
        }
        if (!playerWasPlayingBeforeInterruption_) return;
    }
    // Both marks are used up before playing. A second ready report then finds them false and
    // returns above instead of starting the session again.
    playerWasPlayingBeforeInterruption_ = false;
    playerWasPlayingBeforeBuffering_ = false;
    waitForTutorialThenPlay();
}

// Each report first writes the audio route and buffer figures to the log; the session object is
// read for that purpose only and does not affect playback.
void MeditationPlayer::audioPlayableDidProgress(AudioPlayable&, double fraction) {
    auto session = media::AVAudioSession::sharedInstance();
    traceQuoted(dependencies_.debugLogs, "didProgress progress: " + decimal(fraction));
    traceQuoted(dependencies_.debugLogs, "currentRoute: " + session->currentRoute().description());
    traceQuoted(dependencies_.debugLogs, "sampleRate: " + decimal(session->sampleRate()));
    traceQuoted(dependencies_.debugLogs, "ioBufferDuration: " + decimal(session->ioBufferDuration()));
    traceQuoted(dependencies_.debugLogs,
                "preferredIOBufferDuration: " + decimal(session->preferredIOBufferDuration()));
    updatePlayingProgress(fraction);
    const auto kind = currentItem().kind.kindCase();
    // Open and breathing sessions need only the playing progress. They skip the now-playing
    // refresh, the seek history and the melody's fade.
    if (kind == Case::open || kind == Case::breathing) return;
    updateNowPlayingInfo();
    // A seek is recorded on the first progress report after both of its ends are known. Ends of 60
    // and 90 add one entry {60, 90}; clearing them keeps the next report from adding it again.
    if (fromSeek_ && toSeek_) {
        seekHistory_.push_back(Seek{*fromSeek_, *toSeek_});
        fromSeek_.reset();
        toSeek_.reset();
    }
    fadeOutMelodyNearEnd();
}

// Neither state_ nor the status is touched here; the end goes straight to the queue.
void MeditationPlayer::audioPlayableDidStopPlaying(AudioPlayable&) { queue_.itemDidPlayToEnd(); }

// The error travels inside the status, from where describe reads it back through failure().
void MeditationPlayer::audioPlayableDidFail(AudioPlayable&, const foundation::Error& error) {
    setStatus(MeditationPlayableStatus::error(error));
}

}  // namespace zova
