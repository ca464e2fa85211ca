#pragma once

#include "Services/ContentStore/MeditationKind.hpp"

namespace zova {

// The player screen's mode, chosen once when the player opens; it also decides what the session
// player loads around the item. (`default` is a C++ keyword, hence the underscore.)
enum class PlayerState { default_, music, sleep };

// Soundscapes play as `music`, music and bedtime stories as `sleep`, everything else `default_`.
PlayerState playerState(const MeditationKind& kind);

}  // namespace zova
