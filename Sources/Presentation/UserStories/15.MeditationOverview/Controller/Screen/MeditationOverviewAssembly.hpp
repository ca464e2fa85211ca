#pragma once

#include <memory>
#include <optional>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Screen/MeditationOverviewViewController.hpp"

namespace ui {
class UINavigationController;
}

namespace zova {

// Builds the session overview for a finished session and embeds it over the first screen of
// the player's navigation controller, sliding up from below.
class MeditationOverviewAssembly {
public:
    struct Input {
        PlayerItem item;
        std::optional<PlayerAudio> audio;
        PlayerState state = PlayerState::default_;
    };
    struct Dependencies {
        MeditationOverviewPresenter::Dependencies presenter;
        MeditationOverviewStackItemsFactory::Dependencies stackItems;
        MeditationOverviewRouter::GiftSharingMaker makeGiftSharing;
        std::shared_ptr<IUserAccountUpdater> accountUpdater;
        // The system's review prompt, asked after the overview appears.
        std::function<void()> requestReview;
        // What the overview's base is given.
        ScreenServices screen = {};
    };

    static std::shared_ptr<MeditationOverviewViewController> make(
        const std::shared_ptr<ui::UINavigationController>& navigation, Input input,
        Dependencies dependencies);
    // Makes the module and embeds it; none (nothing shown) without a navigation controller
    // holding a screen, or for the music mode, which has no overview.
    static std::shared_ptr<MeditationOverviewViewController> embed(
        const std::shared_ptr<ui::UINavigationController>& navigation, Input input,
        Dependencies dependencies);
};

}  // namespace zova
