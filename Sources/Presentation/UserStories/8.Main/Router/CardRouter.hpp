#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/SharedElements/Cards/CardExpandInfo.hpp"
#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodCheckInBeforeSession.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"

namespace ui {
class UINavigationController;
class UIViewController;
}  // namespace ui

namespace zova {

class CardTransitioningDelegate;

// The one place a tapped card is decided. Its opening target chooses: single content plays in
// the player (after the mood check-in where the item asks for one), a set opens its set screen,
// an article its reader. A set of the older content model (one that still carries its legacy
// id) opens the meditation set screen instead of the card set screen. Every catalogue screen,
// the intents and the new-content offer ask it.
class CardRouter {
public:
    // What a tap led to.
    enum class Opened { player, set, meditationSet, article, nothing };

    // Opens one screen of a card over `parent`; true when it opened.
    using ScreenOpener = std::function<bool(const AppDomain::Card& card, MetricsFrom from,
                                            const std::shared_ptr<ui::UINavigationController>& parent)>;

    // How a set screen opens out of its card: the router's transitioning delegate and the tapped
    // card view's expand info (none: the screen opens without growing out of a card).
    struct CardExpansion {
        std::shared_ptr<CardTransitioningDelegate> transitions;
        std::shared_ptr<CardExpandInfo> expandInfo;
    };
    using SetOpener = std::function<bool(const AppDomain::Card& card, MetricsFrom from,
                                         const std::shared_ptr<ui::UINavigationController>& parent,
                                         const CardExpansion& expansion)>;

    struct Dependencies {
        std::function<MoodCheckInBeforeSession()> moodCheckIn;
        std::function<PlayerAssembly::Dependencies()> playerDependencies;
        // The set screen of a course or sound set (none: a set card opens nothing).
        SetOpener openSet;
        // The meditation set screen of a set of the older content model (none: such a set opens
        // the set screen above).
        SetOpener openMeditationSet;
        // The article reader (none: an article card opens nothing).
        ScreenOpener openArticle;
        std::function<void(const std::string&)> log;
    };

    static std::shared_ptr<CardRouter> make(Dependencies dependencies);

    // Opens what `card` leads to over `parent` (nothing without one); a set grows out of the card
    // whose view handed on `expandInfo`.
    Opened open(const AppDomain::Card& card, MetricsFrom from,
                const std::shared_ptr<ui::UINavigationController>& parent,
                std::shared_ptr<CardExpandInfo> expandInfo = nullptr) const;

    // A course or sound set that still carries the legacy id of the older content model.
    static bool isMeditationSet(const AppDomain::Card& card);

    // The navigation stack of `screen`: the screen itself when it is one, else the stack it is in.
    static std::shared_ptr<ui::UINavigationController> stackOf(
        const std::shared_ptr<ui::UIViewController>& screen);

    explicit CardRouter(Dependencies dependencies);
    // The delegate of the set screens this router opens out of their cards; kept here, since a
    // presented screen holds its transitioning delegate weakly.
    const std::shared_ptr<CardTransitioningDelegate>& cardTransitioningDelegate() const {
        return transitions_;
    }

private:
    Opened openSingle(const AppDomain::Card& card, MetricsFrom from,
                      const std::shared_ptr<ui::UINavigationController>& parent) const;
    Opened openWith(const ScreenOpener& opener, Opened kind, const AppDomain::Card& card, MetricsFrom from,
                    const std::shared_ptr<ui::UINavigationController>& parent) const;
    void logNothing(const AppDomain::Card& card, MetricsFrom from) const;

    Dependencies dependencies_;
    std::shared_ptr<CardTransitioningDelegate> transitions_;
};

}  // namespace zova
