#pragma once

#include "Presentation/AppShell/Flow/Launch/AppCoordinator.hpp"
#include "ui/UIApplicationDelegate.hpp"

namespace zova {

// Where the app coordinator's links lead in the app: the attribution service, Google sign-in,
// the cloud authentication's action codes, the window loader and the account mail channels.
AppCoordinator::LinkDependencies makeAppLinkDependencies();
// The Facebook SDK's look at an opened link; whether it took it.
bool offerLinkToFacebook(const foundation::URL& url, const ui::UIApplicationOpenURLOptions& options);

}  // namespace zova
