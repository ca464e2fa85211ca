#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zova {

// Developer aid behind `zova --play ID`: plays one session shipped with the app (a session,
// bedtime story, sound or breathing card, found by its document id, long id or title) through
// the session player, without the screens, until it finishes or `seconds` have played. With
// `wavFile` it runs under a manual clock on the headless output and writes the mix there as a
// 48 kHz stereo float WAV; otherwise it plays in real time (the sound device, or the headless
// output for --headless). Returns the process's exit status.
int playShippedSession(std::string_view id, std::optional<std::filesystem::path> wavFile, double seconds);

}  // namespace zova
