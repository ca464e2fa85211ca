/*
 * Only hands the question's function to the health store; nothing is asked here.
 */
#include "CompositionRoot/HealthPermissionPrompt.hpp"

#include "Presentation/AppShell/Base/Prompts/HealthPermissionPrompt.hpp"
#include "health/HKHealthStore.hpp"

namespace zova {

void installHealthPermissionPrompt() { health::HKHealthStore::setPrompter(askHealthPermission); }

}  // namespace zova
