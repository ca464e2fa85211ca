#include "CompositionRoot/TrackingPermissionPrompt.hpp"

#include "Presentation/Shell/TrackingPermissionPrompt.hpp"
#include "tracking/ATTrackingManager.hpp"

namespace zova {

void installTrackingPermissionPrompt() { tracking::ATTrackingManager::setPrompter(askTrackingPermission); }

}  // namespace zova
