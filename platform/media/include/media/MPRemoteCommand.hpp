#pragma once

#include "media/MPRemoteCommandEvent.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace media {

enum class MPRemoteCommandHandlerStatus {
    success = 0,
    noSuchContent = 100,
    noActionableNowPlayingItem = 110,
    deviceNotFound = 120,
    commandFailed = 200,
};

// One command the system's controls (media keys, the desktop's player panel, a headset) can
// send. Targets are handlers; `addTarget` returns the token that `removeTarget` takes. Main
// thread only.
class MPRemoteCommand {
public:
    using Handler = std::function<MPRemoteCommandHandlerStatus(const MPRemoteCommandEvent&)>;
    using Target = std::shared_ptr<void>;

    virtual ~MPRemoteCommand() = default;

    [[nodiscard]] Target addTarget(Handler handler);
    void removeTarget(const Target& target);
    void removeAllTargets();
    std::size_t targetCount() const { return targets_.size(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Delivers `event` to every target, in the order they were added. A disabled command or one
    // without targets delivers nothing and answers `commandFailed` / `noActionableNowPlayingItem`;
    // otherwise the answer is the first one that was not `success`, or `success`.
    MPRemoteCommandHandlerStatus send(const MPRemoteCommandEvent& event);
    MPRemoteCommandHandlerStatus send() { return send(MPRemoteCommandEvent(this)); }

private:
    struct Entry {
        Handler handler;
    };
    std::vector<std::shared_ptr<Entry>> targets_;
    bool enabled_ = true;
};

class MPSkipIntervalCommand final : public MPRemoteCommand {
public:
    // Seconds the controls offer to skip.
    std::vector<double> preferredIntervals;
};

class MPChangeRepeatModeCommand final : public MPRemoteCommand {
public:
    MPRepeatType currentRepeatType = MPRepeatType::off;
};

class MPChangeShuffleModeCommand final : public MPRemoteCommand {
public:
    MPShuffleType currentShuffleType = MPShuffleType::off;
};

}  // namespace media
