/*
 * Moves a session through its list of items on skips, natural ends and changes of shuffle mode.
 * playNext, playPrevious and itemDidPlayToEnd choose a direction and an initiator and pass them to
 * switchItem, which picks the rule for the repeat mode. A chosen index goes through finishAndMove,
 * which settles the listening accounts of the old item before currentIndex_ changes and the host
 * loads the new one. Shuffle reorders the list itself and keeps the former order in
 * initialMeditations_, so an index has meaning only together with the current order.
 */
#include "Services/PlayerQueue/PlayerQueue.hpp"

#include <algorithm>
#include <random>

#include "Services/ContentStore/MeditationAvailability.hpp"
#include "Services/PlayerQueue/IPlayerQueueHost.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/URL.hpp"

namespace zova {
namespace {

// Within this many seconds of its start, "previous" goes to the item before instead of
// restarting the current one.
constexpr double kRestartThresholdSeconds = 3;

// The engine sits behind a shared pointer so that copies of the returned function draw from one
// sequence. The bound must be at least 1, since bound - 1 would wrap at 0; the shuffle asks with 2
// or more.
PlayerQueue::RandomIndex systemRandomIndex() {
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(*engine);
    };
}

}  // namespace

PlayerQueue::PlayerQueue(IPlayerQueueHost& host, std::vector<PlayerItem> meditations,
                         std::size_t currentIndex, PlaybackModesStore modesStore, RandomIndex randomIndex,
                         std::shared_ptr<IDebugLogsService> debugLogs)
    : host_(host),
      meditations_(std::move(meditations)),
      currentIndex_(currentIndex),
      modesStore_(std::move(modesStore)),
      randomIndex_(randomIndex ? std::move(randomIndex) : systemRandomIndex()),
      debugLogs_(std::move(debugLogs)) {
    // The checks read the members because the parameter has already been moved from. currentItem()
    // indexes without a check and relies on both.
    if (meditations_.empty()) foundation::fatalError("PlayerQueue: a session plays at least one item");
    if (currentIndex_ >= meditations_.size())
        foundation::fatalError("PlayerQueue: the start index is outside the queue");
}

void PlayerQueue::restoreStoredModes() {
    repeatMode_ = modesStore_.restoredRepeatMode();
    shuffleMode_ = modesStore_.restoredShuffleMode();
    applyShuffle();
}

bool PlayerQueue::isPlayable(std::size_t index) const {
    return index < meditations_.size() && zova::isPlayable(meditations_[index].availability);
}

std::size_t PlayerQueue::playableCount() const {
    return static_cast<std::size_t>(
        std::count_if(meditations_.begin(), meditations_.end(),
                      [](const PlayerItem& item) { return zova::isPlayable(item.availability); }));
}

void PlayerQueue::playNext() {
    const auto n = meditations_.size();
    if (n > 1) {
        // With repeat on, a skip needs at least two playable items in the queue; with repeat off,
        // the very next item must exist and be playable.
        if (repeats(repeatMode_)) {
            if (playableCount() < 2) return;
        } else if (currentIndex_ == n - 1 || !isPlayable(currentIndex_ + 1)) {
            return;
        }
    } else if (!repeats(repeatMode_)) {
        return;
    }
    switchItem(Direction::next, Initiator::user);
}

void PlayerQueue::playPrevious() {
    const auto n = meditations_.size();
    const auto position = host_.sourceCurrentTime();
    // Without a source the item counts as not past its start. At 3.0 seconds a step back can still
    // leave the item; at 3.1 it restarts it.
    const bool pastStart = position && *position > kRestartThresholdSeconds;
    if (n > 1 && repeats(repeatMode_)) {
        if (pastStart || playableCount() < 2) {
            restartFromStart();
        } else {
            switchItem(Direction::previous, Initiator::user);
        }
    } else if (n > 1) {
        if (!pastStart && currentIndex_ != 0 && isPlayable(currentIndex_ - 1)) {
            switchItem(Direction::previous, Initiator::user);
        } else {
            restartFromStart();
        }
    } else if (pastStart) {
        switchItem(Direction::previous, Initiator::user);
    }
}

