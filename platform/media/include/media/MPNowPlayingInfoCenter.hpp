/*
 * Keeps a map of now-playing values and a playback state for one process-side centre, replaced
 * through setters and read back through getters. Observers get a callback without arguments, so
 * they read the new values from the centre themselves. The centre refers to its observers weakly,
 * which leaves their lifetime to whoever holds the tokens.
 */
#pragma once

#include "media/MPMediaItemArtwork.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace media {

// Keys of the now-playing information, by the platform's names.
inline constexpr const char* MPMediaItemPropertyTitle = "title";
inline constexpr const char* MPMediaItemPropertyArtist = "artist";
inline constexpr const char* MPMediaItemPropertyAlbumTitle = "albumTitle";
inline constexpr const char* MPMediaItemPropertyPlaybackDuration = "playbackDuration";
inline constexpr const char* MPMediaItemPropertyArtwork = "artwork";
inline constexpr const char* MPNowPlayingInfoPropertyElapsedPlaybackTime =
    "MPNowPlayingInfoPropertyElapsedPlaybackTime";
// The map does not tie a key to a type: a rate stored as `1.0` holds a double, but `1` holds an
// int64_t, and `std::get<double>` would then throw.
inline constexpr const char* MPNowPlayingInfoPropertyPlaybackRate = "MPNowPlayingInfoPropertyPlaybackRate";
inline constexpr const char* MPNowPlayingInfoPropertyDefaultPlaybackRate =
    "MPNowPlayingInfoPropertyDefaultPlaybackRate";
inline constexpr const char* MPNowPlayingInfoPropertyIsLiveStream = "MPNowPlayingInfoPropertyIsLiveStream";

using MPNowPlayingValue =
    std::variant<std::string, double, bool, std::int64_t, std::shared_ptr<MPMediaItemArtwork>>;
using MPNowPlayingInfo = std::map<std::string, MPNowPlayingValue, std::less<>>;

enum class MPNowPlayingPlaybackState { unknown = 0, playing = 1, paused = 2, stopped = 3, interrupted = 4 };

// What the system's controls show about what plays. Main thread only. Observers (the desktop
// integration) hear every change.
class MPNowPlayingInfoCenter {
public:
    using Observer = std::function<void()>;

    static MPNowPlayingInfoCenter& defaultCenter();

    // Refers to the live member, so copy it to keep the old values across a set. No information
    // (nullopt) differs from an empty map.
    const std::optional<MPNowPlayingInfo>& nowPlayingInfo() const { return info_; }
    // Takes the whole map; to change one entry, copy the current map, edit it and set it again.
    void setNowPlayingInfo(std::optional<MPNowPlayingInfo> info);
    MPNowPlayingPlaybackState playbackState() const { return state_; }
    void setPlaybackState(MPNowPlayingPlaybackState state);

    // The token keeps the observer; dropping it ends the observation.
    [[nodiscard]] std::shared_ptr<void> addObserver(Observer observer);

    MPNowPlayingInfoCenter() = default;
    MPNowPlayingInfoCenter(const MPNowPlayingInfoCenter&) = delete;
    MPNowPlayingInfoCenter& operator=(const MPNowPlayingInfoCenter&) = delete;

private:
    void notify();

    std::optional<MPNowPlayingInfo> info_;
    MPNowPlayingPlaybackState state_ = MPNowPlayingPlaybackState::unknown;
    // A dropped token leaves an expired entry here, so lock each pointer and check it before
    // calling.
    std::vector<std::weak_ptr<Observer>> observers_;
};

}  // namespace media
