#pragma once

#include <memory>
#include <optional>

#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "foundation/URL.hpp"
#include "media/AVPlayer.hpp"

namespace media {
class AVPlayerLooper;
class AVQueuePlayer;
}  // namespace media

namespace zova {

// The audio source of breathing exercises: one short file from the app's resources in an
// endless, gapless loop (the platform's looper keeps copies of it queued), reporting once a
// second how far the current pass has come, rounded to hundredths, which drives the breathing
// animation. Ready at once; the loop never ends, the session player decides when the exercise
// does. Seeking does nothing. Main thread only.
class AudioBreathingPlayer final : public AudioPlayable,
                                   public std::enable_shared_from_this<AudioBreathingPlayer> {
public:
    // Sets the loop up and tells the delegate (held weakly) that it is ready to play;
    // `debugLogs` receives its traces (none: they go nowhere).
    static std::shared_ptr<AudioBreathingPlayer> make(const foundation::URL& url,
                                                      std::weak_ptr<AudioPlayableDelegate> delegate,
                                                      std::shared_ptr<IDebugLogsService> debugLogs = {});
    ~AudioBreathingPlayer() override;

    const foundation::URL& url() const { return url_; }

    float volume() const override { return volume_; }
    void setVolume(float volume) override;
    double currentTime() const override;
    double duration() const override;
    float rate() const override;
    std::optional<float> playerRate() const override { return 0.0f; }

    void play() override;
    void pause() override;
    // Pauses and ends the progress reports; a second call does nothing more.
    void stop() override;
    void seekBy(double) override {}
    void goTo(double) override {}

    // The played fraction of the current pass, 0 to 1 in hundredths; 0 without a playable pass.
    double playedFraction() const;

    struct Private;
    AudioBreathingPlayer(const Private&, foundation::URL url, std::shared_ptr<IDebugLogsService> debugLogs);

private:
    void setUp();
    void tick();

    foundation::URL url_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
    float volume_ = 1.0f;
    std::shared_ptr<media::AVQueuePlayer> queuePlayer_;
    std::shared_ptr<media::AVPlayerLooper> playerLooper_;
    std::optional<media::AVPlayer::TimeObserver> periodicObserver_;
};

}  // namespace zova
