#include "CompositionRoot/MoodCheckInMakers.hpp"

namespace zova {

MoodCheckInBeforeSession makeMoodCheckInBeforeSession() {
    MoodCheckInBeforeSession gate;
    gate.makeOffer = [] {
        return MoodTrackerPromoInteraction::make(MoodTrackerPromoInteraction::defaults());
    };
    return gate;
}

}  // namespace zova
