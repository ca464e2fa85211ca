#pragma once

namespace zova {

// Makes the app's question (Presentation/AppShell/Base/Prompts/HealthPermissionPrompt) the health store's
// prompter for saving mindful sessions.
void installHealthPermissionPrompt();

}  // namespace zova
