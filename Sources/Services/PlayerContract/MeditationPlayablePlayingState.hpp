#pragma once

namespace zova {

// `pseudoPlaying` holds while the session's source is torn down and rebuilt for the same session
// (narrator or length changed, next item); listeners treat it like `paused` for their timers.
enum class MeditationPlayablePlayingState { playing, paused, pseudoPlaying };

}  // namespace zova