void PlayerQueue::restartFromStart() {
    host_.recordListening();
    host_.seekToStart();
}

void PlayerQueue::itemDidPlayToEnd() {
    trace(debugLogs_, "audioPlayableDidStopPlaying(_:)");
    const auto n = meditations_.size();
    if (n > 1 && currentIndex_ < n - 1 && isPlayable(currentIndex_ + 1)) {
        switchItem(Direction::next, Initiator::playback);
    } else {
        // Reached on the last item or before an unplayable one. repeatAlbum turns this direction
        // into a return to index 0, while no repeat ends the session.
        switchItem(Direction::end, Initiator::playback);
    }
}

void PlayerQueue::switchItem(Direction direction, Initiator initiator) {
    const auto n = meditations_.size();
    if (initiator == Initiator::user && repeatMode_ == RepeatMode::repeatOne && n > 1) {
        // Skipping means the user no longer wants this one item on repeat; the stored mode is
        // left as it was.
        repeatMode_ = RepeatMode::repeatAlbum;
        host_.showLockScreenRepeatMode(repeatMode_);
        host_.repeatModeChangedByPlayer(repeatMode_);
    }
    switch (repeatMode_) {
        case RepeatMode::repeatOne:
            // The direction plays no part here: the same index starts again, whether the item
            // ended by itself or the user skipped in a queue of one.
            finishAndMove(currentIndex_, initiator);
            return;
        case RepeatMode::repeatAlbum:
            switchWithRepeatAlbum(direction, initiator);
            return;
        case RepeatMode::none:
            switchWithoutRepeat(direction, initiator);
            return;
    }
}

void PlayerQueue::switchWithRepeatAlbum(Direction direction, Initiator initiator) {
    const auto n = meditations_.size();
    const bool userInQueue = initiator == Initiator::user && n >= 2;
    if (direction == Direction::previous) {
        if (currentIndex_ > 0 && isPlayable(currentIndex_ - 1)) {
            switchWithoutRepeat(direction, initiator);
            return;
        }
        // Counts down from the last index to 0 without going below zero on the unsigned type. In a
        // queue of four at index 0 with item 3 unplayable, it lands on 2.
        for (std::size_t t = n; t-- > 0;) {
            if (!isPlayable(t)) continue;
            if (t == currentIndex_ && userInQueue) return;
            finishAndMove(t, initiator);
            return;
        }
        switchWithoutRepeat(direction, initiator);
        return;
    }
    // Past the last item the bounds check in isPlayable gives false, so the end of the list and an
    // unplayable neighbour both fall through to the wrap to index 0.
    if (isPlayable(currentIndex_ + 1)) {
        if (direction == Direction::next) {
            finishAndMove(currentIndex_ + 1, initiator);
        } else {
            finishSession();
        }
        return;
    }
    if (currentIndex_ == 0 && userInQueue) return;
    finishAndMove(0, initiator);
}

void PlayerQueue::switchWithoutRepeat(Direction direction, Initiator initiator) {
    const auto n = meditations_.size();
    switch (direction) {
        case Direction::previous:
            if (currentIndex_ >= 1) {
                finishAndMove(currentIndex_ - 1, initiator);
            } else if (n <= 1) {
                finishAndMove(0, initiator);
            }
            return;
        case Direction::next:
            if (currentIndex_ + 1 < n) {
                finishAndMove(currentIndex_ + 1, initiator);
            } else if (n <= 1) {
                finishAndMove(0, initiator);
            }
            return;
        case Direction::end:
            finishSession();
            return;
    }
}

void PlayerQueue::finishAndMove(std::size_t index, Initiator initiator) {
    // A restart by the user skips this branch, so its listening record is closed through
    // finishItem.
    if (index == currentIndex_ && initiator == Initiator::playback && isLoopingSound(currentItem())) {
        loopCurrentItem();
        return;
    }
    finishItem(initiator);
    moveToItem(index);
}

