#pragma once

#include <memory>

#include "Services/MeditationPlayer/IAudioSourceFactory.hpp"
#include "Services/MeditationPlayer/IBreathingPlayerFactory.hpp"
#include "Services/StreamingPlayer/AudioStreamingPlayer.hpp"
#include "Services/StreamingPlayer/StreamRetryPolicy.hpp"
#include "Services/TimePlayer/AudioTimePlayer.hpp"

namespace zova {

// The app's sources: the streaming player (with the attestation token), the timer-only player
// with the singing bowl, and the breathing loop when a breathing factory is given.
class DefaultAudioSourceFactory final : public IAudioSourceFactory {
public:
    struct Dependencies {
        AudioStreamingPlayer::TokenSource tokenSource;
        StreamRetryPolicy retryPolicy;
        AudioTimePlayer::Bell bell = AudioTimePlayer::ringSingingBowl;
        std::shared_ptr<IBreathingPlayerFactory> breathing;
        // Where the streams' traces and the timer player's debug lines go; absent: nowhere.
        std::shared_ptr<IDebugLogsService> debugLogs;
    };

    static std::shared_ptr<DefaultAudioSourceFactory> make(Dependencies dependencies) {
        return std::make_shared<DefaultAudioSourceFactory>(std::move(dependencies));
    }
    explicit DefaultAudioSourceFactory(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::shared_ptr<AudioPlayable> makeStream(const foundation::URL& url, bool offline,
                                              std::weak_ptr<AudioPlayableDelegate> delegate) override;
    std::shared_ptr<AudioPlayable> makeTimer(double length, std::optional<double> bellInterval,
                                             std::weak_ptr<AudioPlayableDelegate> delegate) override;
    std::shared_ptr<AudioPlayable> makeBreathing(std::weak_ptr<AudioPlayableDelegate> delegate) override;

private:
    Dependencies dependencies_;
};

}  // namespace zova
