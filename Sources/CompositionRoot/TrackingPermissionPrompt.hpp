#pragma once

namespace zova {

// Makes the app's tracking question (Presentation/Shell/TrackingPermissionPrompt) the tracking
// manager's prompter.
void installTrackingPermissionPrompt();

}  // namespace zova
