#pragma once

namespace zova {

// Makes the app's sheet (Presentation/Shell/DevelopmentSignInSheet) the development sign-in
// providers' prompter.
void installDevelopmentSignInSheet();

}  // namespace zova
