#pragma once

namespace zova {

// Makes the app's sheet (Presentation/AppShell/Base/Prompts/DevelopmentSignInSheet) the development sign-in
// providers' prompter.
void installDevelopmentSignInSheet();

}  // namespace zova
