#pragma once

#include <memory>

#include "Services/PlayerContract/RepeatMode.hpp"
#include "Services/PlayerContract/ShuffleMode.hpp"

namespace zova {

class UserSettings;

// The repeat and shuffle modes as the standard settings suite keeps them between sessions.
class PlaybackModesStore {
public:
    explicit PlaybackModesStore(std::shared_ptr<const UserSettings> settings);

    // The modes a playlist-like item starts with. A stored `repeatOne` is not restored (it would
    // pin the first item for ever): it, an unknown text and no value all give `repeatAlbum`.
    RepeatMode restoredRepeatMode() const;
    ShuffleMode restoredShuffleMode() const;

    void store(RepeatMode mode) const;
    void store(ShuffleMode mode) const;

private:
    std::shared_ptr<const UserSettings> settings_;
};

}  // namespace zova
