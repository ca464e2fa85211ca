#include "CompositionRoot/DevelopmentSignInSheet.hpp"

#include "Presentation/Shell/DevelopmentSignInSheet.hpp"
#include "vendors/DevelopmentSignIn.hpp"

namespace zova {

void installDevelopmentSignInSheet() {
    vendors::DevelopmentSignIn::setPrompter(presentDevelopmentSignInSheet);
}

}  // namespace zova
