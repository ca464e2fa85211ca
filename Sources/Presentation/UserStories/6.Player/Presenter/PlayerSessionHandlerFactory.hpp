#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Presentation/UserStories/6.Player/Presenter/PlayerBarButtonState.hpp"

namespace zova {

struct PlayerItem;

// Decides which bar buttons the player shows for an item: download (when it can be kept
// offline), share (when it has a cover to share) and favourite (its state in the favourites).
class PlayerSessionHandlerFactory {
public:
    struct Dependencies {
        // Absent: the favourite button is hidden.
        std::function<bool(const PlayerItem&)> isFavourite;
        // Absent: the download button is hidden.
        std::function<bool(const PlayerItem&)> canDownload;
    };
    explicit PlayerSessionHandlerFactory(Dependencies dependencies)
        : dependencies_(std::move(dependencies)) {}

    std::vector<PlayerBarButtonState> barButtonStates(const PlayerItem& item) const;

private:
    Dependencies dependencies_;
};

}  // namespace zova
