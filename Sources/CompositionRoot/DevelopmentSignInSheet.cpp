/*
 * Only registers the sheet's function as the prompter; installing it shows nothing by itself.
 */
#include "CompositionRoot/DevelopmentSignInSheet.hpp"

#include "Presentation/AppShell/Base/Prompts/DevelopmentSignInSheet.hpp"
#include "vendors/DevelopmentSignIn.hpp"

namespace zova {

void installDevelopmentSignInSheet() {
    vendors::DevelopmentSignIn::setPrompter(presentDevelopmentSignInSheet);
}

}  // namespace zova
