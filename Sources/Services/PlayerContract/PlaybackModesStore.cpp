/*
 * Reads and writes the playback modes as their raw strings in the settings. Storing keeps the
 * exact mode, while restoring may give a different one.
 */
#include "Services/PlayerContract/PlaybackModesStore.hpp"

#include <string>

#include "Core/Settings/UserSettings.hpp"

namespace zova {

PlaybackModesStore::PlaybackModesStore(std::shared_ptr<const UserSettings> settings)
    : settings_(std::move(settings)) {}

RepeatMode PlaybackModesStore::restoredRepeatMode() const {
    auto stored = settings_->repeatMode();
    auto mode = stored ? repeatModeFromRawValue(*stored) : std::nullopt;
    // An empty optional never equals `none`, so a missing value takes the `repeatAlbum` branch
    // too.
    return mode == RepeatMode::none ? RepeatMode::none : RepeatMode::repeatAlbum;
}

ShuffleMode PlaybackModesStore::restoredShuffleMode() const {
    auto stored = settings_->shuffleMode();
    // The view points into `stored`, which must stay alive until this call returns.
    return shuffleModeFromStored(stored ? std::optional<std::string_view>(*stored) : std::nullopt);
}

void PlaybackModesStore::store(RepeatMode mode) const {
    settings_->set(foundation::PropertyList(std::string(rawValue(mode))), UserSettingsKey::repeatMode);
}

void PlaybackModesStore::store(ShuffleMode mode) const {
    settings_->set(foundation::PropertyList(std::string(rawValue(mode))), UserSettingsKey::shuffleMode);
}

}  // namespace zova
