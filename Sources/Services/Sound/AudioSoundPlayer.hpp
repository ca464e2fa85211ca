#pragma once

#include <memory>

#include "Services/Sound/ISoundPlayer.hpp"
#include "media/AVAudioPlayerDelegate.hpp"

namespace media {
class AVAudioPlayer;
}

namespace zova {

// A pooled player over the platform's file player; it is the platform player's delegate while a
// completion waits, and clears the completion once told.
class AudioSoundPlayer final : public ISoundPlayer,
                               public media::AVAudioPlayerDelegate,
                               public std::enable_shared_from_this<AudioSoundPlayer> {
public:
    static std::expected<std::shared_ptr<ISoundPlayer>, foundation::Error> make(const foundation::URL& url);
    explicit AudioSoundPlayer(std::shared_ptr<media::AVAudioPlayer> player);

    bool play(int numberOfLoops, Completion completion) override;
    void stop() override;
    void pause() override;
    bool play() override;
    bool prepareToPlay() override;
    double duration() const override;
    float volume() const override;
    void setVolume(float volume) override;
    bool isPlaying() const override;

    void audioPlayerDidFinishPlaying(media::AVAudioPlayer& player, bool successfully) override;
    void audioPlayerDecodeErrorDidOccur(media::AVAudioPlayer& player,
                                        const std::optional<foundation::Error>& error) override;

private:
    std::shared_ptr<media::AVAudioPlayer> player_;
    Completion completion_;
};

}  // namespace zova
