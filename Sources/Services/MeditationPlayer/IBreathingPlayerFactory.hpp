#pragma once

#include <memory>

#include "Core/Locator/LocatorEntry.hpp"
#include "foundation/URL.hpp"

namespace zova {

class AudioPlayable;
class AudioPlayableDelegate;

// Makes the looping breathing source over a resource file. The breathing player lives with the
// downloads and breathing code; the session player reaches it only through this.
class IBreathingPlayerFactory {
public:
    virtual ~IBreathingPlayerFactory() = default;
    virtual std::shared_ptr<AudioPlayable> makeBreathingPlayer(
        const foundation::URL& resource, std::weak_ptr<AudioPlayableDelegate> delegate) = 0;
};

template <>
struct LocatorEntry<IBreathingPlayerFactory> {
    static constexpr std::string_view name = "IBreathingPlayerFactory";
};

}  // namespace zova
