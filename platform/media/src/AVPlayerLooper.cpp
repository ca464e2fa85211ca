/*
 * Repeats a template item by keeping copies of it queued in a player and adding a new copy
 * whenever one stops being current. The player is held weakly and the observer captures the looper
 * weakly, so looping goes on only while the caller keeps both alive. copies_ lists the copies
 * still in play and playing_ remembers which item was current before a change.
 */
#include "media/AVPlayerLooper.hpp"

#include <algorithm>

namespace media {

struct AVPlayerLooper::Private {};

AVPlayerLooper::AVPlayerLooper(const Private&, std::shared_ptr<AVQueuePlayer> player,
                               std::shared_ptr<AVPlayerItem> templateItem, CMTimeRange timeRange)
    : player_(std::move(player)), template_(std::move(templateItem)), timeRange_(timeRange) {}

std::shared_ptr<AVPlayerLooper> AVPlayerLooper::make(std::shared_ptr<AVQueuePlayer> player,
                                                     std::shared_ptr<AVPlayerItem> templateItem,
                                                     CMTimeRange timeRange) {
    auto looper =
        std::make_shared<AVPlayerLooper>(Private{}, std::move(player), std::move(templateItem), timeRange);
    // Kept out of the constructor because weak_from_this yields an empty pointer until a
    // shared_ptr owns the looper.
    looper->start();
    return looper;
}

AVPlayerLooper::~AVPlayerLooper() { currentItemObservation_.invalidate(); }

void AVPlayerLooper::start() {
    auto player = player_.lock();
    if (!player || !template_) return;
    // The looper takes the player over: whatever was queued makes way for the copies.
    player->removeAllItems();
    for (std::size_t copy = 0; copy < kQueuedCopies; ++copy) enqueueCopy();
    playing_ = player->currentItem();
    std::weak_ptr<AVPlayerLooper> weak = weak_from_this();
    // Observing begins after the queue is filled and playing_ is set, so the first copy becoming
    // current is not counted as a pass.
    currentItemObservation_ =
        player->observeCurrentItem({KeyValueObservingOption::newValue}, [weak](const auto& change) {
            if (auto self = weak.lock()) self->currentItemChanged(change.newValue.value_or(nullptr));
        });
}

void AVPlayerLooper::enqueueCopy() {
    auto player = player_.lock();
    if (!player) return;
    auto copy = template_->copy();
    // The start must be in place before insert, which makes the copy current at once if the queue
    // is empty. A negative start becomes 0.
    if (timeRange_.isValid() && timeRange_.start.isNumeric())
        copy->basePosition_ = std::max(0.0, timeRange_.start.seconds());
    copies_.push_back(copy);
    player->insert(copy, nullptr);
}

void AVPlayerLooper::currentItemChanged(const std::shared_ptr<AVPlayerItem>& item) {
    // With A and B queued, A ending makes B current: the count rises by one, A is dropped and a
    // new copy goes behind B. Items that are not the looper's copies are not counted.
    if (playing_ && std::find(copies_.begin(), copies_.end(), playing_) != copies_.end()) {
        // The pass that was playing finished (or was skipped): count it and keep the queue full.
        ++loopCount_;
        std::erase(copies_, playing_);
        if (looping_) enqueueCopy();
    }
    playing_ = item;
}

void AVPlayerLooper::disableLooping() {
    if (!looping_) return;
    // Cleared before the removals so that no change of item can queue another copy. The current
    // copy stays and plays out; once it leaves copies_, status reports cancelled.
    looping_ = false;
    auto player = player_.lock();
    if (!player) return;
    auto current = player->currentItem();
    for (auto& copy : std::vector(copies_)) {
        if (copy != current) player->remove(copy);
    }
    std::erase_if(copies_, [&](const auto& copy) { return copy != current; });
}

AVPlayerLooper::Status AVPlayerLooper::status() const {
    if (!looping_ && copies_.empty()) return Status::cancelled;
    if (template_ && template_->status() == AVPlayerItemStatus::failed) return Status::failed;
    // The first copy that is either failed or ready decides the result.
    for (const auto& copy : copies_) {
        if (copy->status() == AVPlayerItemStatus::failed) return Status::failed;
        if (copy->status() == AVPlayerItemStatus::readyToPlay) return Status::ready;
    }
    return Status::unknown;
}

}  // namespace media
