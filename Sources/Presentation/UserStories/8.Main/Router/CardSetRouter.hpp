#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodCheckInBeforeSession.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"
#include "Views/CardSetViews/CardSetContentViewModel.hpp"

namespace ui {
class UINavigationController;
}

namespace zova {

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
    };

    // Presents the set screen full screen in a navigation stack of its own; false without `parent`.
    static bool open(const AppDomain::Card& card, const std::shared_ptr<ui::UINavigationController>& parent,
                     const Dependencies& dependencies);

    // The routes of a set screen shown in `navigation` (held weakly).
    static CardSetRoutes routes(std::weak_ptr<ui::UINavigationController> navigation,
                                const Dependencies& dependencies);
};

}  // namespace zova
