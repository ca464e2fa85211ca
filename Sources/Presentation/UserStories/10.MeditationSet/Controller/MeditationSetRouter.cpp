/*
 * Passes the set screen's navigation requests on to the callbacks in routes_; a request whose
 * callback is unset is dropped.
 */
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetRouter.hpp"

#include "Services/ContentItems/PlayableContent.hpp"

namespace zova {

void MeditationSetRouter::openSession(const SetItem& item, MetricsFrom from) {
    const auto content = item.playableContent();
    // The playable content's type picks the route, not the card's. Content that is neither a
    // player item nor an article opens nothing.
    if (const auto* player = content.asPlayerItem()) {
        if (routes_.openPlayer) routes_.openPlayer(*player, from);
    } else if (const auto* article = content.asArticleItem()) {
        if (routes_.openArticle) routes_.openArticle(*article, from);
    }
}

void MeditationSetRouter::signIn(std::function<void()> done) {
    if (!routes_.signIn) return;
    routes_.signIn([done = std::move(done)](bool) {
        if (done) done();
    });
}

void MeditationSetRouter::openNarrator(const AppDomain::Person& person) {
    if (routes_.openNarrator) routes_.openNarrator(person);
}

}  // namespace zova
