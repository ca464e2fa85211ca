#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/PlayerContract/PlaybackModesStore.hpp"
#include "Services/PlayerContract/RepeatMode.hpp"
#include "Services/PlayerContract/ShuffleMode.hpp"

namespace zova {

class IPlayerQueueHost;

// The session's queue and its moves. A queue of more than one item comes from the music screen
// (all items of a set); every other screen plays one item, where the same rules reduce to
// restarting it or finishing the session. Only `available` items are moved to.
//
// The host (the session player) owns the queue and outlives it; the queue keeps a reference.
// `currentIndex()` is always a valid index of a non-empty queue.
class PlayerQueue {
public:
    // Uniform random index in [0, bound); the system's random source unless a test sets one.
    using RandomIndex = std::function<std::size_t(std::size_t bound)>;

    // `debugLogs` receives its traces (none: they go nowhere).
    PlayerQueue(IPlayerQueueHost& host, std::vector<PlayerItem> meditations, std::size_t currentIndex,
                PlaybackModesStore modesStore, RandomIndex randomIndex = {},
                std::shared_ptr<IDebugLogsService> debugLogs = {});

    const std::vector<PlayerItem>& meditations() const { return meditations_; }
    const std::vector<PlayerItem>& initialMeditations() const { return initialMeditations_; }
    std::size_t currentIndex() const { return currentIndex_; }
    const PlayerItem& currentItem() const { return meditations_[currentIndex_]; }
    RepeatMode repeatMode() const { return repeatMode_; }
    ShuffleMode shuffleMode() const { return shuffleMode_; }

    // A music or soundscape item starts: restore the stored modes (never `repeatOne`) and apply
    // shuffle.
    void restoreStoredModes();

    void playNext();
    void playPrevious();
    // Sets `mode`, or with none the next in the cycle; shows it on the lock screen and stores it.
    void setRepeatMode(std::optional<RepeatMode> mode);
    void toggleShuffle();
    // The source reached its end by itself.
    void itemDidPlayToEnd();

private:
    enum class Direction { previous, next, end };
    enum class Initiator { user, playback };

    void switchItem(Direction direction, Initiator initiator);
    void switchWithRepeatAlbum(Direction direction, Initiator initiator);
    void switchWithoutRepeat(Direction direction, Initiator initiator);
    void finishItem(Initiator initiator);
    void moveToItem(std::size_t index);
    void finishAndMove(std::size_t index, Initiator initiator);
    // The current item ended by itself and starts over: the same listening goes on.
    void loopCurrentItem();
    static bool isLoopingSound(const PlayerItem& item);
    void finishSession();
    void applyShuffle();
    void restartFromStart();
    bool isPlayable(std::size_t index) const;
    std::size_t playableCount() const;

    IPlayerQueueHost& host_;
    std::vector<PlayerItem> meditations_;
    std::vector<PlayerItem> initialMeditations_;
    std::size_t currentIndex_;
    RepeatMode repeatMode_ = RepeatMode::none;
    ShuffleMode shuffleMode_ = ShuffleMode::disabled;
    PlaybackModesStore modesStore_;
    RandomIndex randomIndex_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
};

}  // namespace zova
