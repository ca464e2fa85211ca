#pragma once

#include <optional>

namespace zova::app {

// `zova --notification-agent`: delivers the app's due reminders while the app is closed,
// through the desktop's notification service when there is a session bus (a line on standard
// output per notice in any case), and starts `program` (the app) when a notice is clicked.
// Runs until stopped, or for `seconds`. Returns the exit status.
int runNotificationAgent(const char* program, std::optional<double> seconds);

}  // namespace zova::app
