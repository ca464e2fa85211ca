/*
 * Converts the two shuffle modes to and from stored text and lock-screen types, without keeping
 * state.
 */
#include "Services/PlayerContract/ShuffleMode.hpp"

namespace zova {

std::string_view rawValue(ShuffleMode mode) { return mode == ShuffleMode::enabled ? "enabled" : "disabled"; }

// The presence test must come before the dereference. Matching is exact, so "Enabled" reads as
// `disabled`.
ShuffleMode shuffleModeFromStored(const std::optional<std::string_view>& text) {
    return text && *text == "enabled" ? ShuffleMode::enabled : ShuffleMode::disabled;
}

ShuffleMode toggled(ShuffleMode mode) {
    return mode == ShuffleMode::enabled ? ShuffleMode::disabled : ShuffleMode::enabled;
}

media::MPShuffleType lockScreenShuffleType(ShuffleMode mode) {
    return mode == ShuffleMode::enabled ? media::MPShuffleType::items : media::MPShuffleType::off;
}

// The range test relies on `off` and `collections` being the lowest and highest shuffle types.
bool lockScreenShuffleRequestToggles(long shuffleType) {
    return shuffleType >= static_cast<long>(media::MPShuffleType::off) &&
           shuffleType <= static_cast<long>(media::MPShuffleType::collections);
}

}  // namespace zova
