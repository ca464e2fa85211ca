#pragma once

#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"

namespace zova {

// What the app's players are opened with: the app's services and the routes of the screens
// that exist (sharing a session through the system share sheet, the sign-in screen, the
// milestone card with the session counts and course progress it is judged by, the session
// overview at the end of a session).
PlayerAssembly::Dependencies makePlayerDependencies();

}  // namespace zova
