/*
 * Decides how the player's bar buttons look for an item, returning download, share and favourite
 * in that order, with unavailable ones marked hidden instead of left out.
 */
#include "Presentation/UserStories/6.Player/Presenter/PlayerSessionHandlerFactory.hpp"

#include "Services/ContentItems/PlayerItem.hpp"
#include "foundation/URL.hpp"

namespace zova {

std::vector<PlayerBarButtonState> PlayerSessionHandlerFactory::barButtonStates(const PlayerItem& item,
                                                                               DownloadOffer download) const {
    using Visibility = PlayerBarButtonState::Visibility;
    using Favourite = PlayerBarButtonState::Favourite;
    using Case = MeditationKind::Case;
    const auto kind = item.kind.kindCase();
    // These kinds don't get a download button, even when a download is offered.
    const bool timerOnly = kind == Case::timed || kind == Case::open || kind == Case::breathing;
    const bool downloadable = download == DownloadOffer::offered && !timerOnly;
    // Sharing depends on the cover having an address that parses.
    const bool shareable = foundation::URL::make(item.cover.url).has_value();
    // Stays hidden when no favourite lookup was supplied.
    Favourite favourite = Favourite::hidden;
    if (dependencies_.isFavourite)
        favourite = dependencies_.isFavourite(item) ? Favourite::favourite : Favourite::notFavourite;
    return {PlayerBarButtonState::download(downloadable ? Visibility::visible : Visibility::hidden),
            PlayerBarButtonState::share(shareable ? Visibility::visible : Visibility::hidden),
            PlayerBarButtonState::favouriteButton(favourite)};
}

}  // namespace zova
