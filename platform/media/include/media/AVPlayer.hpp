#pragma once

#include "foundation/CompletionHandler.hpp"
#include "media/AVPlayerItem.hpp"
#include "media/CMTime.hpp"
#include "media/KeyValueObservation.hpp"
#include "media/ObservedProperty.hpp"

#include "foundation/Executor.hpp"
#include "foundation/URL.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace media {

class VoiceHandle;
template <class Owner>
class EngineClientBridge;

enum class AVPlayerTimeControlStatus { paused = 0, waitingToPlayAtSpecifiedRate = 1, playing = 2 };
enum class AVPlayerActionAtItemEnd { advance = 0, pause = 1, none = 2 };

inline constexpr const char* AVPlayerWaitingToMinimizeStallsReason = "AVPlayerWaitingToMinimizeStallsReason";
inline constexpr const char* AVPlayerWaitingWhileEvaluatingBufferingRateReason =
    "AVPlayerWaitingWhileEvaluatingBufferingRateReason";
inline constexpr const char* AVPlayerWaitingWithNoItemToPlayReason = "AVPlayerWaitingWithNoItemToPlayReason";

// Plays one item at a time into the shared mixer. Main thread only. `rate` is what was asked
// for; `timeControlStatus` says whether sound actually advances (with
// `automaticallyWaitsToMinimizeStalling`, a player whose item is not likely to keep up waits
// instead of stuttering). Time observers and completions run on the queue given (the main
// queue when none).
class AVPlayer : public std::enable_shared_from_this<AVPlayer> {
protected:
    // Players are made through `make`, which registers them with the engine.
    struct Private {
        explicit Private() = default;
    };

public:
    using TimeObserver = std::shared_ptr<void>;
    using SeekCompletion = foundation::CompletionHandler<void(bool finished)>;

    static std::shared_ptr<AVPlayer> make(std::shared_ptr<AVPlayerItem> item = nullptr);
    static std::shared_ptr<AVPlayer> make(const foundation::URL& url);
    virtual ~AVPlayer();

    const std::shared_ptr<AVPlayerItem>& currentItem() const { return currentItem_.value(); }
    virtual void replaceCurrentItem(std::shared_ptr<AVPlayerItem> item);

    void play() { setRate(defaultRate_); }
    void pause() { setRate(0); }
    float rate() const { return rate_.value(); }
    // Only 0 and positive rates are played; any positive rate plays at normal speed.
    void setRate(float rate);
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool isMuted() const { return muted_; }
    void setMuted(bool muted);
    AVPlayerTimeControlStatus timeControlStatus() const { return timeControlStatus_.value(); }
    const std::optional<std::string>& reasonForWaitingToPlay() const { return reasonForWaitingToPlay_; }
    bool automaticallyWaitsToMinimizeStalling() const { return automaticallyWaits_; }
    void setAutomaticallyWaitsToMinimizeStalling(bool waits);
    AVPlayerActionAtItemEnd actionAtItemEnd() const { return actionAtItemEnd_; }
    void setActionAtItemEnd(AVPlayerActionAtItemEnd action) { actionAtItemEnd_ = action; }

    CMTime currentTime() const;
    // Moves the current item to `time` (clamped to its length). The completion hears true once
    // playback can go on from there, false when a later seek or item change cut it short.
    void seek(CMTime time, SeekCompletion completion = {});
    void seek(CMTime time, CMTime toleranceBefore, CMTime toleranceAfter, SeekCompletion completion = {});

    // Calls `block` with the current time every `interval` of playback, and whenever time jumps
    // or playback starts or stops. Keep the token; pass it to `removeTimeObserver`.
    [[nodiscard]] TimeObserver addPeriodicTimeObserver(CMTime interval,
                                                       std::shared_ptr<foundation::Executor> queue,
                                                       std::function<void(CMTime)> block);
    // Calls `block` when playback passes one of `times`.
    [[nodiscard]] TimeObserver addBoundaryTimeObserver(std::vector<CMTime> times,
                                                       std::shared_ptr<foundation::Executor> queue,
                                                       std::function<void()> block);
    void removeTimeObserver(const TimeObserver& observer);

    KeyValueObservation observeRate(KeyValueObservingOptions options,
                                    ObservedProperty<float>::Handler handler);
    KeyValueObservation observeTimeControlStatus(
        KeyValueObservingOptions options, ObservedProperty<AVPlayerTimeControlStatus>::Handler handler);
    KeyValueObservation observeCurrentItem(KeyValueObservingOptions options,
                                           ObservedProperty<std::shared_ptr<AVPlayerItem>>::Handler handler);

    // The engine's side: mirrors what the audio thread did.
    void engineSync();

    explicit AVPlayer(const Private&);

protected:
    // The current item played to its end; the base pauses or stays as `actionAtItemEnd` says.
    virtual void currentItemDidEnd(const std::shared_ptr<AVPlayerItem>& item);
    // What plays after the current item without a gap (queue players).
    virtual std::shared_ptr<AVPlayerItem> upcomingItem() const { return nullptr; }
    void install();
    void setCurrentItem(std::shared_ptr<AVPlayerItem> item);
    void republish();
    void updateTimeControl();
    void notifyTimeObservers(bool jumped);
    VoiceHandle& voice() { return *voice_; }

private:
    struct PeriodicObserver;
    struct PendingSeek {
        SeekCompletion completion;
        PlaybackSegment* segment = nullptr;
    };
    void finishSeek(bool finished);
    void applyGain();

    std::unique_ptr<VoiceHandle> voice_;
    std::shared_ptr<EngineClientBridge<AVPlayer>> bridge_;
    ObservedProperty<std::shared_ptr<AVPlayerItem>> currentItem_;
    ObservedProperty<float> rate_{0.0f};
    ObservedProperty<AVPlayerTimeControlStatus> timeControlStatus_{AVPlayerTimeControlStatus::paused};
    std::optional<std::string> reasonForWaitingToPlay_;
    float defaultRate_ = 1.0f;
    float volume_ = 1.0f;
    bool muted_ = false;
    bool automaticallyWaits_ = true;
    bool stalled_ = false;
    AVPlayerActionAtItemEnd actionAtItemEnd_ = AVPlayerActionAtItemEnd::pause;
    std::optional<PendingSeek> pendingSeek_;
    std::vector<std::shared_ptr<PeriodicObserver>> timeObservers_;
    double lastObservedSeconds_ = 0;
};

}  // namespace media
