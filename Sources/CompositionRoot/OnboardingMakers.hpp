#pragma once

#include <functional>

#include "Presentation/AppShell/AppCoordinator.hpp"

namespace zova {

// The onboarding flow of a first launch, filled from the app's services: the onboarding window's
// pager and the coordinator that runs the pages in it.
AppCoordinator::OnboardingHandOver makeOnboarding(std::function<void()> finish);

}  // namespace zova
