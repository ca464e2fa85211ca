#pragma once

#include "media/AVPlayer.hpp"

#include <memory>
#include <vector>

namespace media {

// A player of a list of items, one after the other, each following the last without a gap
// (the next item is decoded ahead and joined on the audio thread). At an item's end the player
// advances: the finished item leaves the list.
class AVQueuePlayer final : public AVPlayer {
public:
    static std::shared_ptr<AVQueuePlayer> make(std::vector<std::shared_ptr<AVPlayerItem>> items = {});

    // The current item first.
    const std::vector<std::shared_ptr<AVPlayerItem>>& items() const { return queue_; }
    void advanceToNextItem();
    // False for an item already queued or played by another player.
    bool canInsert(const std::shared_ptr<AVPlayerItem>& item,
                   const std::shared_ptr<AVPlayerItem>& afterItem) const;
    // After `afterItem`, or at the end when it is null.
    void insert(std::shared_ptr<AVPlayerItem> item, const std::shared_ptr<AVPlayerItem>& afterItem);
    void remove(const std::shared_ptr<AVPlayerItem>& item);
    void removeAllItems();
    void replaceCurrentItem(std::shared_ptr<AVPlayerItem> item) override;

    explicit AVQueuePlayer(const Private& tag) : AVPlayer(tag) {}

protected:
    void currentItemDidEnd(const std::shared_ptr<AVPlayerItem>& item) override;
    std::shared_ptr<AVPlayerItem> upcomingItem() const override;

private:
    std::vector<std::shared_ptr<AVPlayerItem>> queue_;
};

}  // namespace media
