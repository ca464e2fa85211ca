#pragma once

#include <optional>

#include "Services/PlayerContract/RepeatMode.hpp"
#include "Services/PlayerContract/ShuffleMode.hpp"

namespace zova {

// What the queue asks of the session player that owns it. All calls come on the main thread,
// from inside the queue's own operations.
class IPlayerQueueHost {
public:
    virtual ~IPlayerQueueHost() = default;

    // The current source's position; absent when there is no source.
    virtual std::optional<double> sourceCurrentTime() const = 0;
    // Builds a new source for the item now at the queue's current index (its preferred audio,
    // state paused; the source starts by itself once ready).
    virtual void loadCurrentItem() = 0;
    // Seeks the current source to 0, not from the lock screen.
    virtual void seekToStart() = 0;
    // Pauses the session, not from the lock screen.
    virtual void pauseSession() = 0;

    // Listening accounting of the current item.
    virtual void recordListening() = 0;
    virtual void markSessionCompleted() = 0;
    virtual void closeListeningRecord() = 0;
    virtual bool didFullSession() const = 0;
    virtual void clearDidFullSession() = 0;
    virtual void clearSyncSessionOnDeinit() = 0;
    // The lock-screen artwork must be fetched again for the next item.
    virtual void setNeedToUpdateAlbumArtwork() = 0;

    // Lock-screen commands: enable them and show the mode.
    virtual void showLockScreenRepeatMode(RepeatMode mode) = 0;
    virtual void showLockScreenShuffleMode(ShuffleMode mode) = 0;

    // Told to the presenter: the player changed the repeat mode itself; the session finished.
    virtual void repeatModeChangedByPlayer(RepeatMode mode) = 0;
    virtual void sessionFinished() = 0;
};

}  // namespace zova
