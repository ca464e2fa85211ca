/*
 * Registers a plain function as the tracking prompter through a static setter, so callers have no
 * object to keep alive.
 */
#include "CompositionRoot/TrackingPermissionPrompt.hpp"

#include "Presentation/AppShell/Base/Prompts/TrackingPermissionPrompt.hpp"
#include "tracking/ATTrackingManager.hpp"

namespace zova {

void installTrackingPermissionPrompt() { tracking::ATTrackingManager::setPrompter(askTrackingPermission); }

}  // namespace zova
