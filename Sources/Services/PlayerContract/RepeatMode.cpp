/*
 * Translates repeat modes to and from stored strings and lock-screen types, and steps through the
 * cycle. All functions are stateless. A new mode needs a branch in each switch and a place in the
 * list that repeatModeFromRawValue walks.
 */
#include "Services/PlayerContract/RepeatMode.hpp"

namespace zova {

std::string_view rawValue(RepeatMode mode) {
    switch (mode) {
        case RepeatMode::none:
            return "none";
        case RepeatMode::repeatAlbum:
            return "repeatAlbum";
        case RepeatMode::repeatOne:
            return "repeatOne";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

// Compares with the output of rawValue, so writing and reading share one set of names. The match
// is exact: "RepeatOne" gives nothing.
std::optional<RepeatMode> repeatModeFromRawValue(std::string_view text) {
    for (auto mode : {RepeatMode::none, RepeatMode::repeatAlbum, RepeatMode::repeatOne}) {
        if (rawValue(mode) == text) return mode;
    }
    return std::nullopt;
}

RepeatMode nextInCycle(RepeatMode mode) {
    switch (mode) {
        case RepeatMode::none:
            return RepeatMode::repeatAlbum;
        case RepeatMode::repeatAlbum:
            return RepeatMode::repeatOne;
        case RepeatMode::repeatOne:
            return RepeatMode::none;
    }
    return RepeatMode::none;
}

bool repeats(RepeatMode mode) { return mode != RepeatMode::none; }

media::MPRepeatType lockScreenRepeatType(RepeatMode mode) {
    switch (mode) {
        case RepeatMode::none:
            return media::MPRepeatType::off;
        case RepeatMode::repeatAlbum:
            return media::MPRepeatType::all;
        case RepeatMode::repeatOne:
            return media::MPRepeatType::one;
    }
    return media::MPRepeatType::off;
}

// The inverse of lockScreenRepeatType. It takes a plain number because a request may carry one
// that matches no enumerator, and such a number ends in the default branch.
std::optional<RepeatMode> repeatModeFromLockScreen(long repeatType) {
    switch (repeatType) {
        case static_cast<long>(media::MPRepeatType::off):
            return RepeatMode::none;
        case static_cast<long>(media::MPRepeatType::one):
            return RepeatMode::repeatOne;
        case static_cast<long>(media::MPRepeatType::all):
            return RepeatMode::repeatAlbum;
        default:
            return std::nullopt;
    }
}

}  // namespace zova
