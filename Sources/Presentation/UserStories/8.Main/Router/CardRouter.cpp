/*
 * Decides what a tapped card opens and reports the outcome as an `Opened` value. The card's
 * opening target picks the branch: sets go to the set openers along with the shared transitioning
 * delegate, articles to the article opener, and other single content to the player, by way of the
 * mood check-in when one is supplied. When the chosen branch has no opener, or its opener
 * declines, the attempt is logged and `nothing` comes back.
 */
#include "Presentation/UserStories/8.Main/Router/CardRouter.hpp"

#include "Services/ContentItems/CardOpeningTarget.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Transitions/CardExpansion/CardTransitioningDelegate.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

std::shared_ptr<CardRouter> CardRouter::make(Dependencies dependencies) {
    return std::make_shared<CardRouter>(std::move(dependencies));
}

CardRouter::CardRouter(Dependencies dependencies)
    : dependencies_(std::move(dependencies)), transitions_(CardTransitioningDelegate::make()) {}

std::shared_ptr<ui::UINavigationController> CardRouter::stackOf(
    const std::shared_ptr<ui::UIViewController>& screen) {
    if (!screen) return nullptr;
    // The cast comes first: a navigation controller's own `navigationController()` would name an
    // enclosing stack or none, not itself.
    if (auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(screen)) return navigation;
    return screen->navigationController();
}

bool CardRouter::isMeditationSet(const AppDomain::Card& card) {
    return card.itemLegacyId.has_value() &&
           CardOpeningTarget::of(card).targetCase() == CardOpeningTarget::Case::setContent;
}

CardRouter::Opened CardRouter::open(const AppDomain::Card& card, MetricsFrom from,
                                    const std::shared_ptr<ui::UINavigationController>& parent,
                                    std::shared_ptr<CardExpandInfo> expandInfo) const {
    if (!parent) {
        logNothing(card, from);
        return Opened::nothing;
    }
    switch (CardOpeningTarget::of(card).targetCase()) {
        case CardOpeningTarget::Case::setContent:
            // The expand info is copied for this attempt and moved only in the next one, because a
            // meditation opener that returns false falls through to the plain set opener, which
            // still needs it.
            if (dependencies_.openMeditationSet && isMeditationSet(card) &&
                dependencies_.openMeditationSet(card, from, parent,
                                                {.transitions = transitions_, .expandInfo = expandInfo}))
                return Opened::meditationSet;
            if (dependencies_.openSet &&
                dependencies_.openSet(card, from, parent,
                                      {.transitions = transitions_, .expandInfo = std::move(expandInfo)}))
                return Opened::set;
            break;
        case CardOpeningTarget::Case::singleContent:
            // Articles are single content too, so they have to be picked out before the player
            // gets the card.
            if (card.content && card.content->kind() == AppDomain::Content::Kind::article)
                return openWith(dependencies_.openArticle, Opened::article, card, from, parent);
            return openSingle(card, from, parent);
        case CardOpeningTarget::Case::noContent:
            break;
    }
    logNothing(card, from);
    return Opened::nothing;
}

CardRouter::Opened CardRouter::openSingle(const AppDomain::Card& card, MetricsFrom from,
                                          const std::shared_ptr<ui::UINavigationController>& parent) const {
    auto item = PlayerItem::fromSingleCard(card);
    if (!item) {
        logNothing(card, from);
        return Opened::nothing;
    }
    // A session may first offer a mood check-in; the player opens over the stack the user is on
    // once that is answered (and not if the stack has gone meanwhile).
    std::weak_ptr<ui::UINavigationController> weakParent = parent;
    // The closure may run long after this call returns, so it owns copies of the item and the
    // factory. The player's services are built only when it runs with the stack still there.
    auto present = [item = *item, from, weakParent, makeDependencies = dependencies_.playerDependencies] {
        auto stack = weakParent.lock();
        if (!stack || !makeDependencies) return;
        PlayerAssembly::open({.item = item, .from = from, .parent = stack, .delegate = {}},
                             makeDependencies());
    };
    if (dependencies_.moodCheckIn)
        dependencies_.moodCheckIn().open(*item, parent, from, std::move(present));
    else
        present();
    // `player` means the request was handed on; with a check-in the player itself may appear
    // later.
    return Opened::player;
}

CardRouter::Opened CardRouter::openWith(const ScreenOpener& opener, Opened kind, const AppDomain::Card& card,
                                        MetricsFrom from,
                                        const std::shared_ptr<ui::UINavigationController>& parent) const {
    // A missing opener and one that returns false end the same way, in the log line and `nothing`.
    if (opener && opener(card, from, parent)) return kind;
    logNothing(card, from);
    return Opened::nothing;
}

void CardRouter::logNothing(const AppDomain::Card& card, MetricsFrom from) const {
    if (dependencies_.log)
        dependencies_.log("Open card " + card.documentId + " from " + std::string(rawValue(from)) +
                          ": nothing to open it with");
}

}  // namespace zova
