#pragma once

#include <optional>
#include <string_view>

#include "media/MPRemoteCommandEvent.hpp"

namespace zova {

// Stored under "repeatMode" by its raw string.
enum class RepeatMode { none, repeatAlbum, repeatOne };

std::string_view rawValue(RepeatMode mode);
// Exactly one of "none", "repeatAlbum", "repeatOne", else nothing.
std::optional<RepeatMode> repeatModeFromRawValue(std::string_view text);
// none → repeatAlbum → repeatOne → none.
RepeatMode nextInCycle(RepeatMode mode);
bool repeats(RepeatMode mode);

media::MPRepeatType lockScreenRepeatType(RepeatMode mode);
// Off, one and all; nothing for any other number (the request is then ignored).
std::optional<RepeatMode> repeatModeFromLockScreen(long repeatType);

}  // namespace zova
