#pragma once

#include <memory>
#include <optional>

#include "Core/Locator/LocatorEntry.hpp"
#include "foundation/URL.hpp"

namespace zova {

class AudioPlayable;
class AudioPlayableDelegate;

// Makes the session's audio sources, each reporting to `delegate` from its creation on.
class IAudioSourceFactory {
public:
    virtual ~IAudioSourceFactory() = default;

    // A stream of `url` (a downloaded file when `offline`), already asked to load.
    virtual std::shared_ptr<AudioPlayable> makeStream(const foundation::URL& url, bool offline,
                                                      std::weak_ptr<AudioPlayableDelegate> delegate) = 0;
    // A silent session of `length` seconds with an optional bell interval; ready at once.
    virtual std::shared_ptr<AudioPlayable> makeTimer(double length, std::optional<double> bellInterval,
                                                     std::weak_ptr<AudioPlayableDelegate> delegate) = 0;
    // The breathing loop over the app's "breathing.mp3"; nothing when it cannot be made.
    virtual std::shared_ptr<AudioPlayable> makeBreathing(std::weak_ptr<AudioPlayableDelegate> delegate) = 0;
};

template <>
struct LocatorEntry<IAudioSourceFactory> {
    static constexpr std::string_view name = "IAudioSourceFactory";
};

}  // namespace zova
