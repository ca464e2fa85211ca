#pragma once

#include <memory>

#include "Services/AudioMelody/MelodyFile.hpp"

namespace foundation {
class Timer;
}
namespace media {
class AVAudioPlayer;
}

namespace zova {

// Plays one loop endlessly without an audible seam: two copies of the file run half a length
// apart and, before the audible copy reaches its end, the sound cross-fades to the other one
// (which is then mid-file), finishing exactly at the seam. Main thread only.
class AudioMelodyPlayer : public std::enable_shared_from_this<AudioMelodyPlayer> {
public:
    static constexpr float kStartVolume = 0.15f;
    // The sound moves to the other copy in the last 5 % of the audible copy's pass, or in its
    // last 1.5 s when that is longer: the one-second tick must land in the window every pass.
    static constexpr double kSwitchShare = 0.05;
    static constexpr double kSwitchWindowMinimum = 1.5;

    // Loads both copies at once; a copy that cannot be opened is left out silently.
    static std::shared_ptr<AudioMelodyPlayer> make(MelodyFile melodyFile);
    explicit AudioMelodyPlayer(MelodyFile melodyFile);
    ~AudioMelodyPlayer();
    AudioMelodyPlayer(const AudioMelodyPlayer&) = delete;
    AudioMelodyPlayer& operator=(const AudioMelodyPlayer&) = delete;

    void play();
    void pause();
    void stop();
    // Applies `volume` and the copies' shares now; also run every second while playing.
    void updateCrossfadeVolumes();

    const MelodyFile& melodyFile() const { return melodyFile_; }
    float volume() const { return volume_; }
    // Applied at the next tick, or at once through `updateCrossfadeVolumes()`.
    void setVolume(float volume) { volume_ = volume; }
    float firstToSecondVolume() const { return firstToSecondVolume_; }
    int loadedCopies() const { return (firstPlayer_ ? 1 : 0) + (secondPlayer_ ? 1 : 0); }
    const std::shared_ptr<media::AVAudioPlayer>& firstPlayer() const { return firstPlayer_; }
    const std::shared_ptr<media::AVAudioPlayer>& secondPlayer() const { return secondPlayer_; }

private:
    void halt(bool stopping);

    MelodyFile melodyFile_;
    float volume_ = kStartVolume;
    std::shared_ptr<media::AVAudioPlayer> firstPlayer_;
    std::shared_ptr<media::AVAudioPlayer> secondPlayer_;
    std::shared_ptr<foundation::Timer> timer_;
    // The first copy's share of `volume`; the second gets the rest. 1 or 0: one copy sounds.
    float firstToSecondVolume_ = 1.0f;
};

}  // namespace zova
