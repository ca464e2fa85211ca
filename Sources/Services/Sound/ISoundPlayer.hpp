#pragma once

#include <expected>
#include <functional>
#include <memory>

#include "foundation/Error.hpp"
#include "foundation/URL.hpp"

namespace zova {

// One pooled player of a `Sound`.
class ISoundPlayer {
public:
    // Told whether the play finished successfully.
    using Completion = std::function<void(bool successfully)>;
    using Factory = std::function<std::expected<std::shared_ptr<ISoundPlayer>, foundation::Error>(
        const foundation::URL&)>;

    virtual ~ISoundPlayer() = default;
    // Plays `numberOfLoops` extra passes (-1: for ever); `completion`, when given, is told once
    // when the play ends. Returns whether it started.
    virtual bool play(int numberOfLoops, Completion completion) = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual bool play() = 0;
    virtual bool prepareToPlay() = 0;
    virtual double duration() const = 0;
    virtual float volume() const = 0;
    virtual void setVolume(float volume) = 0;
    virtual bool isPlaying() const = 0;
};

}  // namespace zova
