/*
 * Plays one item at a time through an engine voice and keeps the observable rate, item and control
 * status in step with it. Calls such as `setRate`, `seek` and `setCurrentItem` change the state;
 * `republish` then hands the voice its segments where they changed, and `updateTimeControl`
 * decides whether the voice runs. `engineSync` is the engine's way in: it completes seeks, detects
 * stalls and the item's end, and runs the same update. Time observers are notified through their
 * queues. No lock is taken here, so calls belong on the main thread, as the observed properties
 * require.
 */
#include "media/AVPlayer.hpp"

#include "EngineClientBridge.hpp"
#include "PlaybackSegment.hpp"
#include "VoiceHandle.hpp"
#include "media/AudioFormat.hpp"

#include "foundation/DispatchQueue.hpp"
#include "foundation/FatalError.hpp"

#include <algorithm>
#include <cmath>

namespace media {

// Serves both kinds of time observer: `periodic` chooses between `interval` with `block` and
// `boundaries` with `boundaryBlock`. Callers hold it as their token, and `active` silences calls
// already queued when it is removed.
struct AVPlayer::PeriodicObserver {
    bool periodic = true;
    double interval = 1;
    std::vector<double> boundaries;
    std::shared_ptr<foundation::Executor> queue;
    std::function<void(CMTime)> block;
    std::function<void()> boundaryBlock;
    std::optional<long long> lastIndex;
    bool active = true;
};

AVPlayer::AVPlayer(const Private&) : voice_(std::make_unique<VoiceHandle>(1.0f)) {}

AVPlayer::~AVPlayer() {
    finishSeek(false);
    // The voice lets go of the segment before the item unloads it. Clearing `player_` then leaves
    // the item free for another player.
    voice_->publish(nullptr);
    if (auto item = currentItem_.value()) {
        item->unload();
        item->player_.reset();
        item->releaseReplacedSegments();
    }
}

std::shared_ptr<AVPlayer> AVPlayer::make(std::shared_ptr<AVPlayerItem> item) {
    auto player = std::make_shared<AVPlayer>(Private{});
    // The bridge needs `shared_from_this`, which does not work inside the constructor, so it is
    // installed once the shared pointer exists.
    player->install();
    if (item) player->replaceCurrentItem(std::move(item));
    return player;
}

std::shared_ptr<AVPlayer> AVPlayer::make(const foundation::URL& url) { return make(AVPlayerItem::make(url)); }

void AVPlayer::install() { bridge_ = EngineClientBridge<AVPlayer>::install(shared_from_this()); }

void AVPlayer::replaceCurrentItem(std::shared_ptr<AVPlayerItem> item) { setCurrentItem(std::move(item)); }

void AVPlayer::setCurrentItem(std::shared_ptr<AVPlayerItem> item) {
    // Setting the same item again does nothing; it does not restart it.
    if (item == currentItem_.value()) return;
    if (item) {
        auto owner = item->player_.lock();
        foundation::precondition(!owner || owner.get() == this, "an item can belong to only one player");
    }
    // A seek still pending was meant for the old item, so its completion gets false.
    finishSeek(false);
    auto old = currentItem_.value();
    if (old) {
        old->unload();
        old->player_.reset();
        old->setTimebaseRate(0);
    }
    stalled_ = false;
    if (item) {
        item->player_ = weak_from_this();
        item->load();
        // An item queued behind the last one was decoded ahead: it is ready the moment it takes
        // over, not one engine step later, so playing on across the change is no pause.
        item->refresh();
    }
    // Observers of the item run inside this call, when the new item is loaded but the voice still
    // has the old segments.
    currentItem_.set(std::move(item));
    republish();
    // Comes after `republish`: released sooner, these segments might still be the ones the voice
    // points at.
    if (old) old->releaseReplacedSegments();
    updateTimeControl();
    notifyTimeObservers(true);
}

// Gives the voice the current segment and, if there is an upcoming item, the one to follow, so the
// voice knows what comes next before this item ends. The voice gets raw pointers, so replaced
// segments are released only after the new ones are published.
void AVPlayer::republish() {
    const auto& item = currentItem_.value();
    auto upcoming = upcomingItem();
    if (!item || !item->segment_) {
        voice_->publish(nullptr);
    } else {
        PlaybackSegment* next = nullptr;
        if (upcoming) {
            upcoming->load();
            next = upcoming->segment_.get();
        }
        voice_->publish(item->segment_.get(), next);
    }
    if (item) item->releaseReplacedSegments();
    if (upcoming) upcoming->releaseReplacedSegments();
}

void AVPlayer::setRate(float rate) {
    // Negative and non-finite rates count as 0. `defaultRate_` takes only positive rates: after
    // 1.5 and then 0 it is still 1.5.
    if (!std::isfinite(rate) || rate < 0) rate = 0;
    if (rate > 0) defaultRate_ = rate;
    rate_.set(rate);
    updateTimeControl();
}

// Volume and mute are kept apart, so unmuting brings back the volume last set, even one set while
// muted.
void AVPlayer::applyGain() { voice_->voice().setGain(muted_ ? 0.0f : volume_, 0); }

void AVPlayer::setVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    applyGain();
}

