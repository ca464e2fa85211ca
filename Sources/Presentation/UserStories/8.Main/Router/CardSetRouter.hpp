#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ScreenServices.hpp"
#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodCheckInBeforeSession.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"
#include "Presentation/UserStories/8.Main/Router/CardRouter.hpp"
#include "Views/CardSetViews/CardSetContentViewModel.hpp"

namespace ui {
class UINavigationController;
}

namespace zova {

class CardSetViewController;

// Opens a set card's screen over a stack, and routes the screen's entries: the player (after
// the mood check-in where the entry asks for one), the article reader, the sign-in flow.
class CardSetRouter {
public:
    struct Dependencies {
        std::function<MoodCheckInBeforeSession()> moodCheckIn;
        std::function<PlayerAssembly::Dependencies()> playerDependencies;
        std::function<CardSetContentViewModel::Dependencies()> model;
        // The set's narrators, in order, those the catalogue does not know left out.
        std::function<std::vector<AppDomain::Person>(const AppDomain::Card&)> narrators;
        // Opens an article over `parent` (none: written to the debug log).
        std::function<void(const ArticleReaderItem&, MetricsFrom,
                           const std::shared_ptr<ui::UINavigationController>& parent)>
            openArticle;
        // The sign-in gate over the set screen's stack; `signedIn` runs after a sign-in (none:
        // written to the debug log).
        std::function<void(const std::shared_ptr<ui::UINavigationController>& over,
                           std::function<void(bool isNewUser)> signedIn)>
            signIn;
        std::function<void(const std::string&)> log;
        // Records that a set screen was opened, from which screen (none: not recorded).
        std::function<void(const AppDomain::Card&, MetricsFrom)> setOpened;
        // What the set screen's base is given.
        ScreenServices screen = {};
    };

    // Presents the set screen in a navigation stack of its own; false without `parent`. With the
    // tapped card's expand info the screen grows out of the card through the router's delegate,
    // else it covers the screen.
    static bool open(const AppDomain::Card& card, MetricsFrom from,
                     const std::shared_ptr<ui::UINavigationController>& parent,
                     const Dependencies& dependencies, const CardRouter::CardExpansion& expansion = {});

    // A navigation stack whose only screen is the set screen of `card`, its routes bound to
    // that stack: shown over the current context, hiding the tab bar.
    static std::shared_ptr<ui::UINavigationController> makeCardSetNavigationController(
        const AppDomain::Card& card, const Dependencies& dependencies);
    // The set screen of `card` with its routes bound (weakly) to `navigation`, for a push.
    static std::shared_ptr<CardSetViewController> makeCardSetViewController(
        const std::weak_ptr<ui::UINavigationController>& navigation, const AppDomain::Card& card,
        const Dependencies& dependencies);

    // The routes of a set screen shown in `navigation` (held weakly).
    static CardSetRoutes routes(std::weak_ptr<ui::UINavigationController> navigation,
                                const Dependencies& dependencies);
};

}  // namespace zova
