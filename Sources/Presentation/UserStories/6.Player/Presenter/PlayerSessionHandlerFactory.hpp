#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Presentation/UserStories/6.Player/Presenter/PlayerBarButtonState.hpp"

namespace zova {

struct PlayerItem;

// Decides which bar buttons the player shows for an item: download (when the presenter offers
// a download of its audio, never for timer-only kinds), share (when it has a cover to share) and
// favourite (its state in the favourites).
class PlayerSessionHandlerFactory {
public:
    struct Dependencies {
        // Absent: the favourite button is hidden.
        std::function<bool(const PlayerItem&)> isFavourite;
    };
    explicit PlayerSessionHandlerFactory(Dependencies dependencies)
        : dependencies_(std::move(dependencies)) {}

    enum class DownloadOffer { offered, none };
    std::vector<PlayerBarButtonState> barButtonStates(const PlayerItem& item, DownloadOffer download) const;

private:
    Dependencies dependencies_;
};

}  // namespace zova
