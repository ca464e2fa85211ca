#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Services/ContentStore/MeditationKind.hpp"
#include "Services/PlayerContract/RepeatMode.hpp"
#include "Services/PlayerContract/ShuffleMode.hpp"
#include "Services/PlayerSystem/IPlayerSystemHost.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/Error.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/URL.hpp"
#include "media/MPMediaItemArtwork.hpp"
#include "media/MPRemoteCommand.hpp"

namespace zova {

class AudioPlayable;
struct PlayerItem;

// Everything a listening session says to and hears from the system: it configures the audio
// session for the item's kind, turns the audio session's interruptions and the application's
// state changes into calls on its host, installs the lock-screen commands that fit the kind,
// and shows the now-playing information with the cover artwork. Its handlers hold the host
// weakly and all go with `stop` or the integration itself. Main thread only.
class PlayerSystemIntegration {
public:
    // Fetches the cover at 512 × 512 and answers on the main thread (nothing on failure).
    using ArtworkLoader =
        std::function<void(const foundation::URL& cover,
                           foundation::CompletionHandler<void(std::shared_ptr<media::MPMediaItemArtwork>)>)>;

    // The queue's modes, shown by the lock screen's playlist commands.
    struct Modes {
        RepeatMode repeat = RepeatMode::none;
        ShuffleMode shuffle = ShuffleMode::disabled;
    };

    // `artworkLoader` absent: the lock screen keeps whatever artwork it has.
    explicit PlayerSystemIntegration(ArtworkLoader artworkLoader)
        : artworkLoader_(std::move(artworkLoader)) {}
    ~PlayerSystemIntegration() { stop(); }
    PlayerSystemIntegration(const PlayerSystemIntegration&) = delete;
    PlayerSystemIntegration& operator=(const PlayerSystemIntegration&) = delete;

    // Playback category, the kind's mode, long-form route sharing; then active.
    std::expected<void, foundation::Error> configureAudioSession(const MeditationKind& kind);
    // Interruptions and application states from now on go to `host`.
    void observe(std::weak_ptr<IPlayerSystemHost> host);

    // The commands that fit `kind`, sent to `host` (replacing any of ours already there).
    void enableRemoteCommands(const MeditationKind& kind, Modes modes, std::weak_ptr<IPlayerSystemHost> host);
    // Removes our commands and clears the now-playing information.
    void disableRemoteCommands(const MeditationKind& kind, Modes modes);
    void showLockScreenRepeatMode(RepeatMode mode);
    void showLockScreenShuffleMode(ShuffleMode mode);

    // Title, artist, position, rate and length (or live) of `item` played by `source`; the
    // artwork is kept, and fetched when there is none or the item changed.
    void updateNowPlayingInfo(const PlayerItem& item, const AudioPlayable* source);
    void setNeedToUpdateArtwork() { needToUpdateArtwork_ = true; }

    // Stops observing and removes our commands (the now-playing information stays).
    void stop();

private:
    void applyCommandStates(const MeditationKind& kind, Modes modes);
    void removeRemoteCommandTargets();
    void updateArtwork(const PlayerItem& item);

    ArtworkLoader artworkLoader_;
    bool needToUpdateArtwork_ = false;
    std::vector<foundation::NotificationObserver> observers_;
    std::vector<std::pair<media::MPRemoteCommand*, media::MPRemoteCommand::Target>> commandTargets_;
};

}  // namespace zova
