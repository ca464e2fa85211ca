#pragma once

#include <functional>

namespace zova {

// The app's question for saving mindful sessions to the health store: an alert over the top-most
// screen with Allow and Don't Allow. Without a screen to show it on (a run without a window) the
// answer is no.
void askHealthPermission(std::function<void(bool)> answer);

}  // namespace zova
