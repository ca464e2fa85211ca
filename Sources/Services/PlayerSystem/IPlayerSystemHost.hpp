#pragma once

#include <optional>

#include "Services/PlayerContract/RepeatMode.hpp"

namespace zova {

// What the system integration asks of the session player that owns it: the lock-screen
// commands, and what the system tells the session. All calls come on the main thread.
class IPlayerSystemHost {
public:
    // How an interruption of the audio session ended, as far as the system says.
    enum class InterruptionEnd { unspecified, shouldResume, shouldNotResume };

    virtual ~IPlayerSystemHost() = default;

    // Lock-screen commands; `fromCommandCenter` is true for each.
    virtual void play(bool fromCommandCenter) = 0;
    virtual void pause(bool fromCommandCenter) = 0;
    virtual void seekBy(double seconds, bool fromCommandCenter) = 0;
    virtual void seekTo(double seconds, bool fromCommandCenter) = 0;
    virtual void playNext() = 0;
    virtual void playPrevious() = 0;
    virtual void setRepeatMode(std::optional<RepeatMode> mode) = 0;
    virtual void toggleShuffle() = 0;

    // The system's events.
    virtual void audioSessionInterruptionBegan() = 0;
    virtual void audioSessionInterruptionEnded(InterruptionEnd end) = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationDidBecomeActive() = 0;
    virtual void applicationWillTerminate() = 0;
};

}  // namespace zova