// Music and soundscapes play on as long as they are left on; a session ends with its content.
bool PlayerQueue::isLoopingSound(const PlayerItem& item) {
    const auto kind = item.kind.kindCase();
    return kind == MeditationKind::Case::music || kind == MeditationKind::Case::soundscape;
}

// A sound on repeat is one listening however often it starts over: each pass counts its
// stretch and completes the item, and the listening record stays open until the listening ends
// (another item, the end of the session, the player closing), so one record is written.
void PlayerQueue::loopCurrentItem() {
    host_.recordListening();
    host_.markSessionCompleted();
    host_.clearDidFullSession();
    moveToItem(currentIndex_);
}

void PlayerQueue::finishItem(Initiator initiator) {
    host_.recordListening();
    if (initiator == Initiator::playback) host_.markSessionCompleted();
    host_.closeListeningRecord();
    host_.clearDidFullSession();
    const auto& setCard = currentItem().setCard;
    if (!setCard || !foundation::URL::make(setCard->cover.url)) host_.setNeedToUpdateAlbumArtwork();
}

void PlayerQueue::moveToItem(std::size_t index) {
    currentIndex_ = index;
    host_.loadCurrentItem();
}

void PlayerQueue::finishSession() {
    host_.pauseSession();
    // A second end notice for a session already counted as full stops here, so sessionFinished is
    // not called again.
    if (host_.didFullSession()) {
        trace(debugLogs_, "NSNotification.Name.AVPlayerItemDidPlayToEndTime is double called");
        return;
    }
    host_.sessionFinished();
    host_.clearSyncSessionOnDeinit();
    host_.closeListeningRecord();
}

void PlayerQueue::setRepeatMode(std::optional<RepeatMode> mode) {
    repeatMode_ = mode.value_or(nextInCycle(repeatMode_));
    host_.showLockScreenRepeatMode(repeatMode_);
    modesStore_.store(repeatMode_);
}

void PlayerQueue::toggleShuffle() {
    shuffleMode_ = toggled(shuffleMode_);
    modesStore_.store(shuffleMode_);
    host_.showLockScreenShuffleMode(shuffleMode_);
    applyShuffle();
}

void PlayerQueue::applyShuffle() {
    if (shuffleMode_ == ShuffleMode::enabled) {
        // From A, B, C, D with C playing, C moves to the front, the other three are shuffled
        // behind it and the index becomes 0. The host is not asked to load, so the current source
        // stays.
        initialMeditations_ = meditations_;
        auto current = meditations_[currentIndex_];
        meditations_.erase(meditations_.begin() + static_cast<std::ptrdiff_t>(currentIndex_));
        // Fisher–Yates over the rest, from the injectable source.
        for (std::size_t i = meditations_.size(); i > 1; --i) {
            std::swap(meditations_[i - 1], meditations_[randomIndex_(i)]);
        }
        meditations_.insert(meditations_.begin(), std::move(current));
        currentIndex_ = 0;
        return;
    }
    // An empty saved order means shuffle was not applied, as when the disabled mode is restored at
    // the start.
    if (initialMeditations_.empty()) return;
    const auto& current = meditations_[currentIndex_];
    // The index must be worked out before meditations_ is replaced, because current refers into
    // it. If C is playing when shuffle goes off, it is found at 2 in the saved order A, B, C, D.
    auto found = std::find(initialMeditations_.begin(), initialMeditations_.end(), current);
    auto restoredIndex = found == initialMeditations_.end()
                             ? currentIndex_
                             : static_cast<std::size_t>(found - initialMeditations_.begin());
    meditations_ = std::move(initialMeditations_);
    // A moved-from vector has no promised content, so the clear restores the empty marker tested
    // above.
    initialMeditations_.clear();
    currentIndex_ = restoredIndex;
}

}  // namespace zova