void AVPlayer::setMuted(bool muted) {
    muted_ = muted;
    applyGain();
}

void AVPlayer::setAutomaticallyWaitsToMinimizeStalling(bool waits) {
    automaticallyWaits_ = waits;
    updateTimeControl();
}

CMTime AVPlayer::currentTime() const {
    const auto& item = currentItem_.value();
    return item ? item->currentTime() : CMTime::zero();
}

void AVPlayer::seek(CMTime time, SeekCompletion completion) {
    seek(time, CMTime::positiveInfinity(), CMTime::positiveInfinity(), std::move(completion));
}

void AVPlayer::seek(CMTime time, CMTime, CMTime, SeekCompletion completion) {
    // Seeks are always exact here: the decoder trims to the sample, so tolerances cost nothing.
    finishSeek(false);
    const auto& item = currentItem_.value();
    // Without an item or a numeric time the completion still runs, with false, and through the
    // main queue as in `finishSeek`.
    if (!item || !time.isNumeric()) {
        if (completion) {
            foundation::DispatchQueue::main()->async(
                [completion = std::move(completion)]() mutable { completion(false); });
        }
        return;
    }
    double seconds = std::max(0.0, time.seconds());
    // In a 60 s item, 75 becomes 60; while the duration is unknown there is no upper limit.
    if (item->duration().isNumeric()) seconds = std::min(seconds, item->duration().seconds());
    item->restart(seconds);
    stalled_ = false;
    // Read after `restart`, so it names the segment that serves this seek. `engineSync` compares
    // the pointer with the item's segment to tell whether the seek is still the one under way.
    pendingSeek_ = PendingSeek{std::move(completion), item->segment_.get()};
    republish();
    updateTimeControl();
}

// Does nothing without a pending seek, so callers need not check. The seek is cleared before its
// completion is queued, so each completion is reported once.
void AVPlayer::finishSeek(bool finished) {
    if (!pendingSeek_) return;
    auto completion = std::move(pendingSeek_->completion);
    pendingSeek_.reset();
    if (completion) {
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), finished]() mutable { completion(finished); });
    }
}

