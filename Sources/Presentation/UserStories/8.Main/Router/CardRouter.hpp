#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodCheckInBeforeSession.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"

namespace ui {
class UINavigationController;
class UIViewController;
}  // namespace ui

namespace zova {

// The one place a tapped card is decided. Its opening target chooses: single content plays in
// the player (after the mood check-in where the item asks for one), a set opens its set screen,
// an article its reader. Every catalogue screen, the intents and the new-content offer ask it.
class CardRouter {
public:
    // What a tap led to.
    enum class Opened { player, set, article, nothing };

    // Opens one screen of a card over `parent`; true when it opened.
    using ScreenOpener = std::function<bool(const AppDomain::Card& card, MetricsFrom from,
                                            const std::shared_ptr<ui::UINavigationController>& parent)>;

    struct Dependencies {
        std::function<MoodCheckInBeforeSession()> moodCheckIn;
        std::function<PlayerAssembly::Dependencies()> playerDependencies;
        // The set screen of a course or sound set (none: a set card opens nothing).
        ScreenOpener openSet;
        // The article reader (none: an article card opens nothing).
        ScreenOpener openArticle;
        std::function<void(const std::string&)> log;
    };

    static std::shared_ptr<CardRouter> make(Dependencies dependencies);

    // Opens what `card` leads to over `parent` (nothing without one).
    Opened open(const AppDomain::Card& card, MetricsFrom from,
                const std::shared_ptr<ui::UINavigationController>& parent) const;

    // The navigation stack of `screen`: the screen itself when it is one, else the stack it is in.
    static std::shared_ptr<ui::UINavigationController> stackOf(
        const std::shared_ptr<ui::UIViewController>& screen);

    explicit CardRouter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

private:
    Opened openSingle(const AppDomain::Card& card, MetricsFrom from,
                      const std::shared_ptr<ui::UINavigationController>& parent) const;
    Opened openWith(const ScreenOpener& opener, Opened kind, const AppDomain::Card& card, MetricsFrom from,
                    const std::shared_ptr<ui::UINavigationController>& parent) const;
    void logNothing(const AppDomain::Card& card, MetricsFrom from) const;

    Dependencies dependencies_;
};

}  // namespace zova
