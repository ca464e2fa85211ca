#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "Services/StreamingPlayer/StreamRetryPolicy.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/Date.hpp"
#include "foundation/Error.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/URL.hpp"
#include "media/AVPlayer.hpp"
#include "media/KeyValueObservation.hpp"

namespace foundation {
class Timer;
}

namespace zova {

// Plays one audio address (a remote stream, or a downloaded file with `offline` set) through
// the platform player, and reports loading, buffering, readiness, progress and the end to its
// delegate. Every load asks for a fresh attestation token, sent in "X-Firebase-AppCheck" only to
// the app's own media hosts over HTTPS. A failed load is tried again after a growing wait and,
// once the retries are spent or the server refuses the media, reported as a failure. A 0.3 s
// watchdog puts the rate back to 1 whenever enough is buffered ahead while the user wants sound.
// Positions are whole seconds; a seek in progress reports its target. Main thread only.
class AudioStreamingPlayer final : public AudioPlayable,
                                   public std::enable_shared_from_this<AudioStreamingPlayer> {
public:
    static constexpr const char* kAppCheckHeader = "X-Firebase-AppCheck";
    static constexpr foundation::Duration kReloadDelay = std::chrono::seconds(1);
    static constexpr foundation::Duration kDurationRetryDelay = std::chrono::milliseconds(1500);
    static constexpr foundation::Duration kWatchdogInterval = std::chrono::milliseconds(300);

    // Asks for an attestation token; the answer (nothing when none can be had) comes on the main
    // thread. The token is a secret: never logged.
    using TokenCompletion = foundation::CompletionHandler<void(std::optional<std::string> token)>;
    using TokenSource = std::function<void(TokenCompletion)>;

    // Loads nothing yet; starts the watchdog.
    // `debugLogs` receives its traces (none: they go nowhere).
    static std::shared_ptr<AudioStreamingPlayer> make(foundation::URL url, bool offline,
                                                      TokenSource tokenSource,
                                                      StreamRetryPolicy retryPolicy = {},
                                                      std::shared_ptr<IDebugLogsService> debugLogs = {});
    ~AudioStreamingPlayer() override;
    AudioStreamingPlayer(const AudioStreamingPlayer&) = delete;
    AudioStreamingPlayer& operator=(const AudioStreamingPlayer&) = delete;

    float volume() const override;
    void setVolume(float volume) override;
    double currentTime() const override;
    double duration() const override { return duration_; }
    float rate() const override;
    std::optional<float> playerRate() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void seekBy(double seconds) override;
    void goTo(double seconds) override;

    // Asks for a token, then builds the item (reusing the platform player) and its observers.
    void setupOrReloadStream();
    // The session halts sound while the stream buffers; `isPlaying` keeps the user's wish, so
    // the watchdog resumes once enough is loaded.
    void haltForBuffering();

    const foundation::URL& url() const { return url_; }
    bool offline() const { return offline_; }
    bool isPlaying() const { return isPlaying_; }
    bool isSeekingInProgress() const { return isSeekingInProgress_; }
    // Seconds loaded: the sum of the loaded ranges' ends.
    double downloadLength() const { return downloadLength_; }
    const std::shared_ptr<media::AVPlayer>& player() const { return player_; }
    // Retries since the last success.
    int retries() const { return retries_; }

    struct Private {
        explicit Private() = default;
    };
    AudioStreamingPlayer(Private, foundation::URL url, bool offline, TokenSource tokenSource,
                         StreamRetryPolicy retryPolicy, std::shared_ptr<IDebugLogsService> debugLogs);

private:
    void startWatchdog();
    void setupAsset(const std::optional<std::string>& token);
    void setupObservers();
    void removeObservers();
    void itemStatusChanged(media::AVPlayerItemStatus status);
    void loadDuration();
    void setupBufferObservers(double duration);
    void likelyToKeepUpChanged();
    void bufferEmptyChanged();
    void timeControlStatusChanged();
    void loadedTimeRangesChanged(const std::vector<media::CMTimeRange>& ranges);
    void setDuration(double duration);
    void setDownloadLength(double length);
    void reportDownloadProgress();
    void progressTick();
    void watchdogTick();
    double reportedPosition() const;
    // Schedules `retry` after the policy's wait, or reports `error` when it says to give up.
    void retryLater(foundation::Duration firstDelay, std::optional<foundation::Error> error,
                    void (AudioStreamingPlayer::*retry)());
    void didPlayToEnd();

    std::shared_ptr<IDebugLogsService> debugLogs_;
    foundation::URL url_;
    bool offline_;
    TokenSource tokenSource_;
    StreamRetryPolicy retryPolicy_;
    std::pair<foundation::Date, double> lastProgressSeconds_;
    std::shared_ptr<media::AVPlayer> player_;
    bool isPlaying_ = false;
    bool isSeekingInProgress_ = false;
    std::optional<double> newSecondsSnapshotDuringSeeking_;
    // Counts seeks, so that only the latest one's completion ends "seeking in progress".
    unsigned seekSerial_ = 0;
    media::KeyValueObservation statusObserver_;
    media::KeyValueObservation loadedTimeRangesObserver_;
    media::KeyValueObservation playbackIsLikelyToKeepUpObserver_;
    media::KeyValueObservation isPlaybackBufferEmptyObserver_;
    media::KeyValueObservation timeControlStatusObserver_;
    media::AVPlayer::TimeObserver periodicObserver_;
    foundation::NotificationObserver endObserver_;
    double duration_ = 0;
    double downloadLength_ = 0;
    int retries_ = 0;
    // Set by every set-up: a token answer or a retry meant for an earlier one is dropped.
    unsigned generation_ = 0;
    std::shared_ptr<foundation::Timer> watchdog_;
};

}  // namespace zova
