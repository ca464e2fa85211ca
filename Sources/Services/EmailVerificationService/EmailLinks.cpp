/*
 * Puts together the settings for the two mails' links; both get their bundle identifier from the
 * same function, so they return to the same app.
 */
#include "Services/EmailVerificationService/EmailLinks.hpp"

namespace zova {

std::string emailLinkBundleIdentifier(const std::optional<std::string>& runningBundleIdentifier) {
    // An absent identifier compares unequal and so falls to the main app.
    if (runningBundleIdentifier == "app.zovahome") return "app.zovahome";
    return "app.zovahome.zova";
}

cloud::ActionCodeSettings verificationLinkSettings(const std::optional<std::string>& runningBundleIdentifier,
                                                   const std::string& webSiteRoot) {
    return {webSiteRoot, true, emailLinkBundleIdentifier(runningBundleIdentifier)};
}

cloud::ActionCodeSettings passwordResetLinkSettings(const std::optional<std::string>& runningBundleIdentifier,
                                                    const std::string& webSiteRoot) {
    // Trailing slashes go first, so a root ending in "//" still gives a single slash before
    // "?passwordChanged=true".
    auto root = webSiteRoot;
    while (!root.empty() && root.back() == '/') root.pop_back();
    return {root + "/?passwordChanged=true", false, emailLinkBundleIdentifier(runningBundleIdentifier)};
}

}  // namespace zova
