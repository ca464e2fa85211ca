/*
 * Forwards sound commands to the platform's file player and turns its finish event into a one-time
 * completion. make() opens the file and passes on the error when that fails; play() with a
 * completion registers this object as the delegate, and the finish event unregisters it.
 */
#include "Services/Sound/AudioSoundPlayer.hpp"

#include <string>

#include "Services/DebugLogsService/DebugLog.hpp"
#include "media/AVAudioPlayer.hpp"

namespace zova {

std::expected<std::shared_ptr<ISoundPlayer>, foundation::Error> AudioSoundPlayer::make(
    const foundation::URL& url) {
    auto player = media::AVAudioPlayer::make(url);
    if (!player) return std::unexpected(player.error());
    return std::make_shared<AudioSoundPlayer>(*player);
}

AudioSoundPlayer::AudioSoundPlayer(std::shared_ptr<media::AVAudioPlayer> player)
    : player_(std::move(player)) {}

bool AudioSoundPlayer::play(int numberOfLoops, Completion completion) {
    if (completion) {
        completion_ = std::move(completion);
        // Needs a shared_ptr owner, as make() gives; otherwise the weak pointer is empty and no
        // finish event arrives.
        player_->setDelegate(weak_from_this());
    }
    player_->setNumberOfLoops(numberOfLoops);
    return player_->play();
}

void AudioSoundPlayer::stop() { player_->stop(); }
void AudioSoundPlayer::pause() { player_->pause(); }
bool AudioSoundPlayer::play() { return player_->play(); }
bool AudioSoundPlayer::prepareToPlay() { return player_->prepareToPlay(); }
double AudioSoundPlayer::duration() const { return player_->duration(); }
float AudioSoundPlayer::volume() const { return player_->volume(); }
void AudioSoundPlayer::setVolume(float volume) { player_->setVolume(volume); }
bool AudioSoundPlayer::isPlaying() const { return player_->isPlaying(); }

void AudioSoundPlayer::audioPlayerDidFinishPlaying(media::AVAudioPlayer& player, bool successfully) {
    // Both the completion and the delegate are cleared before the call, so a completion that
    // starts the next play can set its own without losing them here.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    player.setDelegate({});
    if (completion) completion(successfully);
}

void AudioSoundPlayer::audioPlayerDecodeErrorDidOccur(media::AVAudioPlayer&,
                                                      const std::optional<foundation::Error>& error) {
    // The completion stays: the player may still finish.
    debugLog("Sound playback error: " + (error ? error->localizedDescription : std::string("nil")));
}

}  // namespace zova
