#pragma once

#include <optional>
#include <string_view>

#include "media/MPRemoteCommandEvent.hpp"

namespace zova {

// Stored under "shuffleMode" by its raw string; its lock-screen type is its ordinal.
enum class ShuffleMode { disabled, enabled };

std::string_view rawValue(ShuffleMode mode);
// "enabled" alone is `enabled`; any other text, or none, reads as `disabled`.
ShuffleMode shuffleModeFromStored(const std::optional<std::string_view>& text);
ShuffleMode toggled(ShuffleMode mode);

media::MPShuffleType lockScreenShuffleType(ShuffleMode mode);
// Off, items and collections each ask for a toggle whatever they name; nothing for any other
// number (ignored).
bool lockScreenShuffleRequestToggles(long shuffleType);

}  // namespace zova
