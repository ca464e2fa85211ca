#pragma once

#include <memory>
#include <utility>

#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MeditationPlayer/IBreathingPlayerFactory.hpp"

namespace zova {

// How the session player gets its breathing source: an `AudioBreathingPlayer` over the file.
class BreathingPlayerFactory final : public IBreathingPlayerFactory {
public:
    // `debugLogs` receives the players' traces (none: they go nowhere).
    explicit BreathingPlayerFactory(std::shared_ptr<IDebugLogsService> debugLogs = {})
        : debugLogs_(std::move(debugLogs)) {}

    std::shared_ptr<AudioPlayable> makeBreathingPlayer(
        const foundation::URL& resource, std::weak_ptr<AudioPlayableDelegate> delegate) override;

private:
    std::shared_ptr<IDebugLogsService> debugLogs_;
};

}  // namespace zova
