#pragma once

#include "foundation/Error.hpp"

#include <optional>

namespace media {

class AVAudioPlayer;

// Hears how an audio player's playback ended. Called on the main thread.
class AVAudioPlayerDelegate {
public:
    virtual ~AVAudioPlayerDelegate() = default;
    // The sound played to its end (after its loops); false when decoding broke off.
    virtual void audioPlayerDidFinishPlaying(AVAudioPlayer& player, bool successfully) {
        (void)player, (void)successfully;
    }
    virtual void audioPlayerDecodeErrorDidOccur(AVAudioPlayer& player,
                                                const std::optional<foundation::Error>& error) {
        (void)player, (void)error;
    }
};

}  // namespace media
