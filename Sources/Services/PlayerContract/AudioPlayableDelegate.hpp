#pragma once

#include "Services/PlayerContract/MeditationPlayableStatus.hpp"
#include "foundation/Error.hpp"

namespace zova {

class AudioPlayable;

// What a source reports to the session player, always on the main thread.
class AudioPlayableDelegate {
public:
    virtual ~AudioPlayableDelegate() = default;

    // The session's current status; a stream reads it every progress tick to decide whether to
    // announce readiness.
    virtual MeditationPlayableStatus playableStatus() const = 0;
    // The loaded fraction (0 to 1) of a stream changed.
    virtual void audioPlayableDownloadingProgress(AudioPlayable& source, double fraction) = 0;
    // The stream ran dry or waits to minimise stalls; `pauseSession` asks the session to halt
    // the underlying rate.
    virtual void audioPlayableIsBuffering(AudioPlayable& source, bool pauseSession) = 0;
    // The source can play; `shouldPlay` lets the session resume if it was playing before.
    virtual void audioPlayableIsReadyToPlay(AudioPlayable& source, bool shouldPlay) = 0;
    // Once per progress tick, with position divided by duration.
    virtual void audioPlayableDidProgress(AudioPlayable& source, double fraction) = 0;
    virtual void audioPlayableDidStopPlaying(AudioPlayable& source) = 0;
    // The session's status becomes `error` with this error.
    virtual void audioPlayableDidFail(AudioPlayable& source, const foundation::Error& error) = 0;
};

}  // namespace zova
