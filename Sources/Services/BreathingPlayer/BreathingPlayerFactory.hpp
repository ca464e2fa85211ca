#pragma once

#include "Services/MeditationPlayer/IBreathingPlayerFactory.hpp"

namespace zova {

// How the session player gets its breathing source: an `AudioBreathingPlayer` over the file.
class BreathingPlayerFactory final : public IBreathingPlayerFactory {
public:
    std::shared_ptr<AudioPlayable> makeBreathingPlayer(
        const foundation::URL& resource, std::weak_ptr<AudioPlayableDelegate> delegate) override;
};

}  // namespace zova
