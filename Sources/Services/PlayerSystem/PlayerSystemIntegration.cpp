/*
 * Connects a session to the audio session, the system notifications, the remote commands and the
 * now-playing display. observe and enableRemoteCommands register handlers that hold the host
 * weakly and forward to it, and the kind of item decides which commands are attached and enabled.
 * What they register is collected in observers_ and commandTargets_, which stop empties.
 * updateNowPlayingInfo publishes the text and times at once and has updateArtwork add the picture
 * when the loader delivers it. The command center and the info center are shared, so state set for
 * one item stays until it is overwritten.
 */
#include "Services/PlayerSystem/PlayerSystemIntegration.hpp"

#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "media/AVAudioSession.hpp"
#include "media/MPNowPlayingInfoCenter.hpp"
#include "media/MPRemoteCommandCenter.hpp"
#include "ui/UIApplication.hpp"

namespace zova {
namespace {

using Case = MeditationKind::Case;
using media::MPRemoteCommandHandlerStatus;
using Host = IPlayerSystemHost;
using Event = media::MPRemoteCommandEvent;

constexpr double kSkipInterval = 15;

enum class CommandSet { skips, playlist, none };

// Decides both which handlers enableRemoteCommands attaches and which flags applyCommandStates
// sets, so a change here moves the two together. With no default label, the compiler can warn when
// a new kind is not listed.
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

Host::InterruptionEnd interruptionEnd(const foundation::Notification& notification) {
    // A missing option stays distinct from a refusal. The whole value is compared, so a present 0
    // becomes shouldNotResume.
    const auto options = notification.value<unsigned long>(media::AVAudioSessionInterruptionOptionKey);
    if (!options) return Host::InterruptionEnd::unspecified;
    return *options == static_cast<unsigned long>(media::AVAudioSessionInterruptionOptions::shouldResume)
               ? Host::InterruptionEnd::shouldResume
               : Host::InterruptionEnd::shouldNotResume;
}

void interruption(Host& host, const foundation::Notification& notification) {
    const auto type = notification.value<unsigned long>(media::AVAudioSessionInterruptionTypeKey);
    if (!type) return;
    if (*type == static_cast<unsigned long>(media::AVAudioSessionInterruptionType::began)) {
        host.audioSessionInterruptionBegan();
    } else if (*type == static_cast<unsigned long>(media::AVAudioSessionInterruptionType::ended)) {
        host.audioSessionInterruptionEnded(interruptionEnd(notification));
    }
}

MPRemoteCommandHandlerStatus changePosition(Host& host, const Event& event) {
    const auto* position = dynamic_cast<const media::MPChangePlaybackPositionCommandEvent*>(&event);
    // An event of another class has no position to seek to, so this is the one handler that
    // reports failure.
    if (!position) return MPRemoteCommandHandlerStatus::commandFailed;
    host.seekTo(position->positionTime(), true);
    return MPRemoteCommandHandlerStatus::success;
}

MPRemoteCommandHandlerStatus changeRepeatMode(Host& host, const Event& event) {
    if (const auto* change = dynamic_cast<const media::MPChangeRepeatModeCommandEvent*>(&event)) {
        // An unrecognised repeat type changes nothing, yet success is returned. The value is
        // passed on only when present, because PlayerQueue::setRepeatMode takes an empty one as a
        // request for the next mode in the cycle.
        if (const auto mode = repeatModeFromLockScreen(static_cast<long>(change->repeatType())))
            host.setRepeatMode(*mode);
    }
    return MPRemoteCommandHandlerStatus::success;
}

MPRemoteCommandHandlerStatus changeShuffleMode(Host& host, const Event& event) {
    if (const auto* change = dynamic_cast<const media::MPChangeShuffleModeCommandEvent*>(&event)) {
        if (lockScreenShuffleRequestToggles(static_cast<long>(change->shuffleType()))) host.toggleShuffle();
    }
    return MPRemoteCommandHandlerStatus::success;
}

// A command handler that always succeeds.
template <class Action>
auto succeeding(Action action) {
    // The action is captured by value because the handler outlives this call.
    return [action](Host& host, const Event&) {
        action(host);
        return MPRemoteCommandHandlerStatus::success;
    };
}

}  // namespace

std::expected<void, foundation::Error> PlayerSystemIntegration::configureAudioSession(
    const MeditationKind& kind) {
    auto session = media::AVAudioSession::sharedInstance();
    auto configured = session->setCategory(media::AVAudioSessionCategoryPlayback, audioSessionMode(kind),
                                           media::AVAudioSessionRouteSharingPolicy::longFormAudio, {});
    // Activation is tried only after the category was accepted, so the returned error is that of
    // the first step that failed.
    if (configured) configured = session->setActive(true);
    return configured;
}

void PlayerSystemIntegration::observe(std::weak_ptr<IPlayerSystemHost> host) {
    auto center = foundation::NotificationCenter::defaultCenter();
    auto on = [&](const char* name, std::function<void(Host&, const foundation::Notification&)> handler) {
        // The lambda copies host and handler, since it runs after observe has returned. The weak
        // pointer keeps the registration from prolonging the host's life, and an event that comes
        // after the host is gone is ignored.
        observers_.push_back(center->addObserver(name, nullptr, nullptr,
                                                 [host, handler](const foundation::Notification& note) {
                                                     if (auto strong = host.lock()) handler(*strong, note);
                                                 }));
    };
    on(media::AVAudioSessionInterruptionNotification, interruption);
    on(ui::UIApplication::didEnterBackgroundNotification,
       [](Host& host, const foundation::Notification&) { host.applicationDidEnterBackground(); });
    on(ui::UIApplication::willEnterForegroundNotification,
       [](Host& host, const foundation::Notification&) { host.applicationWillEnterForeground(); });
    on(ui::UIApplication::didBecomeActiveNotification,
       [](Host& host, const foundation::Notification&) { host.applicationDidBecomeActive(); });
    on(ui::UIApplication::willTerminateNotification,
       [](Host& host, const foundation::Notification&) { host.applicationWillTerminate(); });
}

void PlayerSystemIntegration::enableRemoteCommands(const MeditationKind& kind, Modes modes,
                                                   std::weak_ptr<IPlayerSystemHost> host) {
    auto& center = media::MPRemoteCommandCenter::shared();
    const auto set = commandSet(kind);
    auto add = [&](media::MPRemoteCommand& command,
                   std::function<MPRemoteCommandHandlerStatus(Host&, const Event&)> handler) {
        // The command's address is stored beside its token, so that removeRemoteCommandTargets can
        // give the token back to the command that issued it. A command arriving after the host is
        // gone does nothing and is answered with success.
        commandTargets_.emplace_back(&command, command.addTarget([host, handler](const Event& event) {
            auto strong = host.lock();
            if (!strong) return MPRemoteCommandHandlerStatus::success;
            return handler(*strong, event);
        }));
    };
    // Earlier targets go first; otherwise a second call would leave two handlers on one command,
    // and a single press would skip twice.
    removeRemoteCommandTargets();
    add(center.playCommand(), succeeding([](Host& host) { host.play(true); }));
    add(center.pauseCommand(), succeeding([](Host& host) { host.pause(true); }));
    if (set == CommandSet::skips || set == CommandSet::playlist) {
        add(center.changePlaybackPositionCommand(), changePosition);
    }
    if (set == CommandSet::skips) {
        // The forward press seeks by 15 seconds and the backward one by -15. applyCommandStates
        // gives the system the same constant as the preferred interval, so the jump matches the
        // announced figure.
        add(center.skipForwardCommand(), succeeding([](Host& host) { host.seekBy(kSkipInterval, true); }));
        add(center.skipBackwardCommand(), succeeding([](Host& host) { host.seekBy(-kSkipInterval, true); }));
    }
    if (set == CommandSet::playlist) {
        add(center.nextTrackCommand(), succeeding([](Host& host) { host.playNext(); }));
        add(center.previousTrackCommand(), succeeding([](Host& host) { host.playPrevious(); }));
        add(center.changeRepeatModeCommand(), changeRepeatMode);
        add(center.changeShuffleModeCommand(), changeShuffleMode);
    }
    applyCommandStates(kind, modes);
}

void PlayerSystemIntegration::disableRemoteCommands(const MeditationKind& kind, Modes modes) {
    removeRemoteCommandTargets();
    auto& info = media::MPNowPlayingInfoCenter::defaultCenter();
    // The info is published without its artwork and then removed whole. The next
    // updateNowPlayingInfo therefore finds no picture to carry over and asks for one.
    if (auto shown = info.nowPlayingInfo()) {
        shown->erase(media::MPMediaItemPropertyArtwork);
        info.setNowPlayingInfo(std::move(shown));
    }
    info.setNowPlayingInfo(std::nullopt);
    applyCommandStates(kind, modes);
}

void PlayerSystemIntegration::applyCommandStates(const MeditationKind& kind, Modes modes) {
    auto& center = media::MPRemoteCommandCenter::shared();
    center.playCommand().setEnabled(true);
    center.pauseCommand().setEnabled(true);
    switch (commandSet(kind)) {
        case CommandSet::skips:
            center.skipForwardCommand().setEnabled(true);
            center.skipBackwardCommand().setEnabled(true);
            center.changePlaybackPositionCommand().setEnabled(true);
            center.skipForwardCommand().preferredIntervals = {kSkipInterval};
            center.skipBackwardCommand().preferredIntervals = {kSkipInterval};
            break;
        case CommandSet::playlist:
            // The flags persist on the shared center, so skip commands that a regular item enabled
            // before must be switched off here.
            center.skipForwardCommand().setEnabled(false);
            center.skipBackwardCommand().setEnabled(false);
            center.nextTrackCommand().setEnabled(true);
            center.previousTrackCommand().setEnabled(true);
            center.changePlaybackPositionCommand().setEnabled(true);
            showLockScreenRepeatMode(modes.repeat);
            showLockScreenShuffleMode(modes.shuffle);
            break;
        case CommandSet::none:
            center.skipForwardCommand().setEnabled(false);
            center.skipBackwardCommand().setEnabled(false);
            center.changePlaybackPositionCommand().setEnabled(false);
            break;
    }
}

void PlayerSystemIntegration::showLockScreenRepeatMode(RepeatMode mode) {
    auto& command = media::MPRemoteCommandCenter::shared().changeRepeatModeCommand();
    command.setEnabled(true);
    command.currentRepeatType = lockScreenRepeatType(mode);
}

void PlayerSystemIntegration::showLockScreenShuffleMode(ShuffleMode mode) {
    auto& command = media::MPRemoteCommandCenter::shared().changeShuffleModeCommand();
    command.setEnabled(true);
    command.currentShuffleType = lockScreenShuffleType(mode);
}

void PlayerSystemIntegration::removeRemoteCommandTargets() {
    for (auto& [command, target] : commandTargets_) command->removeTarget(target);
    // Emptying the list makes a repeated call do nothing, as when stop follows
    // disableRemoteCommands.
    commandTargets_.clear();
}

void PlayerSystemIntegration::stop() {
    observers_.clear();
    removeRemoteCommandTargets();
}

void PlayerSystemIntegration::updateNowPlayingInfo(const PlayerItem& item, const AudioPlayable* source) {
    auto& center = media::MPNowPlayingInfoCenter::defaultCenter();
    media::MPNowPlayingInfo info;
    info[media::MPMediaItemPropertyTitle] = item.title;
    if (item.subtitle) info[media::MPMediaItemPropertyArtist] = *item.subtitle;
    // The system advances the displayed time itself from elapsed time and rate, so a pause or seek
    // shows correctly only after a new call here. Without a source both are 0, a standstill at the
    // start.
    info[media::MPNowPlayingInfoPropertyElapsedPlaybackTime] = source ? source->currentTime() : 0.0;
    info[media::MPNowPlayingInfoPropertyPlaybackRate] = source ? static_cast<double>(source->rate()) : 0.0;
    // Publishing replaces the whole dictionary, so artwork already shown is copied over, or it
    // would vanish at each update.
    if (const auto& shown = center.nowPlayingInfo()) {
        if (auto artwork = shown->find(media::MPMediaItemPropertyArtwork); artwork != shown->end()) {
            info[media::MPMediaItemPropertyArtwork] = artwork->second;
        }
    }
    const auto kind = item.kind.kindCase();
    // Open and breathing items are marked as live and carry no duration; a timed item still gets
    // one.
    if (kind == Case::open || kind == Case::breathing) {
        info[media::MPNowPlayingInfoPropertyIsLiveStream] = true;
    } else {
        info[media::MPMediaItemPropertyPlaybackDuration] = source ? source->duration() : 0.0;
    }
    // Must be read before info is moved from on the next line.
    const bool hasArtwork = info.contains(media::MPMediaItemPropertyArtwork);
    center.setNowPlayingInfo(std::move(info));
    // While no artwork is shown, each update asks for it again; once it is shown, only the flag
    // brings another load.
    if (hasArtwork && !needToUpdateArtwork_) return;
    needToUpdateArtwork_ = false;
    updateArtwork(item);
}

void PlayerSystemIntegration::updateArtwork(const PlayerItem& item) {
    const auto cover = foundation::URL::make(item.cover.url);
    if (!cover || !artworkLoader_) return;
    artworkLoader_(*cover, [](std::shared_ptr<media::MPMediaItemArtwork> artwork) {
        if (!artwork) return;
        auto& center = media::MPNowPlayingInfoCenter::defaultCenter();
        // The info is read again when the picture arrives, so a title or time published meanwhile
        // survives. If the info was cleared by then, the picture is dropped. The callback captures
        // nothing, so it does not need this object to be alive.
        auto shown = center.nowPlayingInfo();
        if (!shown) return;
        (*shown)[media::MPMediaItemPropertyArtwork] = std::move(artwork);
        center.setNowPlayingInfo(std::move(shown));
    });
}

}  // namespace zova
