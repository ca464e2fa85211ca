#pragma once

#include <memory>

namespace media {

// The clock an item's playback follows: its rate is what actually advances (0 while paused
// or waiting for data, the player's rate while sound plays).
struct CMTimebase {
    double rate = 0;
};

inline double CMTimebaseGetRate(const std::shared_ptr<const CMTimebase>& timebase) {
    return timebase ? timebase->rate : 0.0;
}

}  // namespace media
