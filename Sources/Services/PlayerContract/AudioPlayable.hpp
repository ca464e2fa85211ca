#pragma once

#include <memory>
#include <optional>

namespace zova {

class AudioPlayableDelegate;

// One audio source of a session: a stream or downloaded file, a timer only, or the breathing
// loop. The session player holds exactly one at a time and is its only delegate; a source holds
// its delegate weakly so that the session's end releases both.
class AudioPlayable {
public:
    virtual ~AudioPlayable() = default;

    // Output volume, 0 to 1 (sources without sound ignore it).
    virtual float volume() const = 0;
    virtual void setVolume(float volume) = 0;
    // Seconds.
    virtual double currentTime() const = 0;
    // Seconds; 0 until the source knows it.
    virtual double duration() const = 0;
    // Non-zero while sound actually advances.
    virtual float rate() const = 0;
    // The rate asked of the underlying stream player; absent when the source has none.
    virtual std::optional<float> playerRate() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops and releases the underlying player.
    virtual void stop() = 0;
    // Relative to `currentTime()`, negative moves back.
    virtual void seekBy(double seconds) = 0;
    virtual void goTo(double seconds) = 0;

    std::shared_ptr<AudioPlayableDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<AudioPlayableDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    std::weak_ptr<AudioPlayableDelegate> delegate_;
};

}  // namespace zova
