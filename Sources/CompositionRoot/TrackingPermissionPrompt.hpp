#pragma once

namespace zova {

// Makes the app's tracking question (Presentation/AppShell/Base/Prompts/TrackingPermissionPrompt) the
// tracking manager's prompter.
void installTrackingPermissionPrompt();

}  // namespace zova
