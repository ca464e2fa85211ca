/*
 * Plays a list of items in order, with the front of queue_ as the current item. An item's weak
 * player_ marks which player it belongs to, which keeps it from being queued twice or in two
 * players. Items that leave are unloaded, the player's new state is published, and only then are
 * their old segments released.
 */
#include "media/AVQueuePlayer.hpp"

#include <algorithm>

namespace media {

std::shared_ptr<AVQueuePlayer> AVQueuePlayer::make(std::vector<std::shared_ptr<AVPlayerItem>> items) {
    auto player = std::make_shared<AVQueuePlayer>(Private{});
    player->install();
    // Set before the items go in, because the first insert already makes an item current. Null and
    // repeated items are dropped by canInsert.
    player->setActionAtItemEnd(AVPlayerActionAtItemEnd::advance);
    for (auto& item : items) player->insert(std::move(item), nullptr);
    return player;
}

std::shared_ptr<AVPlayerItem> AVQueuePlayer::upcomingItem() const {
    return queue_.size() > 1 ? queue_[1] : nullptr;
}

bool AVQueuePlayer::canInsert(const std::shared_ptr<AVPlayerItem>& item,
                              const std::shared_ptr<AVPlayerItem>& afterItem) const {
    if (!item || std::find(queue_.begin(), queue_.end(), item) != queue_.end()) return false;
    if (afterItem && std::find(queue_.begin(), queue_.end(), afterItem) == queue_.end()) return false;
    // An item whose former player has been destroyed counts as free again.
    return item->player_.expired();
}

void AVQueuePlayer::insert(std::shared_ptr<AVPlayerItem> item,
                           const std::shared_ptr<AVPlayerItem>& afterItem) {
    if (!canInsert(item, afterItem)) return;
    // Inserting X after A in [A, B] gives [A, X, B]; a null afterItem appends.
    auto position = afterItem ? std::find(queue_.begin(), queue_.end(), afterItem) + 1 : queue_.end();
    const bool becomesCurrent = queue_.empty();
    item->player_ = std::static_pointer_cast<AVPlayer>(shared_from_this());
    queue_.insert(position, item);
    if (becomesCurrent) {
        setCurrentItem(item);
    } else {
        republish();  // the item right after the current one is decoded ahead
    }
}

void AVQueuePlayer::remove(const std::shared_ptr<AVPlayerItem>& item) {
    auto found = std::find(queue_.begin(), queue_.end(), item);
    if (found == queue_.end()) return;
    if (found == queue_.begin()) {
        advanceToNextItem();
        return;
    }
    queue_.erase(found);
    // The order matters: unload sets the segment aside, republish stops the player from using it,
    // and only then may it be released.
    item->unload();
    item->player_.reset();
    republish();
    item->releaseReplacedSegments();
}

void AVQueuePlayer::removeAllItems() {
    // The queue is emptied before the current item changes, so code that runs during the change
    // sees no leftover items. The local list keeps them alive until they are detached.
    auto items = std::exchange(queue_, {});
    setCurrentItem(nullptr);
    for (auto& item : items) {
        item->unload();
        item->player_.reset();
        item->releaseReplacedSegments();
    }
}

void AVQueuePlayer::advanceToNextItem() {
    if (queue_.empty()) return;
    // Keeps the item alive after it leaves the queue, until its link to the player is cleared once
    // the next item is current.
    auto finished = queue_.front();
    queue_.erase(queue_.begin());
    setCurrentItem(queue_.empty() ? nullptr : queue_.front());
    finished->player_.reset();
}

void AVQueuePlayer::replaceCurrentItem(std::shared_ptr<AVPlayerItem> item) {
    // The current item leaves the list; `setCurrentItem` unloads it once the new one is published.
    if (!queue_.empty()) queue_.erase(queue_.begin());
    if (item && !canInsert(item, nullptr)) return;
    if (item) {
        item->player_ = std::static_pointer_cast<AVPlayer>(shared_from_this());
        queue_.insert(queue_.begin(), item);
    }
    // From [A, B], passing a free item X gives [X, B] with X current, while passing null makes B
    // current.
    setCurrentItem(queue_.empty() ? nullptr : queue_.front());
}

void AVQueuePlayer::currentItemDidEnd(const std::shared_ptr<AVPlayerItem>& item) {
    switch (actionAtItemEnd()) {
        case AVPlayerActionAtItemEnd::advance:
            // An end reported for an item that is no longer at the front is ignored; otherwise it
            // would skip the item that replaced it.
            if (!queue_.empty() && queue_.front() == item) advanceToNextItem();
            break;
        case AVPlayerActionAtItemEnd::pause:
            setRate(0);
            break;
        case AVPlayerActionAtItemEnd::none:
            break;
    }
}

}  // namespace media
