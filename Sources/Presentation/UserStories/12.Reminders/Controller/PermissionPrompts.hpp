#pragma once

namespace zova {

// Installs the app's own questions for the notification and calendar permissions: an alert
// over the top-most screen with Allow and Don't Allow. Without a screen to show it on (a run
// without a window) the answer is no, and the question stays open for a later run.
void installPermissionPrompts();

}  // namespace zova
