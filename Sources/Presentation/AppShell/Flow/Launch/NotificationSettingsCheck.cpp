/*
 * Reads the notification settings, asks for access if needed, and then continues with `then`.
 */
#include "Presentation/AppShell/Flow/Launch/NotificationSettingsCheck.hpp"

namespace zova {

void NotificationSettingsCheck::run(const Dependencies& dependencies, std::function<void()> then) {
    const auto goOn = [then = std::move(then)] {
        if (then) then();
    };
    // A missing reader, like a missing askForAccess below, skips its stage instead of holding up
    // the activation.
    if (!dependencies.readSettings) return goOn();
    dependencies.readSettings([askForAccess = dependencies.askForAccess, goOn](bool notDetermined) {
        if (notDetermined && askForAccess) return askForAccess(goOn);
        goOn();
    });
}

}  // namespace zova
