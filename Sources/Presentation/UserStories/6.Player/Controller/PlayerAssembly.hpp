#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"
#include "Presentation/UserStories/6.Player/Presenter/PlayerPresenter.hpp"
#include "Presentation/UserStories/6.Player/Presenter/PlayerRouter.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "Services/PlayerEntry/PlayerIntent.hpp"

namespace ui {
class UINavigationController;
}

namespace zova {

class NavigationController;

// Opens the player for an item: wires the screen, its presenter, router and factories and
// returns the player's own navigation controller for the caller to present. Screens that open
// a session call `open`, which also presents it.
class PlayerAssembly {
public:
    struct Input {
        PlayerItem item;
        MetricsFrom from = MetricsFrom::home;
        // The navigation controller the player is opened from (held weakly).
        std::shared_ptr<ui::UINavigationController> parent;
        std::weak_ptr<IPlayerViewControllerDelegate> delegate;
    };
    // What the module is made with; the composition root fills it (makePlayerDependencies).
    struct Dependencies {
        PlayerPresenter::Dependencies presenter;
        PlayerRouter::Dependencies router;
        PlayerSessionHandlerFactory::Dependencies sessionHandler;
        // Tells the system what the user started, so it can suggest it again.
        std::function<void(PlayerIntent)> donateIntent;
        // Where the opening's start line is traced; absent: nowhere.
        std::shared_ptr<IDebugLogsService> debugLogs;
        // What the player screen's base is given.
        ScreenServices screen = {};
    };

    struct Module {
        std::shared_ptr<NavigationController> navigationController;
        std::shared_ptr<PlayerViewController> screen;
        std::shared_ptr<PlayerPresenter> presenter;
    };
    static Module make(Input input, Dependencies dependencies);
    // Makes the module and presents it, animated, from `input.parent` (nothing without one).
    static Module open(Input input, Dependencies dependencies);
};

}  // namespace zova
