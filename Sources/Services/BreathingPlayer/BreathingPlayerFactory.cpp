/*
 * Passes the resource, the delegate and the factory's own log service to
 * AudioBreathingPlayer::make, which returns a player already set up.
 */
#include "Services/BreathingPlayer/BreathingPlayerFactory.hpp"

#include "Services/BreathingPlayer/AudioBreathingPlayer.hpp"

namespace zova {

std::shared_ptr<AudioPlayable> BreathingPlayerFactory::makeBreathingPlayer(
    const foundation::URL& resource, std::weak_ptr<AudioPlayableDelegate> delegate) {
    return AudioBreathingPlayer::make(resource, std::move(delegate), debugLogs_);
}

}  // namespace zova
