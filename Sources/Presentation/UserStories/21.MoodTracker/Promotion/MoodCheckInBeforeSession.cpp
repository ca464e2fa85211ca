/*
 * Gates the way into a session: the kind of the item's set card decides whether a check-in is
 * offered, and the session opens directly or from the offer's completion.
 */
#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodCheckInBeforeSession.hpp"

#include "Services/ContentItems/PlayerItem.hpp"

namespace zova {

bool offersMoodCheckIn(const PlayerItem& item) {
    using Kind = AppDomain::Content::Kind;
    // Only an entry of a set asks: a card opened on its own has no set to check in for.
    if (!item.setCard || !item.setCard->content) return false;
    const auto kind = item.setCard->content->kind();
    return kind == Kind::session || kind == Kind::course;
}

void MoodCheckInBeforeSession::open(const PlayerItem& item,
                                    const std::weak_ptr<ui::UIViewController>& presenting, MetricsFrom from,
                                    std::function<void()> openSession) const {
    // makeOffer runs only if both makers are set and the item qualifies; otherwise the null offer
    // falls through to opening the session.
    auto offer = makeOffer && makeFlow && offersMoodCheckIn(item) ? makeOffer() : nullptr;
    if (!offer) {
        if (openSession) openSession();
        return;
    }
    // Set before start(), which answers synchronously when the promo setting is off and would find
    // no completion to call.
    offer->completion = [presenting, from, makeFlow = makeFlow,
                         openSession = std::move(openSession)](MoodTrackerPromoAction action) {
        handleMoodTrackerPromoAction(
            action, presenting, from,
            [openSession](bool) {
                // The flag is ignored, so the session opens whether or not a mood was saved.
                if (openSession) openSession();
            },
            makeFlow);
    };
    offer->start();
}

}  // namespace zova
