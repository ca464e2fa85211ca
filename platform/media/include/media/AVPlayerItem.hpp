#pragma once

#include "media/AVAsset.hpp"
#include "media/CMTime.hpp"
#include "media/CMTimeRange.hpp"
#include "media/CMTimebase.hpp"
#include "media/KeyValueObservation.hpp"
#include "media/ObservedProperty.hpp"

#include "foundation/Error.hpp"
#include "foundation/URL.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace media {

class AVPlayer;
class PlaybackSegment;

enum class AVPlayerItemStatus { unknown = 0, readyToPlay = 1, failed = 2 };

// Posted on the default notification centre with the item as the object.
inline constexpr const char* AVPlayerItemDidPlayToEndTimeNotification =
    "AVPlayerItemDidPlayToEndTimeNotification";
inline constexpr const char* AVPlayerItemPlaybackStalledNotification =
    "AVPlayerItemPlaybackStalledNotification";
// With the error (a `foundation::Error`) under `AVPlayerItemFailedToPlayToEndTimeErrorKey`.
inline constexpr const char* AVPlayerItemFailedToPlayToEndTimeNotification =
    "AVPlayerItemFailedToPlayToEndTimeNotification";
inline constexpr const char* AVPlayerItemFailedToPlayToEndTimeErrorKey =
    "AVPlayerItemFailedToPlayToEndTimeErrorKey";

// The playback state of one asset: whether it can play, how much is loaded and buffered,
// where it stands. It loads once a player takes it. Every member runs on the main thread; the
// properties a player's observers watch (status, duration, loaded time ranges, likely to keep
// up, buffer empty and full) are observable with `observe…` (key-value observation: a handler
// per change, options new, old and initial).
class AVPlayerItem : public std::enable_shared_from_this<AVPlayerItem> {
public:
    static std::shared_ptr<AVPlayerItem> make(std::shared_ptr<AVAsset> asset,
                                              std::vector<std::string> automaticallyLoadedAssetKeys = {});
    static std::shared_ptr<AVPlayerItem> make(const foundation::URL& url);
    ~AVPlayerItem();

    const std::shared_ptr<AVAsset>& asset() const { return asset_; }
    const std::vector<std::string>& automaticallyLoadedAssetKeys() const {
        return automaticallyLoadedAssetKeys_;
    }
    // A new item on the same asset (what a looper queues).
    std::shared_ptr<AVPlayerItem> copy() const;

    AVPlayerItemStatus status() const { return status_.value(); }
    const std::optional<foundation::Error>& error() const { return error_; }
    // Invalid until the item is ready; indefinite for a stream of unknown length.
    CMTime duration() const { return duration_.value(); }
    CMTime currentTime() const;
    const std::vector<CMTimeRange>& loadedTimeRanges() const { return loadedTimeRanges_.value(); }
    bool isPlaybackLikelyToKeepUp() const { return likelyToKeepUp_.value(); }
    bool isPlaybackBufferEmpty() const { return bufferEmpty_.value(); }
    bool isPlaybackBufferFull() const { return bufferFull_.value(); }
    // Present while a player plays the item.
    std::shared_ptr<const CMTimebase> timebase() const;

    KeyValueObservation observeStatus(KeyValueObservingOptions options,
                                      ObservedProperty<AVPlayerItemStatus>::Handler handler);
    KeyValueObservation observeDuration(KeyValueObservingOptions options,
                                        ObservedProperty<CMTime>::Handler handler);
    KeyValueObservation observeLoadedTimeRanges(KeyValueObservingOptions options,
                                                ObservedProperty<std::vector<CMTimeRange>>::Handler handler);
    KeyValueObservation observeIsPlaybackLikelyToKeepUp(KeyValueObservingOptions options,
                                                        ObservedProperty<bool>::Handler handler);
    KeyValueObservation observeIsPlaybackBufferEmpty(KeyValueObservingOptions options,
                                                     ObservedProperty<bool>::Handler handler);
    KeyValueObservation observeIsPlaybackBufferFull(KeyValueObservingOptions options,
                                                    ObservedProperty<bool>::Handler handler);

    struct Private;
    AVPlayerItem(const Private&, std::shared_ptr<AVAsset> asset, std::vector<std::string> keys);

private:
    friend class AVPlayer;
    friend class AVQueuePlayer;
    friend class AVPlayerLooper;

    // The player's side (main thread).
    void load();                   // starts decoding at the item's position, if not yet
    void restart(double seconds);  // a new segment at `seconds` (a seek)
    void unload();                 // frees the decoder, keeps the position
    // Segments replaced by `restart` or `unload` are kept until the player has published what
    // plays instead; then this hands them to the engine to free.
    void releaseReplacedSegments();
    void refresh();  // mirrors the segment into the observable state
    double positionSeconds() const;
    bool reachedEnd() const;  // decoded and played to the end
    void markEnded();
    void setTimebaseRate(double rate);
    void setBufferEmpty(bool empty) { bufferEmpty_.set(empty); }
    void postNotification(const char* name, std::optional<foundation::Error> error = std::nullopt);

    std::shared_ptr<AVAsset> asset_;
    std::vector<std::string> automaticallyLoadedAssetKeys_;
    std::weak_ptr<AVPlayer> player_;

    std::shared_ptr<PlaybackSegment> segment_;
    std::vector<std::shared_ptr<PlaybackSegment>> replaced_;
    double basePosition_ = 0;  // where the item stands while no segment plays
    bool ended_ = false;
    bool failureReported_ = false;
    std::shared_ptr<CMTimebase> timebase_ = std::make_shared<CMTimebase>();

    ObservedProperty<AVPlayerItemStatus> status_{AVPlayerItemStatus::unknown};
    std::optional<foundation::Error> error_;
    ObservedProperty<CMTime> duration_{CMTime::invalid()};
    ObservedProperty<std::vector<CMTimeRange>> loadedTimeRanges_;
    ObservedProperty<bool> likelyToKeepUp_{false};
    ObservedProperty<bool> bufferEmpty_{true};
    ObservedProperty<bool> bufferFull_{false};
};

}  // namespace media
