#pragma once

#include "Presentation/UserStories/15.MeditationOverview/Controller/Screen/MeditationOverviewAssembly.hpp"
#include "Presentation/UserStories/6.Player/Presenter/PlayerRouter.hpp"

namespace zova {

// What the app's session overview is made with: the shared settings, stores, account and
// analytics services, and the mood check-in child when one is made.
MeditationOverviewAssembly::Dependencies makeOverviewDependencies(std::function<void()> closePlayer);

// The player's route to the overview: built and slid up over the player's first screen.
PlayerRouter::OverviewRoute makeOverviewRoute();

// The app's write-review page in the app store, from the bundle's settings; none when they
// do not give one for this bundle.
std::optional<foundation::URL> appStoreReviewURL();

}  // namespace zova