void AVPlayer::engineSync() {
    // A copy, not a reference: handlers called below may change the current item, and this keeps
    // the old one alive until the end of the step.
    auto item = currentItem_.value();
    if (!item) return;
    item->refresh();
    // The seek counts as done when its own segment has left the opening phase, not when the sound
    // is heard.
    if (pendingSeek_ && item->segment_.get() == pendingSeek_->segment &&
        item->segment_->phase() != PlaybackSegment::Phase::opening) {
        finishSeek(true);
        notifyTimeObservers(true);
    }
    // Running dry matters only while the segment has more to give; once it is exhausted, an
    // underrun is just the end of the sound.
    if (voice_->voice().takeUnderrun() && item->segment_ && !item->segment_->isExhausted()) {
        // Read before `updateTimeControl` can change the status, so the stall is announced only if
        // the player was playing until now.
        const bool wasPlaying = timeControlStatus_.value() == AVPlayerTimeControlStatus::playing;
        stalled_ = true;
        item->setBufferEmpty(true);
        item->segment_->rearmKeepUpNotice();
        if (wasPlaying) item->postNotification(AVPlayerItemPlaybackStalledNotification);
    }
    if (stalled_ && item->isPlaybackLikelyToKeepUp()) stalled_ = false;
    // The item can reach its end while the voice is still on its segment; the end is handled once
    // the voice has moved off it.
    if (item->reachedEnd() && voice_->playing() != item->segment_.get()) {
        item->markEnded();
        // A queue that moves straight on reports the change of item instead: one jump, not two.
        const bool movesOn = actionAtItemEnd_ == AVPlayerActionAtItemEnd::advance && upcomingItem();
        if (!movesOn) notifyTimeObservers(true);
        item->postNotification(AVPlayerItemDidPlayToEndTimeNotification);
        // A handler of the notification may have put in another item, and the end action must not
        // fall on that one.
        if (currentItem_.value() == item) currentItemDidEnd(item);
    }
    updateTimeControl();
    notifyTimeObservers(false);
}

void AVPlayer::currentItemDidEnd(const std::shared_ptr<AVPlayerItem>&) {
    // Other end actions leave the rate as it is.
    if (actionAtItemEnd_ == AVPlayerActionAtItemEnd::pause) setRate(0);
}

void AVPlayer::updateTimeControl() {
    const auto& item = currentItem_.value();
    AVPlayerTimeControlStatus status = AVPlayerTimeControlStatus::playing;
    std::optional<std::string> reason;
    // The first match wins: rate 0 beats a missing, ended or failed item, which beats one not
    // ready, which beats a stall. With rate 1 and a ready but stalled item, the player waits if
    // `automaticallyWaits_` is on and otherwise counts as playing.
    if (rate_.value() == 0) {
        status = AVPlayerTimeControlStatus::paused;
    } else if (!item || item->ended_ || item->status() == AVPlayerItemStatus::failed) {
        status = AVPlayerTimeControlStatus::waitingToPlayAtSpecifiedRate;
        reason = AVPlayerWaitingWithNoItemToPlayReason;
    } else if (item->status() != AVPlayerItemStatus::readyToPlay) {
        status = AVPlayerTimeControlStatus::waitingToPlayAtSpecifiedRate;
        reason = AVPlayerWaitingWhileEvaluatingBufferingRateReason;
    } else if (automaticallyWaits_ && stalled_) {
        status = AVPlayerTimeControlStatus::waitingToPlayAtSpecifiedRate;
        reason = AVPlayerWaitingToMinimizeStallsReason;
    }
    const bool playing = status == AVPlayerTimeControlStatus::playing;
    voice_->setRunning(playing);
    // While the player waits the item's timebase stands still, though `rate_` keeps the rate asked
    // for.
    if (item) item->setTimebaseRate(playing ? rate_.value() : 0.0);
    // Compared before the property is set, since afterwards the two would be equal.
    const bool changed = status != timeControlStatus_.value();
    reasonForWaitingToPlay_ = reason;  // readable from the status observers
    timeControlStatus_.set(status);
    if (changed) notifyTimeObservers(true);
}

AVPlayer::TimeObserver AVPlayer::addPeriodicTimeObserver(CMTime interval,
                                                         std::shared_ptr<foundation::Executor> queue,
                                                         std::function<void(CMTime)> block) {
    // The interval is a divisor when times are turned into interval numbers, so it cannot be 0.
    foundation::precondition(interval.isNumeric() && interval.seconds() > 0,
                             "a periodic time observer needs a positive interval");
    auto observer = std::make_shared<PeriodicObserver>();
    observer->interval = interval.seconds();
    observer->queue = queue ? std::move(queue) : foundation::DispatchQueue::main();
    observer->block = std::move(block);
    // Starts in the current interval, so adding an observer triggers no call by itself: at 2.3 s
    // with an interval of 0.5 s the index is 4, and in normal playback the first call comes when
    // 2.5 s is reached.
    observer->lastIndex = static_cast<long long>(std::floor(currentTime().seconds() / observer->interval));
    timeObservers_.push_back(observer);
    return observer;
}

