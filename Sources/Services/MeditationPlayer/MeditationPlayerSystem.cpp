// What the session player does towards the system: the audio session, interruptions, the
// application's states, the lock-screen commands and the now-playing information.
#include <string>

#include "Services/MeditationPlayer/MeditationPlayableDelegate.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/MeditationPlayer/MeditationPlayerDebugLog.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "media/MPNowPlayingInfoCenter.hpp"
#include "media/MPRemoteCommandCenter.hpp"
#include "ui/UIApplication.hpp"

namespace zova {
namespace {

using Case = MeditationKind::Case;
using media::MPRemoteCommandHandlerStatus;

constexpr const char* kDidEnterBackground = ui::UIApplication::didEnterBackgroundNotification;
constexpr const char* kWillEnterForeground = ui::UIApplication::willEnterForegroundNotification;
constexpr const char* kDidBecomeActive = ui::UIApplication::didBecomeActiveNotification;
constexpr const char* kWillTerminate = ui::UIApplication::willTerminateNotification;

constexpr double kSkipInterval = 15;

enum class CommandSet { skips, playlist, none };

CommandSet commandSet(const MeditationKind& kind) {
    switch (kind.kindCase()) {
        case Case::regular:
        case Case::sleepStory:
        case Case::tutorial:
        case Case::soundscapeMeditation:
            return CommandSet::skips;
        case Case::music:
        case Case::soundscape:
            return CommandSet::playlist;
        case Case::timed:
        case Case::open:
        case Case::breathing:
            return CommandSet::none;
    }
    return CommandSet::none;
}

const char* audioSessionMode(const MeditationKind& kind) {
    switch (kind.kindCase()) {
        case Case::music:
        case Case::soundscape:
        case Case::breathing:
            return media::AVAudioSessionModeDefault;
        default:
            return media::AVAudioSessionModeSpokenAudio;
    }
}

}  // namespace

bool MeditationPlayer::configureAudioSession() {
    auto session = media::AVAudioSession::sharedInstance();
    auto configured =
        session->setCategory(media::AVAudioSessionCategoryPlayback, audioSessionMode(currentItem().kind),
                             media::AVAudioSessionRouteSharingPolicy::longFormAudio, {});
    if (configured) configured = session->setActive(true);
    if (!configured) {
        meditationPlayerDebugLog("Audio session could not be configured: " +
                                 configured.error().localizedDescription);
        return false;
    }
    return true;
}

void MeditationPlayer::installObservers() {
    auto center = foundation::NotificationCenter::defaultCenter();
    std::weak_ptr<MeditationPlayer> weak = weak_from_this();
    auto on = [&](const char* name,
                  std::function<void(MeditationPlayer&, const foundation::Notification&)> handler) {
        observers_.push_back(center->addObserver(name, nullptr, nullptr,
                                                 [weak, handler](const foundation::Notification& note) {
                                                     if (auto self = weak.lock()) handler(*self, note);
                                                 }));
    };
    on(media::AVAudioSessionInterruptionNotification,
       [](MeditationPlayer& self, const foundation::Notification& note) { self.interruption(note); });
    on(kDidEnterBackground, [](MeditationPlayer& self, const foundation::Notification&) {
        self.applicationState_ = ApplicationState::background;
        self.updateNowPlayingInfo();
    });
    on(kWillEnterForeground, [](MeditationPlayer& self, const foundation::Notification&) {
        self.applicationState_ = ApplicationState::willBecomeForeground;
        self.applicationWillEnterForeground();
    });
    on(kDidBecomeActive, [](MeditationPlayer& self, const foundation::Notification&) {
        self.applicationState_ = ApplicationState::foreground;
    });
    on(kWillTerminate, [](MeditationPlayer& self, const foundation::Notification&) {
        self.recordListening();
        self.closeListeningRecord();
    });
}

void MeditationPlayer::interruption(const foundation::Notification& notification) {
    const auto type = notification.value<unsigned long>(media::AVAudioSessionInterruptionTypeKey);
    if (!type) return;
    if (*type == static_cast<unsigned long>(media::AVAudioSessionInterruptionType::began)) {
        meditationPlayerDebugLog("interruption began");
        if (state_ != MeditationPlayablePlayingState::playing) {
            playerWasPlayingBeforeInterruption_ = false;
            return;
        }
        playerWasPlayingBeforeInterruption_ = true;
        interruptionState_ = InterruptionState::began;
        pause(false);
    } else if (*type == static_cast<unsigned long>(media::AVAudioSessionInterruptionType::ended)) {
        meditationPlayerDebugLog("interruption ended");
        interruptionState_ = InterruptionState::ended;
        const auto options = notification.value<unsigned long>(media::AVAudioSessionInterruptionOptionKey);
        if (!options) return;
        if (!playerWasPlayingBeforeInterruption_ ||
            playableStatus_.statusCase() != MeditationPlayableStatus::Case::ready)
            return;
        if (*options == static_cast<unsigned long>(media::AVAudioSessionInterruptionOptions::shouldResume)) {
            meditationPlayerDebugLog("should resume");
            play(false);
            playerWasPlayingBeforeInterruption_ = false;
            playerShouldNotResumeInBackground_ = false;
        } else {
            playerShouldNotResumeInBackground_ = true;
        }
    }
}

void MeditationPlayer::applicationWillEnterForeground() {
    const bool ready = playableStatus_.statusCase() == MeditationPlayableStatus::Case::ready;
    if (!playerShouldNotResumeInBackground_ && !playerWasPlayingBeforeInterruption_) {
        // The screen catches up with what played while it was away.
        if (ready && state_ == MeditationPlayablePlayingState::paused) {
            if (auto listener = this->listener()) {
                listener->playingProgressChanged(playingProgress_,
                                                 audioPlayable_ ? audioPlayable_->currentTime() : 0,
                                                 audioPlayable_ ? audioPlayable_->duration() : 0);
            }
        }
        return;
    }
    if (ready) {
        play(false);
        playerWasPlayingBeforeInterruption_ = false;
    }
    playerShouldNotResumeInBackground_ = false;
    interruptionState_ = InterruptionState::ended;
}

// MARK: lock screen

void MeditationPlayer::removeRemoteCommandTargets() {
    for (auto& [command, target] : commandTargets_) command->removeTarget(target);
    commandTargets_.clear();
}

void MeditationPlayer::enableRemoteCommands(bool enabled) {
    if (isClosed_) return;
    auto& center = media::MPRemoteCommandCenter::shared();
    const auto set = commandSet(currentItem().kind);
    std::weak_ptr<MeditationPlayer> weak = weak_from_this();
    auto add =
        [&](media::MPRemoteCommand& command,
            std::function<MPRemoteCommandHandlerStatus(MeditationPlayer&, const media::MPRemoteCommandEvent&)>
                handler) {
            commandTargets_.emplace_back(
                &command, command.addTarget([weak, handler](const media::MPRemoteCommandEvent& event) {
                    auto self = weak.lock();
                    if (!self) return MPRemoteCommandHandlerStatus::success;
                    return handler(*self, event);
                }));
        };
    if (enabled) {
        removeRemoteCommandTargets();
        add(center.playCommand(), [](MeditationPlayer& self, const media::MPRemoteCommandEvent&) {
            self.play(true);
            return MPRemoteCommandHandlerStatus::success;
        });
        add(center.pauseCommand(), [](MeditationPlayer& self, const media::MPRemoteCommandEvent&) {
            self.pause(true);
            return MPRemoteCommandHandlerStatus::success;
        });
        if (set == CommandSet::skips || set == CommandSet::playlist) {
            add(center.changePlaybackPositionCommand(),
                [](MeditationPlayer& self, const media::MPRemoteCommandEvent& event) {
                    const auto* position =
                        dynamic_cast<const media::MPChangePlaybackPositionCommandEvent*>(&event);
                    if (!position) return MPRemoteCommandHandlerStatus::commandFailed;
                    self.seekTo(position->positionTime(), true);
                    return MPRemoteCommandHandlerStatus::success;
                });
        }
        if (set == CommandSet::skips) {
            add(center.skipForwardCommand(), [](MeditationPlayer& self, const media::MPRemoteCommandEvent&) {
                self.seekBy(kSkipInterval, true);
                return MPRemoteCommandHandlerStatus::success;
            });
            add(center.skipBackwardCommand(), [](MeditationPlayer& self, const media::MPRemoteCommandEvent&) {
                self.seekBy(-kSkipInterval, true);
                return MPRemoteCommandHandlerStatus::success;
            });
        }
        if (set == CommandSet::playlist) {
            add(center.nextTrackCommand(), [](MeditationPlayer& self, const media::MPRemoteCommandEvent&) {
                self.playNext();
                return MPRemoteCommandHandlerStatus::success;
            });
            add(center.previousTrackCommand(),
                [](MeditationPlayer& self, const media::MPRemoteCommandEvent&) {
                    self.playPrevious();
                    return MPRemoteCommandHandlerStatus::success;
                });
            add(center.changeRepeatModeCommand(), [](MeditationPlayer& self,
                                                     const media::MPRemoteCommandEvent& event) {
                if (const auto* change = dynamic_cast<const media::MPChangeRepeatModeCommandEvent*>(&event)) {
                    if (const auto mode = repeatModeFromLockScreen(static_cast<long>(change->repeatType())))
                        self.setRepeatMode(*mode);
                }
                return MPRemoteCommandHandlerStatus::success;
            });
            add(center.changeShuffleModeCommand(),
                [](MeditationPlayer& self, const media::MPRemoteCommandEvent& event) {
                    if (const auto* change =
                            dynamic_cast<const media::MPChangeShuffleModeCommandEvent*>(&event)) {
                        if (lockScreenShuffleRequestToggles(static_cast<long>(change->shuffleType())))
                            self.toggleShuffle();
                    }
                    return MPRemoteCommandHandlerStatus::success;
                });
        }
    } else {
        removeRemoteCommandTargets();
        auto& info = media::MPNowPlayingInfoCenter::defaultCenter();
        if (auto shown = info.nowPlayingInfo()) {
            shown->erase(media::MPMediaItemPropertyArtwork);
            info.setNowPlayingInfo(std::move(shown));
        }
        info.setNowPlayingInfo(std::nullopt);
    }

    center.playCommand().setEnabled(true);
    center.pauseCommand().setEnabled(true);
    switch (set) {
        case CommandSet::skips:
            center.skipForwardCommand().setEnabled(true);
            center.skipBackwardCommand().setEnabled(true);
            center.changePlaybackPositionCommand().setEnabled(true);
            center.skipForwardCommand().preferredIntervals = {kSkipInterval};
            center.skipBackwardCommand().preferredIntervals = {kSkipInterval};
            break;
        case CommandSet::playlist:
            center.skipForwardCommand().setEnabled(false);
            center.skipBackwardCommand().setEnabled(false);
            center.nextTrackCommand().setEnabled(true);
            center.previousTrackCommand().setEnabled(true);
            center.changePlaybackPositionCommand().setEnabled(true);
            showLockScreenRepeatMode(queue_.repeatMode());
            showLockScreenShuffleMode(queue_.shuffleMode());
            break;
        case CommandSet::none:
            center.skipForwardCommand().setEnabled(false);
            center.skipBackwardCommand().setEnabled(false);
            center.changePlaybackPositionCommand().setEnabled(false);
            break;
    }
}

void MeditationPlayer::showLockScreenRepeatMode(RepeatMode mode) {
    auto& command = media::MPRemoteCommandCenter::shared().changeRepeatModeCommand();
    command.setEnabled(true);
    command.currentRepeatType = lockScreenRepeatType(mode);
}

void MeditationPlayer::showLockScreenShuffleMode(ShuffleMode mode) {
    auto& command = media::MPRemoteCommandCenter::shared().changeShuffleModeCommand();
    command.setEnabled(true);
    command.currentShuffleType = lockScreenShuffleType(mode);
}

void MeditationPlayer::updateNowPlayingInfo() {
    if (isClosed_) return;
    const auto& item = currentItem();
    auto& center = media::MPNowPlayingInfoCenter::defaultCenter();
    media::MPNowPlayingInfo info;
    info[media::MPMediaItemPropertyTitle] = item.title;
    if (item.subtitle) info[media::MPMediaItemPropertyArtist] = *item.subtitle;
    info[media::MPNowPlayingInfoPropertyElapsedPlaybackTime] =
        audioPlayable_ ? audioPlayable_->currentTime() : 0.0;
    info[media::MPNowPlayingInfoPropertyPlaybackRate] =
        audioPlayable_ ? static_cast<double>(audioPlayable_->rate()) : 0.0;
    if (const auto& shown = center.nowPlayingInfo()) {
        if (auto artwork = shown->find(media::MPMediaItemPropertyArtwork); artwork != shown->end()) {
            info[media::MPMediaItemPropertyArtwork] = artwork->second;
        }
    }
    const auto kind = item.kind.kindCase();
    if (kind == Case::open || kind == Case::breathing) {
        info[media::MPNowPlayingInfoPropertyIsLiveStream] = true;
    } else {
        info[media::MPMediaItemPropertyPlaybackDuration] = audioPlayable_ ? audioPlayable_->duration() : 0.0;
    }
    const bool hasArtwork = info.contains(media::MPMediaItemPropertyArtwork);
    center.setNowPlayingInfo(std::move(info));
    if (hasArtwork && !needToUpdateAlbomArtwork_) return;
    needToUpdateAlbomArtwork_ = false;
    updateArtworkIfNeeded();
}

void MeditationPlayer::updateArtworkIfNeeded() {
    const auto cover = foundation::URL::make(currentItem().cover.url);
    if (!cover || !dependencies_.artworkLoader) return;
    dependencies_.artworkLoader(*cover, [](std::shared_ptr<media::MPMediaItemArtwork> artwork) {
        if (!artwork) return;
        auto& center = media::MPNowPlayingInfoCenter::defaultCenter();
        auto shown = center.nowPlayingInfo();
        if (!shown) return;
        (*shown)[media::MPMediaItemPropertyArtwork] = std::move(artwork);
        center.setNowPlayingInfo(std::move(shown));
    });
}

}  // namespace zova
