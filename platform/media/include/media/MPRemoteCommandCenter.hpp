/*
 * Holds one command object of each kind by value and hands out mutable references to them, so
 * callers that use the same center work on the same command objects. `shared` gives the common
 * instance; the public constructor also allows a separate center with commands of its own.
 */
#pragma once

#include "media/MPRemoteCommand.hpp"

#include <memory>

namespace media {

// The commands the system's playback controls send to the app.
class MPRemoteCommandCenter {
public:
    static MPRemoteCommandCenter& shared();

    MPRemoteCommand& playCommand() { return play_; }
    MPRemoteCommand& pauseCommand() { return pause_; }
    MPRemoteCommand& togglePlayPauseCommand() { return togglePlayPause_; }
    MPRemoteCommand& stopCommand() { return stop_; }
    MPSkipIntervalCommand& skipForwardCommand() { return skipForward_; }
    MPSkipIntervalCommand& skipBackwardCommand() { return skipBackward_; }
    MPRemoteCommand& nextTrackCommand() { return nextTrack_; }
    MPRemoteCommand& previousTrackCommand() { return previousTrack_; }
    MPRemoteCommand& changePlaybackPositionCommand() { return changePlaybackPosition_; }
    MPChangeRepeatModeCommand& changeRepeatModeCommand() { return changeRepeatMode_; }
    MPChangeShuffleModeCommand& changeShuffleModeCommand() { return changeShuffleMode_; }

    MPRemoteCommandCenter() = default;
    // A copy would have command objects of its own, and references taken earlier through the
    // accessors would still lead to the first center's.
    MPRemoteCommandCenter(const MPRemoteCommandCenter&) = delete;
    MPRemoteCommandCenter& operator=(const MPRemoteCommandCenter&) = delete;

private:
    MPRemoteCommand play_, pause_, togglePlayPause_, stop_, nextTrack_, previousTrack_,
        changePlaybackPosition_;
    MPSkipIntervalCommand skipForward_, skipBackward_;
    MPChangeRepeatModeCommand changeRepeatMode_;
    MPChangeShuffleModeCommand changeShuffleMode_;
};

}  // namespace media
