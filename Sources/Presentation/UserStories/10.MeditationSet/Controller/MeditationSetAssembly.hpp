#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetPresenter.hpp"
#include "Presentation/UserStories/8.Main/Router/CardSetRouter.hpp"

namespace ui {
class UINavigationController;
}

namespace zova {

class MeditationSetViewController;

// Builds the meditation set screen of a card and opens it over a stack.
struct MeditationSetAssembly {
    struct Dependencies {
        // The routes the card set screen uses: the player, the article reader, sign-in.
        CardSetRouter::Dependencies routes;
        std::function<MeditationSetPresenter::Dependencies()> presenter;
    };

    // The screen with its presenter and router, its routes bound (weakly) to `navigation`.
    static std::shared_ptr<MeditationSetViewController> build(
        const AppDomain::Card& card, const std::weak_ptr<ui::UINavigationController>& navigation,
        const Dependencies& dependencies);

    // Presents the screen in a navigation stack of its own; false without `parent`. With the
    // tapped card's expand info the screen grows out of the card, else it covers the screen.
    static bool open(const AppDomain::Card& card, MetricsFrom from,
                     const std::shared_ptr<ui::UINavigationController>& parent,
                     const Dependencies& dependencies, const CardRouter::CardExpansion& expansion = {});
};

}  // namespace zova
