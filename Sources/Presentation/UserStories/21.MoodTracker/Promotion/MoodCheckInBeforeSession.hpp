#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/1.Onboarding/MoodCheckIn/MoodTrackerPromoHandling.hpp"
#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodTrackerPromoInteraction.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

struct PlayerItem;

// Whether a session asks for the mood-tracker offer before it opens: an entry of a course or a
// session set. A card opened on its own (no set card) opens at once.
bool offersMoodCheckIn(const PlayerItem& item);

// Opens a session, first offering a mood check-in when the item asks for one and the app has a
// mood tracker: the offer's answer either opens the session at once or runs the mood tracker
// from `presenting` and opens the session when it reports. Without a mood tracker the session
// opens at once (an offer whose check-in could not start would keep the session shut).
struct MoodCheckInBeforeSession {
    std::function<std::shared_ptr<MoodTrackerPromoInteraction>()> makeOffer;
    MoodTrackerFlowMaker makeFlow;

    void open(const PlayerItem& item, const std::weak_ptr<ui::UIViewController>& presenting, MetricsFrom from,
              std::function<void()> openSession) const;
};

}  // namespace zova
