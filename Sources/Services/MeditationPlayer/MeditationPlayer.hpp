#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/AudioMelody/MelodyFile.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/ListeningAccounting/ListeningAccountant.hpp"
#include "Services/MeditationPlayer/MeditationPlayable.hpp"
#include "Services/PlayerContract/AudioPlayableDelegate.hpp"
#include "Services/PlayerQueue/IPlayerQueueHost.hpp"
#include "Services/PlayerQueue/PlayerQueue.hpp"
#include "Services/PlayerSystem/IPlayerSystemHost.hpp"
#include "Services/PlayerSystem/PlayerSystemIntegration.hpp"
#include "reactive/CancellableSet.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace foundation {
class Timer;
}

namespace zova {

class AudioMelodyPlayer;
class AudioStreamingPlayer;
class IAudioSourceFactory;
class IDownloadedMediaLookup;
class IHealthKitService;
class IListenedActivityService;
class MeditationPlayableDelegate;
class UserSettings;

// Runs one listening session: the queue of items, the source that plays the current one (a
// stream or downloaded file, a timer, or the breathing loop), the background sound, the playing
// state and readiness the screens show, the one-second listening tick, and what the session
// does towards the system (audio session, interruptions, application states, lock-screen
// commands, now-playing information). Made with `make`; main thread only.
class MeditationPlayer final : public MeditationPlayable,
                               public AudioPlayableDelegate,
                               public IPlayerQueueHost,
                               public IPlayerSystemHost,
                               public std::enable_shared_from_this<MeditationPlayer> {
public:
    enum class ApplicationState { background, willBecomeForeground, foreground };
    enum class InterruptionState { began, ended };

    // Fetches the cover at 512 × 512 and answers on the main thread (nothing on failure).
    using ArtworkLoader = PlayerSystemIntegration::ArtworkLoader;

    struct Dependencies {
        std::shared_ptr<UserSettings> settings;
        std::shared_ptr<IListenedActivityService> listenedActivity;
        std::shared_ptr<IHealthKitService> healthKit;
        std::shared_ptr<IAudioSourceFactory> sources;
        // Absent: no downloaded copies.
        std::shared_ptr<IDownloadedMediaLookup> downloads;
        // Whether onboarding is on screen (the sleep tutorial waits for it); absent: it is not.
        std::function<bool()> isOnboardingShown;
        // Absent: the lock screen keeps whatever artwork it has.
        ArtworkLoader artworkLoader;
        PlayerQueue::RandomIndex randomIndex;
        // Where its traces go (and its queue's); absent: nowhere.
        std::shared_ptr<IDebugLogsService> debugLogs;
    };

    struct Options {
        // The session is a daily practice (its listening records say so).
        bool isDaily = false;
        // Background sounds are offered (the default screen mode only).
        bool melodyManager = false;
    };

    // The app's `Dependencies` come from the locator (`resolve<MeditationPlayer::Dependencies>()`),
    // filled by the composition root.
    static std::shared_ptr<MeditationPlayer> make(std::vector<PlayerItem> meditations,
                                                  std::size_t currentIndex, Options options,
                                                  std::weak_ptr<MeditationPlayableDelegate> delegate,
                                                  Dependencies dependencies);
    ~MeditationPlayer() override;
    MeditationPlayer(const MeditationPlayer&) = delete;
    MeditationPlayer& operator=(const MeditationPlayer&) = delete;

    // MeditationPlayable
    void setDelegate(std::weak_ptr<MeditationPlayableDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }
    const std::vector<PlayerItem>& meditations() const override { return queue_.meditations(); }
    std::size_t currentIndex() const override { return queue_.currentIndex(); }
    MeditationPlayableStatus playableStatus() const override { return playableStatus_; }
    MeditationPlayablePlayingState state() const override { return state_; }
    double downloadProgress() const override { return downloadProgress_; }
    double playingProgress() const override { return playingProgress_; }
    std::shared_ptr<AudioPlayable> audioPlayable() const override { return audioPlayable_; }
    const std::optional<PlayerAudio>& currentMeditationAudio() const override {
        return currentMeditationAudio_;
    }
    std::int64_t sessionSeconds() const override { return accountant_.sessionSeconds(); }
    const std::vector<Seek>& seekHistory() const override { return seekHistory_; }
    RepeatMode repeatMode() const override { return queue_.repeatMode(); }
    ShuffleMode shuffleMode() const override { return queue_.shuffleMode(); }

    void start() override;
    void play(bool fromCommandCenter) override;
    void pause(bool fromCommandCenter) override;
    void seekBy(double seconds, bool fromCommandCenter) override;
    void seekTo(double seconds, bool fromCommandCenter) override;
    void selectAudio(const PlayerAudio& audio) override;
    void setMelody(const MelodyFile& file) override;
    void disableMelody() override;
    void setMelodyVolume(float volume) override;
    float melodyVolume() const override;
    void setRepeatMode(std::optional<RepeatMode> mode) override { queue_.setRepeatMode(mode); }
    void toggleShuffle() override { queue_.toggleShuffle(); }
    void playNext() override { queue_.playNext(); }
    void playPrevious() override { queue_.playPrevious(); }
    void markSessionCompleted() override;
    void close() override;
    void setClosed(bool closed) override { isClosed_ = closed; }

    // AudioPlayableDelegate
    void audioPlayableDownloadingProgress(AudioPlayable& source, double fraction) override;
    void audioPlayableIsBuffering(AudioPlayable& source, bool pauseSession) override;
    void audioPlayableIsReadyToPlay(AudioPlayable& source, bool shouldPlay) override;
    void audioPlayableDidProgress(AudioPlayable& source, double fraction) override;
    void audioPlayableDidStopPlaying(AudioPlayable& source) override;
    void audioPlayableDidFail(AudioPlayable& source, const foundation::Error& error) override;

    // Lock screen and system (nothing once closed).
    void updateNowPlayingInfo();
    void enableRemoteCommands();

    const PlayerItem& currentItem() const { return queue_.currentItem(); }
    const std::optional<MelodyFile>& currentMelodyFile() const { return currentMelodyFile_; }
    const std::shared_ptr<AudioMelodyPlayer>& melodyPlayer() const { return melodyPlayer_; }
    ApplicationState applicationState() const { return applicationState_; }
    std::optional<InterruptionState> interruptionState() const { return interruptionState_; }
    bool isClosed() const { return isClosed_; }
    bool isDaily() const { return accountant_.isDaily(); }
    std::int64_t currentListeningSeconds() const { return accountant_.currentListeningSeconds(); }
    bool playerWasPlayingBeforeInterruption() const { return playerWasPlayingBeforeInterruption_; }
    bool playerShouldNotResumeInBackground() const { return playerShouldNotResumeInBackground_; }
    bool playerWasPlayingBeforeBuffering() const { return playerWasPlayingBeforeBuffering_; }
    // True while the sleep-story tutorial is on screen; playback waits for false.
    reactive::CurrentValueSubject<bool>& showingTutorial() { return showingTutorial_; }
    // Told each time a source has been built for a chosen audio.
    std::function<void(const PlayerAudio&)> onSetCurrentMeditationAudio;
    // Told when the current item counts as listened in full.
    std::function<void()> onSessionWasFinished;

    // IPlayerQueueHost
    std::optional<double> sourceCurrentTime() const override;
    void loadCurrentItem() override { selectPreferredAudio(); }
    void seekToStart() override { seekTo(0, false); }
    void pauseSession() override { pause(false); }
    void recordListening() override;
    void closeListeningRecord() override;
    bool didFullSession() const override { return accountant_.didFullSession(); }
    void clearDidFullSession() override { accountant_.clearDidFullSession(); }
    void clearSyncSessionOnDeinit() override { syncSessionOnDeinit_ = false; }
    void setNeedToUpdateAlbumArtwork() override { system_.setNeedToUpdateArtwork(); }
    void showLockScreenRepeatMode(RepeatMode mode) override;
    void showLockScreenShuffleMode(ShuffleMode mode) override;
    void repeatModeChangedByPlayer(RepeatMode mode) override;
    void sessionFinished() override;

    // IPlayerSystemHost (the lock-screen commands are the MeditationPlayable members above)
    void audioSessionInterruptionBegan() override;
    void audioSessionInterruptionEnded(InterruptionEnd end) override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidBecomeActive() override;
    void applicationWillTerminate() override;

    struct Private {
        explicit Private() = default;
    };
    MeditationPlayer(Private, std::vector<PlayerItem> meditations, std::size_t currentIndex, Options options,
                     std::weak_ptr<MeditationPlayableDelegate> delegate, Dependencies dependencies);

private:
    enum class SourceKind { currentAudio, breathing, timer };
    struct SourceRequest {
        SourceKind kind = SourceKind::currentAudio;
        double length = 0;
        std::optional<double> bellInterval;
    };

    void afterCreation();
    bool isTimerKind() const;
    std::shared_ptr<MeditationPlayableDelegate> listener() const { return delegate_.lock(); }

    // Sources.
    void startForKind();
    void setupAudioPlayable(SourceRequest request);
    void buildSource(SourceRequest request);
    void setupOrReloadStream(const foundation::URL& url, bool offline);
    std::optional<foundation::URL> downloadedCopy(const foundation::URL& remote) const;
    void selectPreferredAudio();
    void selectPreferredAudioForStart();
    void rebuildForCurrentAudio();

    // State.
    void setState(MeditationPlayablePlayingState state);
    void setStatus(MeditationPlayableStatus status);
    void updatePlayingProgress(double fraction);
    void waitForTutorialThenPlay();
    void listeningTick();

    // Background sound.
    void chooseMelodyFromSettings();
    void rebuildMelodyPlayer();
    void applyMelodyVolume();
    void fadeOutMelodyNearEnd();

    // System.
    bool configureAudioSession();
    void disableRemoteCommands();
    void teardown();

    Dependencies dependencies_;
    std::weak_ptr<MeditationPlayableDelegate> delegate_;
    PlayerSystemIntegration system_;
    PlayerQueue queue_;
    bool melodyManager_;
    ListeningAccountant accountant_;
    reactive::CurrentValueSubject<bool> showingTutorial_{false};
    reactive::CancellableSet cancelables_;
    std::optional<PlayerAudio> currentMeditationAudio_;
    std::optional<MelodyFile> currentMelodyFile_;
    double downloadProgress_ = 0;
    double playingProgress_ = 0;
    MeditationPlayableStatus playableStatus_ = MeditationPlayableStatus::notReady();
    MeditationPlayablePlayingState state_ = MeditationPlayablePlayingState::paused;
    std::vector<Seek> seekHistory_;
    ApplicationState applicationState_ = ApplicationState::foreground;
    std::optional<double> fromSeek_;
    std::optional<double> toSeek_;
    bool isClosed_ = false;
    bool playerWasPlayingBeforeInterruption_ = false;
    bool playerShouldNotResumeInBackground_ = false;
    bool playerWasPlayingBeforeBuffering_ = false;
    std::optional<InterruptionState> interruptionState_;
    bool syncSessionOnDeinit_ = true;
    // A source build is queued on the main loop; later requests before it runs join it.
    bool sourceBuildPending_ = false;
    std::optional<SourceRequest> pendingRequest_;
    std::shared_ptr<foundation::Timer> timer_;
    std::shared_ptr<AudioPlayable> audioPlayable_;
    std::weak_ptr<AudioStreamingPlayer> stream_;
    std::shared_ptr<AudioMelodyPlayer> melodyPlayer_;
};

template <>
struct LocatorEntry<MeditationPlayer::Dependencies> {
    static constexpr std::string_view name = "MeditationPlayer::Dependencies";
};

}  // namespace zova
