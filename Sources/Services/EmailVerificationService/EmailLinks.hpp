#pragma once

#include <optional>
#include <string>

#include "cloud/ActionCodeSettings.hpp"

namespace zova {

// The app that e-mail links return to: the home-screen app keeps its own identifier, every other
// build (or none known) is the main app.
std::string emailLinkBundleIdentifier(const std::optional<std::string>& runningBundleIdentifier);

// The link settings of the verification mail (handled in the app, back to the web site's root)
// and of the password-reset mail (the back end's page first, then the root with
// "?passwordChanged=true").
cloud::ActionCodeSettings verificationLinkSettings(const std::optional<std::string>& runningBundleIdentifier,
                                                   const std::string& webSiteRoot);
cloud::ActionCodeSettings passwordResetLinkSettings(const std::optional<std::string>& runningBundleIdentifier,
                                                    const std::string& webSiteRoot);

}  // namespace zova
