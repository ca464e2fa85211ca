/*
 * Sets out the calls that drive a listening session and the getters that read it. The commands
 * return nothing, so their effect is read back through the getters or learnt from the delegate.
 * Getters that return references give access to the player's own data, which a caller must copy to
 * keep beyond the player's life.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Services/ContentItems/PlayerAudio.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/PlayerContract/MeditationPlayablePlayingState.hpp"
#include "Services/PlayerContract/MeditationPlayableStatus.hpp"
#include "Services/PlayerContract/RepeatMode.hpp"
#include "Services/PlayerContract/Seek.hpp"
#include "Services/PlayerContract/ShuffleMode.hpp"

namespace zova {

class AudioPlayable;
class MeditationPlayableDelegate;
struct MelodyFile;

// The session player as the player screens drive and read it. Main thread only.
class MeditationPlayable {
public:
    virtual ~MeditationPlayable() = default;

    // Held weakly: the listener's owner must keep it alive, and an expired one is no longer told.
    virtual void setDelegate(std::weak_ptr<MeditationPlayableDelegate> delegate) = 0;

    virtual const std::vector<PlayerItem>& meditations() const = 0;
    virtual std::size_t currentIndex() const = 0;
    virtual MeditationPlayableStatus playableStatus() const = 0;
    virtual MeditationPlayablePlayingState state() const = 0;
    virtual double downloadProgress() const = 0;
    virtual double playingProgress() const = 0;
    // The current source: position, length and rate.
    virtual std::shared_ptr<AudioPlayable> audioPlayable() const = 0;
    // Empty until an audio has been chosen; timer sessions have no need of one.
    virtual const std::optional<PlayerAudio>& currentMeditationAudio() const = 0;
    virtual std::int64_t sessionSeconds() const = 0;
    virtual const std::vector<Seek>& seekHistory() const = 0;
    virtual RepeatMode repeatMode() const = 0;
    virtual ShuffleMode shuffleMode() const = 0;

    virtual void start() = 0;
    // `fromCommandCenter` tells a lock-screen command from one made in the app.
    virtual void play(bool fromCommandCenter) = 0;
    virtual void pause(bool fromCommandCenter) = 0;
    // Relative to the current position; a negative number goes back. `seekTo` takes an absolute
    // position.
    virtual void seekBy(double seconds, bool fromCommandCenter) = 0;
    virtual void seekTo(double seconds, bool fromCommandCenter) = 0;
    virtual void selectAudio(const PlayerAudio& audio) = 0;
    virtual void setMelody(const MelodyFile& file) = 0;
    virtual void disableMelody() = 0;
    virtual void setMelodyVolume(float volume) = 0;
    virtual float melodyVolume() const = 0;
    // Nothing: the next mode in the cycle.
    virtual void setRepeatMode(std::optional<RepeatMode> mode) = 0;
    virtual void toggleShuffle() = 0;
    virtual void playNext() = 0;
    virtual void playPrevious() = 0;
    virtual void markSessionCompleted() = 0;
    virtual void close() = 0;
    virtual void setClosed(bool closed) = 0;
};

}  // namespace zova
