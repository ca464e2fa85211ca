#pragma once

#include "Presentation/AppShell/Base/Controllers/ScreenServices.hpp"

namespace zova {

// What every screen's base is given in the app: the account service (asked for only when a
// timestamp write is pending) and the debug log, each where the locator has an answer.
ScreenServices makeScreenServices();

}  // namespace zova
