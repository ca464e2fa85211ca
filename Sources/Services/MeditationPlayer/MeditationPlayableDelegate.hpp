#pragma once

#include "Services/PlayerContract/MeditationPlayablePlayingState.hpp"
#include "Services/PlayerContract/MeditationPlayableStatus.hpp"
#include "Services/PlayerContract/RepeatMode.hpp"

namespace zova {

// The session player's listener (the transport controls). Every call comes on the main thread.
class MeditationPlayableDelegate {
public:
    virtual ~MeditationPlayableDelegate() = default;

    // After every change of the playing state; `status` is the status at that moment.
    virtual void playingStateChanged(MeditationPlayablePlayingState state,
                                     const MeditationPlayableStatus& status) = 0;
    virtual void playableStatusChanged(const MeditationPlayableStatus& status) = 0;
    // The loaded fraction of the stream, 0 to 1.
    virtual void downloadProgressChanged(double fraction) = 0;
    // The played fraction with the source's position and length in seconds; only while the app
    // is in or entering the foreground.
    virtual void playingProgressChanged(double fraction, double currentTime, double duration) = 0;
    // A new source was built: its position and length, for the total time.
    virtual void audioSourceBuilt(double currentTime, double duration) = 0;
    // The player changed the repeat mode by itself.
    virtual void repeatModeChanged(RepeatMode mode) = 0;
    virtual void sessionFinished() = 0;
};

}  // namespace zova
