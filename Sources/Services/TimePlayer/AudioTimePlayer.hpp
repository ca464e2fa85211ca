#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Services/PlayerContract/AudioPlayable.hpp"
#include "foundation/Date.hpp"

namespace foundation {
class Timer;
}

namespace zova {

class IDebugLogsService;

// The source of a session without audio: it measures played time in segments (from each play to
// the following pause) and rings the bell. Without a bell interval the session ends by itself at
// its length (one bell, then the delegate hears the end); with an interval a bell rings each time
// played time passes the next bell time and the session runs until stopped from outside. Ready
// at once. Main thread only.
class AudioTimePlayer final : public AudioPlayable, public std::enable_shared_from_this<AudioTimePlayer> {
public:
    using Bell = std::function<void()>;

    // The app's "singing_bowl_cut" sound through the interface-sound player (silent while
    // interface sounds are off, or when the resource is missing).
    static void ringSingingBowl();

    // Tells `delegate` at once that it is ready to play. `debugLogs`: where a debug build notes
    // the player's release; absent: nowhere.
    static std::shared_ptr<AudioTimePlayer> make(double audioDuration, std::optional<double> singInterval,
                                                 std::weak_ptr<AudioPlayableDelegate> delegate,
                                                 Bell bell = ringSingingBowl,
                                                 std::shared_ptr<IDebugLogsService> debugLogs = nullptr);
    ~AudioTimePlayer() override;
    AudioTimePlayer(const AudioTimePlayer&) = delete;
    AudioTimePlayer& operator=(const AudioTimePlayer&) = delete;

    float volume() const override { return 1.0f; }
    void setVolume(float) override {}
    double currentTime() const override { return currentPosition_; }
    double duration() const override { return audioDuration_; }
    float rate() const override { return isPlaying_ ? 1.0f : 0.0f; }
    std::optional<float> playerRate() const override { return 0.0f; }
    void play() override;
    void pause() override;
    void stop() override;
    void seekBy(double) override {}
    void goTo(double) override {}

    // The tick: position update, then the end or bell check.
    void updateProgress();

    bool isPlaying() const { return isPlaying_; }
    // Seconds between ticks for a session of `audioDuration` seconds.
    static double tickInterval(double audioDuration);
    std::optional<double> singInterval() const { return singInterval_; }

    struct Private {
        explicit Private() = default;
    };
    AudioTimePlayer(Private, double audioDuration, std::optional<double> singInterval, Bell bell,
                    std::shared_ptr<IDebugLogsService> debugLogs);

private:
    void updatePosition();
    void invalidateTimer();

    double audioDuration_;
    std::optional<double> singInterval_;
    std::optional<double> initialSingInterval_;
    Bell bell_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
    std::shared_ptr<foundation::Timer> timer_;
    foundation::Date startTimerDate_;
    double currentPosition_ = 0;
    std::vector<double> currentPositions_;
    bool isPlaying_ = false;
};

}  // namespace zova
