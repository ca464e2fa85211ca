#pragma once

#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"

namespace zova {

// What the app's players are opened with: the module's defaults and the routes of the screens
// that exist (sharing a session through the system share sheet). Sign-in and the session's
// conclusion have no screens yet: without an overview the player closes at the session end.
PlayerAssembly::Dependencies makePlayerDependencies();

}  // namespace zova
