/*
 * Runs two looping players on the same file, half a length apart, and lets one of them sound at a
 * time. The constructor opens and prepares them, play() starts them with a one-second timer, and
 * each tick calls updateCrossfadeVolumes() to compare the audible copy's position with its end.
 * Pausing, stopping and destruction all go through halt(), which ends the timer.
 */
#include "Services/AudioMelody/AudioMelodyPlayer.hpp"

#include <algorithm>

#include "foundation/Timer.hpp"
#include "media/AVAudioPlayer.hpp"

namespace zova {
namespace {

std::shared_ptr<media::AVAudioPlayer> openCopy(const foundation::URL& url) {
    auto player = media::AVAudioPlayer::make(url);
    return player ? *player : nullptr;
}

void setVolumeIfChanged(media::AVAudioPlayer& player, float volume, double fadeDuration) {
    // A volume already at the wanted value is left alone, so most ticks touch nothing.
    if (player.volume() != volume) player.setVolume(volume, fadeDuration);
}

}  // namespace

std::shared_ptr<AudioMelodyPlayer> AudioMelodyPlayer::make(MelodyFile melodyFile) {
    return std::make_shared<AudioMelodyPlayer>(std::move(melodyFile));
}

AudioMelodyPlayer::AudioMelodyPlayer(MelodyFile melodyFile) : melodyFile_(std::move(melodyFile)) {
    if (!melodyFile_.url) return;
    firstPlayer_ = openCopy(*melodyFile_.url);
    secondPlayer_ = openCopy(*melodyFile_.url);
    // A lone copy must sit in firstPlayer_, because the later code treats a missing first copy as
    // nothing to play.
    if (!firstPlayer_) std::swap(firstPlayer_, secondPlayer_);
    if (firstPlayer_ && secondPlayer_) {
        firstPlayer_->setNumberOfLoops(-1);
        firstPlayer_->setVolume(volume_ * firstToSecondVolume_);
        secondPlayer_->setNumberOfLoops(-1);
        secondPlayer_->setVolume(volume_ * (1 - firstToSecondVolume_));
        // A 60 s loop starts its second copy at 30 s.
        secondPlayer_->setCurrentTime(secondPlayer_->duration() / 2);
        firstPlayer_->prepareToPlay();
        secondPlayer_->prepareToPlay();
    } else if (firstPlayer_) {
        // One copy alone loops with its own seam.
        firstPlayer_->setNumberOfLoops(-1);
        firstPlayer_->setVolume(volume_);
        firstPlayer_->prepareToPlay();
    }
}

AudioMelodyPlayer::~AudioMelodyPlayer() { halt(true); }

void AudioMelodyPlayer::play() {
    if (timer_) timer_->invalidate();
    // The timer holds a weak pointer, so it does not keep the player alive between ticks.
    timer_ = foundation::Timer::scheduledTimer(1.0, true, [weak = weak_from_this()](foundation::Timer&) {
        if (auto self = weak.lock()) self->updateCrossfadeVolumes();
    });
    if (firstPlayer_) firstPlayer_->play();
    if (secondPlayer_) secondPlayer_->play();
}

void AudioMelodyPlayer::pause() { halt(false); }
void AudioMelodyPlayer::stop() { halt(true); }

void AudioMelodyPlayer::halt(bool stopping) {
    if (timer_) timer_->invalidate();
    timer_.reset();
    for (auto* copy : {&firstPlayer_, &secondPlayer_}) {
        if (!*copy) continue;
        if (stopping) {
            (*copy)->stop();
        } else {
            (*copy)->pause();
        }
        (*copy)->prepareToPlay();
    }
}

void AudioMelodyPlayer::updateCrossfadeVolumes() {
    if (!firstPlayer_) return;
    if (!secondPlayer_) {
        setVolumeIfChanged(*firstPlayer_, volume_, 0);
        return;
    }
    // The share only flips between 1 and 0, so the exact float comparison holds.
    auto& audible = firstToSecondVolume_ == 0 ? *secondPlayer_ : *firstPlayer_;
    double fade = 0;
    const double duration = audible.duration();
    // A 60 s file gives 3 s; a 20 s file gives 1 s, raised to 1.5 s.
    const double window = std::max(duration * kSwitchShare, kSwitchWindowMinimum);
    if (duration > 0 && audible.currentTime() > duration - window) {
        // The flip makes the mid-file copy the audible one, so the next tick measures that copy
        // instead.
        firstToSecondVolume_ = 1 - firstToSecondVolume_;
        // Fade over what is left of the audible pass, so the old copy is silent at its seam.
        fade = std::max(0.0, duration - audible.currentTime());
    }
    setVolumeIfChanged(*firstPlayer_, volume_ * firstToSecondVolume_, fade);
    setVolumeIfChanged(*secondPlayer_, volume_ * (1 - firstToSecondVolume_), fade);
}

}  // namespace zova