AVPlayer::TimeObserver AVPlayer::addBoundaryTimeObserver(std::vector<CMTime> times,
                                                         std::shared_ptr<foundation::Executor> queue,
                                                         std::function<void()> block) {
    auto observer = std::make_shared<PeriodicObserver>();
    observer->periodic = false;
    for (const auto& time : times) {
        // Times that are not numeric are dropped; an observer left with none is never called.
        if (time.isNumeric()) observer->boundaries.push_back(time.seconds());
    }
    observer->queue = queue ? std::move(queue) : foundation::DispatchQueue::main();
    observer->boundaryBlock = std::move(block);
    timeObservers_.push_back(observer);
    return observer;
}

// A null token is accepted and ignored, but one this player does not hold, including one already
// removed, breaks the precondition.
void AVPlayer::removeTimeObserver(const TimeObserver& token) {
    auto found = std::find_if(timeObservers_.begin(), timeObservers_.end(),
                              [&](const auto& observer) { return observer.get() == token.get(); });
    foundation::precondition(found != timeObservers_.end() || !token,
                             "the time observer belongs to another player");
    if (found == timeObservers_.end()) return;
    (*found)->active = false;
    timeObservers_.erase(found);
}

// `jumped` marks a seek or a change of item or status: periodic observers are then called whatever
// their interval, and boundary observers are passed over, since the time between was not played
// through. The current time is stored either way, so the next step measures from here.
void AVPlayer::notifyTimeObservers(bool jumped) {
    const double now = currentTime().seconds();
    const double before = lastObservedSeconds_;
    lastObservedSeconds_ = now;
    const bool playing = timeControlStatus_.value() == AVPlayerTimeControlStatus::playing;
    // Loops over a copy, so a block that adds or removes observers cannot upset the loop, even if
    // its queue runs it at once.
    auto observers = timeObservers_;
    for (const auto& observer : observers) {
        std::weak_ptr<PeriodicObserver> weak = observer;
        if (!observer->periodic) {
            if (jumped || !playing) continue;
            // The start is excluded and the end included, so a boundary at 2.0 fires in the step
            // from 1.9 to 2.0 and not again from 2.0 to 2.1. Several boundaries crossed in one
            // step give one call.
            const bool crossed =
                std::any_of(observer->boundaries.begin(), observer->boundaries.end(),
                            [&](double boundary) { return before < boundary && boundary <= now; });
            if (crossed) {
                observer->queue->execute([weak] {
                    if (auto alive = weak.lock(); alive && alive->active) alive->boundaryBlock();
                });
            }
            continue;
        }
        // The small addend makes up for rounding: 0.3 / 0.1 comes out just below 3 in doubles and
        // would fall into interval 2 without it.
        const auto index = static_cast<long long>(std::floor(now / observer->interval + 1e-9));
        if (!jumped && (!playing || observer->lastIndex == index)) continue;
        observer->lastIndex = index;
        const CMTime time = CMTimeMakeWithSeconds(now, AudioFormat::kTimescale);
        // The time is fixed now, while the check for a removed observer is made when the queue
        // runs the block.
        observer->queue->execute([weak, time] {
            if (auto alive = weak.lock(); alive && alive->active) alive->block(time);
        });
    }
}

KeyValueObservation AVPlayer::observeRate(KeyValueObservingOptions options,
                                          ObservedProperty<float>::Handler handler) {
    return rate_.observe(options, std::move(handler));
}
// Handlers run inside `updateTimeControl`, after the voice and the waiting reason are set and
// before the time observers hear of the change.
KeyValueObservation AVPlayer::observeTimeControlStatus(
    KeyValueObservingOptions options, ObservedProperty<AVPlayerTimeControlStatus>::Handler handler) {
    return timeControlStatus_.observe(options, std::move(handler));
}
KeyValueObservation AVPlayer::observeCurrentItem(
    KeyValueObservingOptions options, ObservedProperty<std::shared_ptr<AVPlayerItem>>::Handler handler) {
    return currentItem_.observe(options, std::move(handler));
}

}  // namespace media
