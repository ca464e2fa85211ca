#pragma once

#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"

namespace zova {

// What the app's players are opened with: the module's defaults and the routes of the screens
// that exist (sharing a session through the system share sheet, the sign-in screen, the
// milestone card with the session counts and course progress it is judged by). The session's
// conclusion has no screen yet: without an overview the player closes at the end.
PlayerAssembly::Dependencies makePlayerDependencies();

}  // namespace zova
