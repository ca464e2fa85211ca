#pragma once

#include "media/AVQueuePlayer.hpp"
#include "media/CMTimeRange.hpp"
#include "media/KeyValueObservation.hpp"

#include <memory>
#include <vector>

namespace media {

// Plays a template item over and over on a queue player without a gap: it keeps a few copies
// of the template queued and puts a fresh one at the end whenever one finishes.
class AVPlayerLooper : public std::enable_shared_from_this<AVPlayerLooper> {
public:
    enum class Status { unknown = 0, ready = 1, failed = 2, cancelled = 3 };
    static constexpr std::size_t kQueuedCopies = 3;

    // `timeRange` invalid: the whole item. Otherwise each pass starts at the range's start.
    static std::shared_ptr<AVPlayerLooper> make(std::shared_ptr<AVQueuePlayer> player,
                                                std::shared_ptr<AVPlayerItem> templateItem,
                                                CMTimeRange timeRange = kCMTimeRangeInvalid);
    ~AVPlayerLooper();

    Status status() const;
    // Completed passes.
    int loopCount() const { return loopCount_; }
    const std::vector<std::shared_ptr<AVPlayerItem>>& loopingPlayerItems() const { return copies_; }
    // The pass now playing ends the loop; the queued copies leave the player.
    void disableLooping();

    struct Private;
    AVPlayerLooper(const Private&, std::shared_ptr<AVQueuePlayer> player,
                   std::shared_ptr<AVPlayerItem> templateItem, CMTimeRange timeRange);

private:
    void start();
    void enqueueCopy();
    void currentItemChanged(const std::shared_ptr<AVPlayerItem>& item);

    std::weak_ptr<AVQueuePlayer> player_;
    std::shared_ptr<AVPlayerItem> template_;
    CMTimeRange timeRange_;
    std::vector<std::shared_ptr<AVPlayerItem>> copies_;
    std::shared_ptr<AVPlayerItem> playing_;
    int loopCount_ = 0;
    bool looping_ = true;
    KeyValueObservation currentItemObservation_;
};

}  // namespace media
