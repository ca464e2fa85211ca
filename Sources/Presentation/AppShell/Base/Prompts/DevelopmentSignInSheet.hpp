#pragma once

#include <string>

#include "vendors/DevelopmentSignIn.hpp"

namespace zova {

// The app's sheet for the development sign-in providers: no Apple, Google or Facebook account
// is contacted; the sheet says so and asks whether to go on as the development identity.
// Shown over the top-most screen; without one the identity answers at once.
void presentDevelopmentSignInSheet(const std::string& providerID, vendors::DevelopmentSignIn::Done done);

}  // namespace zova
