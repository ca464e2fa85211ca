/*
 * Forwards a page's taps to the card router or to the supplied callbacks. The target stack is
 * looked up anew at each card or section tap, so a screen opens over what is visible then, not
 * over what was visible when the router was made.
 */
#include "Presentation/UserStories/8.Main/Router/PageCollectionRouter.hpp"

#include "ui/UINavigationController.hpp"

namespace zova {

std::shared_ptr<PageCollectionRouter> PageCollectionRouter::make(Dependencies dependencies) {
    return std::make_shared<PageCollectionRouter>(std::move(dependencies));
}

std::shared_ptr<ui::UINavigationController> PageCollectionRouter::visibleStack() const {
    return CardRouter::stackOf(dependencies_.topScreen ? dependencies_.topScreen() : nullptr);
}

void PageCollectionRouter::openCard(const AppDomain::Card& card, MetricsFrom from, CardPresentation,
                                    std::shared_ptr<CardExpandInfo> expandInfo) {
    if (dependencies_.cardRouter)
        dependencies_.cardRouter->open(card, from, visibleStack(), std::move(expandInfo));
}

void PageCollectionRouter::openSection(const AppDomain::Section& section) {
    // A missing opener and one that returns false both lead to the log line; a null stack is
    // passed on for the opener to judge.
    if (dependencies_.openSection && dependencies_.openSection(section, visibleStack())) return;
    if (dependencies_.log) dependencies_.log("Open section " + std::to_string(section.id));
}

void PageCollectionRouter::openGiftSharing(int source) {
    if (dependencies_.openGiftSharing) return dependencies_.openGiftSharing();
    if (dependencies_.log) dependencies_.log("Open gift sharing from " + std::to_string(source));
}

}  // namespace zova
