/*
 * Holds the names of the player's analytics events as compile-time constants, so changing a
 * literal changes the name sent by the code that uses it.
 */
#pragma once

#include <string_view>

namespace zova::PlayerEventNames {

// The player screen's analytics events, sent by name as the analytics vocabulary spells them.
inline constexpr std::string_view duration = "player_duration";
inline constexpr std::string_view durationChanged = "player_duration_changed";
inline constexpr std::string_view background = "player_background";
inline constexpr std::string_view backgroundSongChanged = "player_background_song_changed";
inline constexpr std::string_view backgroundVolumeChanged = "player_background_volume_changed";
inline constexpr std::string_view sleepTimer = "player_sleep_timer";
inline constexpr std::string_view sleepTimerDisabled = "player_sleep_timer_disabled";
inline constexpr std::string_view sleepTimerFinished = "player_sleep_timer_finished";
inline constexpr std::string_view close = "player_close";
// The same literal stands in ProfileMetricsEvents and SharingEvents; change all three together, or
// one event splits into two names.
inline constexpr std::string_view sharingShown = "sharing_shown";

}  // namespace zova::PlayerEventNames
