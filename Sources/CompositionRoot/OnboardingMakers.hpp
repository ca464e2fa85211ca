#pragma once

#include <functional>

#include "Presentation/AppShell/Flow/Launch/AppCoordinator.hpp"

namespace zova {

// The onboarding flow of a first launch, filled from the app's services: the onboarding window's
// pager and the coordinator that runs the pages in it.
AppCoordinator::OnboardingHandOver makeOnboarding(std::function<void()> finish);

// What the personalisation page starts once the account has the language: the catalogue with
// today's practice and the recommendations, as a launch loads them.
void loadMainDataAfterPersonalisation();

}  // namespace zova
